// The bar: its actions by mouse and by keyboard, automatic play with the delay track bar, the
// go-to dialog, the popup menu and paste.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, cellPoint, setProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';
import { openDialogs, shownTexts } from './harness/shadow.mjs';

const env = useBrowser();
const viewer = '<dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer>';
const action = (name) => `#v button[data-action="${name}"]`;

async function openGame(t, options) {
  const page = await env.open(t, viewer, options);
  await setProperty(page, '#v', 'DATA', sampleGame);
  await setProperty(page, '#v', 'OrderNo', 100);
  return page;
}

const moveShown = async (page) => Number((await boardLabel(page, '#v')).match(/^Move (\d+) of/)[1]);

test('the stepping actions by mouse, each with its hint', async (t) => {
  const page = await openGame(t);
  const steps = [
    ['ActionGoNext', 'Next move', 101],
    ['ActionGoPrev', 'Previous move', 100],
    ['ActionGoLast', 'Last move', 250],
    ['ActionGoNext', 'Next move', 250],
    ['ActionGoFirst', 'First move', 1],
    ['ActionGoPrev', 'Previous move', 0],
    ['ActionGoPrev', 'Previous move', 0],
  ];
  for (const [name, hint, move] of steps) {
    const button = page.locator(action(name));
    assert.equal(await button.getAttribute('title'), hint, name);
    await button.click();
    assert.equal(await moveShown(page), move, name);
  }
});

test('every bar action is reached from the keyboard and runs with Enter or Space', async (t) => {
  const page = await openGame(t);
  const names = await page.evaluate(() =>
    [...document.querySelector('#v').shadowRoot.querySelectorAll('button[data-action]')].map((b) => b.dataset.action),
  );
  for (const name of ['ActionGoFirst', 'ActionGoPrev', 'ActionAutoPlay', 'ActionGoTo', 'ActionGoNext', 'ActionGoLast', 'ActionUserBoard']) {
    assert.ok(names.includes(name), name);
  }
  // Tab from the board canvas reaches the bar at its first button; the arrow keys walk it.
  await page.locator('#v canvas[part="board"]').first().focus();
  await page.keyboard.press('Tab');
  const reached = [];
  for (let i = 0; i < 12; ++i) {
    reached.push(await page.evaluate(() => document.querySelector('#v').shadowRoot.activeElement?.dataset?.action));
    await page.keyboard.press('ArrowRight');
  }
  for (const name of ['ActionGoFirst', 'ActionGoPrev', 'ActionGoNext', 'ActionGoLast']) {
    assert.ok(reached.includes(name), `${name} is not reached with the arrow keys: ${reached}`);
  }
  await page.locator(action('ActionGoNext')).focus();
  await page.keyboard.press('Enter');
  assert.equal(await moveShown(page), 101);
  await page.locator(action('ActionGoPrev')).focus();
  await page.keyboard.press('Space');
  assert.equal(await moveShown(page), 100);
});

test('automatic play steps on its timer, stops at the end, and follows the track bar', async (t) => {
  const page = await openGame(t);
  await setProperty(page, '#v', 'OrderNo', 247);
  await page.locator(action('ActionAutoPlay')).click();
  assert.equal(await page.locator(action('ActionAutoPlay')).getAttribute('aria-pressed'), 'true');
  await page.waitForFunction(
    () => /^Move 250 of/.test(document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label')),
    null,
    { timeout: 5000 },
  );
  await page.waitForFunction(
    () => document.querySelector('#v').shadowRoot.querySelector('button[data-action="ActionAutoPlay"]').getAttribute('aria-pressed') === 'false',
    null,
    { timeout: 2000 },
  );
  const track = page.locator('#v input[type="range"]');
  assert.equal(await track.getAttribute('title'), 'Automatic play, 0.5 s a move');
  await track.focus();
  await page.keyboard.press('End');
  assert.equal(await track.inputValue(), '5');
  assert.equal(await track.getAttribute('title'), 'Automatic play, 10.0 s a move');
  // At ten seconds a step, nothing moves within a second.
  await setProperty(page, '#v', 'OrderNo', 10);
  await page.locator(action('ActionAutoPlay')).click();
  await page.waitForTimeout(1000);
  assert.equal(await moveShown(page), 10);
  await page.locator(action('ActionAutoPlay')).click();
  assert.equal(await page.locator(action('ActionAutoPlay')).getAttribute('aria-pressed'), 'false');
});

test('the go-to dialog: Enter goes to the number typed, Esc leaves the move', async (t) => {
  const page = await openGame(t);
  for (const [key, typed, expected] of [['Enter', '37', 37], ['Escape', '200', 37]]) {
    await page.locator(action('ActionGoTo')).click();
    assert.equal((await openDialogs(page, '#v')).length, 1);
    const box = page.locator('#v dialog[open] input');
    await box.fill(typed);
    await box.press(key);
    assert.deepEqual(await openDialogs(page, '#v'), []);
    assert.equal(await moveShown(page), expected, `${key} ${typed}`);
  }
});

test('a right click opens the popup menu, whose items run the actions', async (t) => {
  const page = await openGame(t);
  const { x, y } = await cellPoint(page, '#v', 10, 10);
  await page.mouse.click(x, y, { button: 'right' });
  const menu = page.locator('#v [role="menu"]');
  await menu.waitFor({ state: 'visible' });
  const items = await menu.locator('[role="menuitem"]').allTextContents();
  assert.deepEqual(
    items.map((item) => item.trim()),
    ['First move', 'Previous move', 'Play automatically', 'Go to move', 'Next move', 'Last move',
      'Try moves on a board of your own', 'Open a record file', 'Paste a record'],
  );
  await menu.locator('[role="menuitem"]', { hasText: 'Last move' }).click();
  assert.equal(await moveShown(page), 250);
  await menu.waitFor({ state: 'hidden' });
});

test('paste reads an OBJECT snippet from the clipboard into the viewer', async (t) => {
  const page = await env.open(t, viewer, { permissions: ['clipboard-read', 'clipboard-write'] });
  const snippet = [
    '<OBJECT id="TABLE" width=348 height=303',
    '   <param name="INFO" value="1;붙여넣은 대국;;흑 기사;;백 기사;;;;;">',
    `   <param name="DATA" value="${sampleGame}">`,
    '   <param name="OPTIONS" value="ShowOrderNo=0;">',
    '</OBJECT>',
  ].join('\r\n');
  await page.evaluate((text) => navigator.clipboard.writeText(text), snippet);
  const { x, y } = await cellPoint(page, '#v', 10, 10);
  await page.mouse.click(x, y, { button: 'right' });
  await page.locator('#v [role="menuitem"]', { hasText: 'Paste a record' }).click();
  await page.waitForFunction(() =>
    document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label')?.includes('of 250'),
  );
  assert.ok((await shownTexts(page, '#v')).includes('붙여넣은 대국'));
  assert.match(await page.evaluate(() => document.querySelector('#v').ObjectHTML), /ShowOrderNo=0;/);
});

test('where the browser refuses the clipboard, a paste event on the board serves', async (t) => {
  const page = await env.open(t, viewer);
  const { x, y } = await cellPoint(page, '#v', 10, 10);
  await page.mouse.click(x, y, { button: 'right' });
  await page.locator('#v [role="menuitem"]', { hasText: 'Paste a record' }).click();
  assert.match(await boardLabel(page, '#v'), /^Move 0 of 0/);
  await page.evaluate((record) => {
    const canvas = document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]');
    const data = new DataTransfer();
    data.setData('text/plain', `<param name="DATA" value="${record}">`);
    canvas.focus();
    canvas.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, composed: true }));
  }, sampleGame);
  assert.match(await boardLabel(page, '#v'), / of 250\b/);
});
