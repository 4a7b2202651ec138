// The element's texts follow its language, or the page's: Korean as the core writes them,
// English for any other language. Captions, hints, menu items, dialog texts and accessible
// names alike.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';

const env = useBrowser();
const info = '1;돌미라배;결승;김흑돌 5단;1:00;이백돌 6단;1:05;250;2026-12-16;서울;백 불계승';

// What a user reads and hears of one viewer, with its go-to dialog and its popup menu open.
async function texts(page) {
  await page.locator('#v button[data-action="ActionGoTo"]').click();
  await page.locator('#v dialog[open]').waitFor();
  const seen = await page.evaluate(() => {
    const root = document.querySelector('#v').shadowRoot;
    const dialog = root.querySelector('dialog[open]');
    return {
      hint: root.querySelector('[data-action="ActionGoNext"]').title,
      load: root.querySelector('[data-action="ActionLoadFile"]').getAttribute('aria-label'),
      caption: root.querySelector('[data-name="Label15"]').textContent,
      box: root.querySelector('[data-name="EditTTime"]').getAttribute('aria-label'),
      bar: root.querySelector('[data-name="PanelBottom"]').getAttribute('aria-label'),
      dialog: [dialog.querySelector('.dolmira-title'), ...dialog.querySelectorAll('button')]
        .map((element) => element.getAttribute('aria-label') || element.textContent.trim()),
    };
  });
  await page.keyboard.press('Escape');
  await page.locator('#v canvas[part="board"]').click({ button: 'right', position: { x: 100, y: 100 } });
  seen.menu = (await page.locator('#v [role="menuitem"]').allTextContents()).slice(0, 2).map((item) => item.trim());
  return seen;
}

const korean = {
  hint: '다음수로 이동',
  load: '기보파일 불러오기',
  caption: '총수',
  box: '총수',
  bar: '기보 조작',
  dialog: ['수순이동', '닫기', '취소', '확인'],
  menu: ['첫수로 이동', '이전수로 이동'],
};
const english = {
  hint: 'Next move',
  load: 'Open a record file',
  caption: 'Total',
  box: 'Total moves',
  bar: 'Record controls',
  dialog: ['Go to move', 'Close', 'Cancel', 'OK'],
  menu: ['First move', 'Previous move'],
};

test('texts by the element\'s lang, else the page\'s', async (t) => {
  const cases = [
    ['ko', null, korean],
    ['en', null, english],
    ['fr', null, english],
    ['en', 'ko-KR', korean],
    ['ko', 'de', english],
  ];
  for (const [pageLang, ownLang, expected] of cases) {
    const lang = ownLang ? ` lang="${ownLang}"` : '';
    const page = await env.open(t, `<dolmira-viewer id="v"${lang} style="width:576px;height:379px"></dolmira-viewer>`, {
      lang: pageLang,
    });
    await setProperty(page, '#v', 'INFO', info);
    await setProperty(page, '#v', 'DATA', sampleGame);
    assert.deepEqual(await texts(page), expected, `page ${pageLang}, element ${ownLang}`);
  }
});

test('message boxes and user board windows speak the page\'s language', async (t) => {
  for (const [lang, message, title, tryButton] of [
    ['ko', '기보 화일이 아닙니다.', '사용자 기보', '놓아보기'],
    ['en', 'This is not a record file.', 'Your board', 'Try'],
  ]) {
    const page = await env.open(t, '<dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer>', { lang });
    env.server.setPage('/test/junk.bdl', 'not a record file at all', { type: 'application/octet-stream' });
    await page.evaluate(() => document.querySelector('#v').LoadFile('/test/junk.bdl'));
    assert.match(await page.locator('#v dialog[open] .dolmira-message-text').textContent(), new RegExp(message), lang);
    await page.keyboard.press('Enter');
    await page.locator('#v button[data-action="ActionUserBoard"]').click();
    const window = page.locator('#v .dolmira-window');
    assert.equal(await window.locator('.dolmira-title').textContent(), title, lang);
    assert.equal((await window.locator('[data-name="BtnUserBoard"]').textContent()).trim(), tryButton, lang);
  }
});
