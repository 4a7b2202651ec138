// The element's properties and attributes: the order INFO, DATA, OPTIONS, values kept until the
// core is ready, ObjectHTML, text never taken as markup, nothing written to window.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, getProperty, setProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';
import { shownTexts } from './harness/shadow.mjs';

const env = useBrowser();

// A non-empty INFO shows the first move, DATA the last: the viewer shows the last move only when
// INFO came first.
const info = '1;돌미라배;결승;김흑돌 5단;1:00;이백돌 6단;1:05;250;2026-12-16;서울;백 불계승';
const options = 'BoardSize=19;BoardColor=WoodColor;ShowOrderNo=0;ShowRuller=1;SoundEnabled=0;';

test('attributes are applied in the order INFO, DATA, OPTIONS whatever their order', async (t) => {
  const page = await env.open(
    t,
    `<dolmira-viewer id="v" options="${options}" data="${sampleGame}" info="${info}" move="37"
       style="width:600px;height:400px"></dolmira-viewer>`,
  );
  assert.match(await boardLabel(page, '#v'), /^Move 37 of 250/);
  assert.equal(await getProperty(page, '#v', 'INFO'), info);
  assert.equal(await getProperty(page, '#v', 'DATA'), sampleGame);
  assert.equal(await getProperty(page, '#v', 'OPTIONS'), options);
  assert.match(await shownTexts(page, '#v'), /김흑돌 5단[^]*백 불계승/);
  assert.match(await getProperty(page, '#v', 'ObjectHTML'), /ShowOrderNo=0;ShowRuller=1;/);
});

test('values written before the core is ready are applied when it is, INFO first', async (t) => {
  const page = await env.open(
    t,
    `<dolmira-viewer id="v" style="width:600px;height:400px"></dolmira-viewer>
     <script>
       const viewer = document.getElementById('v');
       viewer.OPTIONS = ${JSON.stringify(options)};
       viewer.DATA = ${JSON.stringify(sampleGame)};
       viewer.INFO = ${JSON.stringify(info)};
     </script>`,
  );
  assert.match(await boardLabel(page, '#v'), /^Move 250 of 250/);
  assert.equal(await getProperty(page, '#v', 'OPTIONS'), options);
});

test('properties written by script act at once and read back what was written', async (t) => {
  const page = await env.open(t, '<dolmira-viewer id="v" style="width:600px;height:400px"></dolmira-viewer>');
  assert.equal(await getProperty(page, '#v', 'DATA'), '');
  assert.equal(await setProperty(page, '#v', 'DATA', sampleGame.replaceAll(';O', ';\r\nO')), null);
  assert.equal(await getProperty(page, '#v', 'DATA'), sampleGame);
  assert.match(await boardLabel(page, '#v'), /^Move 250 of 250/);
  for (const [move, expected] of [[100, /^Move 100 of/], [0, /^Move 0 of/], [999, /^Move 0 of/]]) {
    assert.equal(await setProperty(page, '#v', 'OrderNo', move), null);
    assert.match(await boardLabel(page, '#v'), expected, `OrderNo ${move}`);
  }
  assert.equal(await setProperty(page, '#v', 'MarkNo', 12), null);
  assert.equal(await getProperty(page, '#v', 'OrderNo'), undefined);
});

test('ObjectHTML embeds the record and options, escaped, and shows the last move', async (t) => {
  const page = await env.open(t, '<dolmira-viewer id="v" style="width:348px;height:303px"></dolmira-viewer>');
  await setProperty(page, '#v', 'DATA', 'S1=3,3,3,0,"<;' + sampleGame);
  await setProperty(page, '#v', 'OrderNo', 5);
  const html = await getProperty(page, '#v', 'ObjectHTML');
  const lines = html.split('\r\n');
  assert.equal(lines.length, 6);
  assert.equal(lines[0], '<OBJECT id="TABLE" width=348 height=303');
  assert.match(lines[1], /^ {3}CLASSID="clsid:[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"$/);
  assert.doesNotMatch(html, /"</);
  const values = await page.evaluate((snippet) => {
    const doc = new DOMParser().parseFromString(snippet, 'text/html');
    return [...doc.querySelectorAll('param')].map((param) => [param.getAttribute('name'), param.getAttribute('value')]);
  }, html);
  assert.deepEqual(values.map(([name]) => name), ['DATA', 'OPTIONS']);
  assert.match(values[0][1], /^P=B,1;V=1,1,19,19;S1=3,3,3,0,"<;O1=B,16,4;/);
  assert.match(await boardLabel(page, '#v'), /^Move 250 of 250/);
});

test('record and info texts are shown as text, never as markup', async (t) => {
  const page = await env.open(t, '<dolmira-viewer id="v" style="width:600px;height:400px"></dolmira-viewer>');
  const markup = '<img src=x onerror="document.title=1">';
  await setProperty(page, '#v', 'INFO', `${markup};${markup};;${markup}`);
  await setProperty(page, '#v', 'DATA', `S1=4,4,3,0,<b>;${sampleGame}`);
  const found = await page.evaluate(() => document.querySelector('#v').shadowRoot.querySelectorAll('img, b').length);
  assert.equal(found, 0);
  assert.ok((await shownTexts(page, '#v')).includes(markup));
  assert.equal(await page.title(), 'test');
});

test('nothing but the element\'s registration is added to window', async (t) => {
  const page = await env.open(t, '<dolmira-viewer style="width:300px;height:300px"></dolmira-viewer>');
  const added = await page.evaluate(async () => {
    const frame = document.createElement('iframe');
    document.body.append(frame);
    const own = new Set(Object.getOwnPropertyNames(frame.contentWindow));
    // The frame itself shows up as window[0].
    return Object.getOwnPropertyNames(window).filter((name) => !own.has(name) && name !== '0');
  });
  assert.deepEqual(added, []);
  assert.equal(await page.evaluate(() => typeof customElements.get('dolmira-viewer')), 'function');
});
