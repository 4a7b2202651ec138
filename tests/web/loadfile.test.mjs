// LoadFile and the src attribute: every sample format, code page 949 text, and the failures.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { boardLabel, cellPoint, getProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame, sampleOpening, samplesDir } from './harness/records.mjs';
import { openDialogs, shownTexts } from './harness/shadow.mjs';

const env = useBrowser();
const viewer = '<dolmira-viewer id="v" style="width:600px;height:400px"></dolmira-viewer>';

// Loads `name` through LoadFile; resolves to null, or to the rejection's class and message.
function loadFile(page, name) {
  return page.evaluate(
    (fileName) =>
      document
        .querySelector('#v')
        .LoadFile(fileName)
        .then(
          () => null,
          (error) => `${error.constructor.name}: ${error.message}`,
        ),
    name,
  );
}

const recordText = (page) => getProperty(page, '#v', 'ObjectHTML');

test('LoadFile reads every sample format; games give the sample game, diagrams their stones', async (t) => {
  const page = await env.open(t, viewer);
  const games = ['sample.sgf', 'sample-cp949.sgf', 'sample.mgt', 'sample.bdl', 'sample.bdx', 'sample.bdw'];
  const moves = sampleGame.slice(sampleGame.indexOf('O1='));
  for (const name of games) {
    assert.equal(await loadFile(page, `../samples/${name}`), null, name);
    assert.match(await boardLabel(page, '#v'), / of 250\b/, name);
    assert.ok((await recordText(page)).includes(moves), name);
  }
  for (const name of ['sample.bdt', 'sample.bdt.eps', 'sample.b01', 'sample.b02', 'sample.b03']) {
    assert.equal(await loadFile(page, `/samples/${name}`), null, name);
    const html = await recordText(page);
    assert.match(html, /S40=\d+,\d+,[12],/, name);
    assert.doesNotMatch(html, /O1=/, name);
  }
});

test('an SGF file fills the info boxes with its facts, round, result and move count', async (t) => {
  const page = await env.open(t, viewer);
  const boxes = {
    EditName: '제1회 돌미라배 기념 대국',
    EditStep: '결승',
    EditBlack: '김흑돌 5단',
    EditWhite: '이백돌 6단',
    EditTTime: '250',
    EditDate: '2026-12-16',
    EditResult: 'W+R',
  };
  for (const name of ['sample.sgf', 'sample-cp949.sgf']) {
    assert.equal(await loadFile(page, `../samples/${name}`), null);
    const shown = await page.evaluate(
      (names) => Object.fromEntries(names.map((box) => [box, document.querySelector('#v').shadowRoot.querySelector(`[data-name="${box}"]`).value])),
      Object.keys(boxes),
    );
    assert.deepEqual(shown, boxes, name);
  }
});

test('a file named by src shows in view mode, where a click steps; LoadFile keeps edit mode', async (t) => {
  // Five moves, none of them on the third point of the last column's side.
  env.server.setPage('/test/five.bdw', sampleOpening(5), { type: 'application/octet-stream' });
  const panel = 'style="width:576px;height:379px"';
  const cases = [
    ['src', `<dolmira-viewer id="v" src="/test/five.bdw" move="2" ${panel}></dolmira-viewer>`, /^Move 3 of 5/],
    ['LoadFile', `<dolmira-viewer id="v" ${panel}></dolmira-viewer>`, /^Move 6 of 6/],
  ];
  for (const [how, body, after] of cases) {
    const page = await env.open(t, body);
    if (how === 'LoadFile') assert.equal(await loadFile(page, '/test/five.bdw'), null);
    const { x, y } = await cellPoint(page, '#v', 3, 17);
    await page.mouse.click(x, y);
    assert.match(await boardLabel(page, '#v'), after, how);
  }
});

test('the src attribute loads a file as LoadFile does', async (t) => {
  const page = await env.open(
    t,
    '<dolmira-viewer id="v" src="/samples/sample.bdl" style="width:600px;height:400px"></dolmira-viewer>',
  );
  await page.waitForFunction(() =>
    document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label')?.includes('250'),
  );
  assert.match(await boardLabel(page, '#v'), /^Move 250 of 250/);
});

test('a move attribute beside src shows that move once the file is loaded', async (t) => {
  const page = await env.open(
    t,
    '<dolmira-viewer id="v" src="/samples/sample.sgf" move="100" style="width:600px;height:400px"></dolmira-viewer>',
  );
  await page.evaluate(() => document.querySelector('#v').ready);
  assert.match(await boardLabel(page, '#v'), /^Move 100 of 250/);
});

test('a missing file or an HTTP error rejects with a clear message and keeps the record', async (t) => {
  const page = await env.open(t, viewer, { allowConsole: [/status of (404|500)/] });
  env.server.setPage('/test/broken.sgf', 'server trouble', { status: 500 });
  assert.equal(await loadFile(page, '/samples/sample.bdl'), null);
  await page.evaluate(() => (document.querySelector('#v').OrderNo = 100));
  for (const [name, reason] of [['/samples/none.sgf', /none\.sgf.*404|404.*none\.sgf/], ['/test/broken.sgf', /500/]]) {
    const failure = await loadFile(page, name);
    assert.match(failure ?? '', /^Error: /, name);
    assert.match(failure, reason, name);
    assert.match(await boardLabel(page, '#v'), /^Move 100 of 250/, name);
  }
});

test('a file that is no record shows the reader\'s message box and the viewer goes on', async (t) => {
  const page = await env.open(t, viewer);
  env.server.setPage('/test/junk.bdl', 'not a record file at all', { type: 'application/octet-stream' });
  env.server.setPage('/test/notes.txt', 'text', { type: 'text/plain' });
  for (const [name, message] of [['/test/junk.bdl', 'This is not a record file.'], ['/test/notes.txt', 'Records of this format cannot be read yet.']]) {
    await loadFile(page, name);
    const dialogs = await openDialogs(page, '#v');
    assert.equal(dialogs.length, 1, name);
    assert.ok(dialogs[0].includes(message), name);
    await page.keyboard.press('Enter');
    assert.deepEqual(await openDialogs(page, '#v'), [], name);
  }
  assert.equal(await loadFile(page, '/samples/sample.bdw'), null);
  assert.match(await boardLabel(page, '#v'), / of 250\b/);
});

test('a src that cannot be loaded is reported as an error event and the viewer stays usable', async (t) => {
  const page = await env.open(
    t,
    `<dolmira-viewer id="v" src="/samples/none.sgf" style="width:600px;height:400px"></dolmira-viewer>
     <script>
       document.getElementById('v').addEventListener('error', (event) => {
         document.body.dataset.failure = event.message;
       });
     </script>`,
    { allowConsole: [/status of 404/] },
  );
  await page.waitForFunction(() => document.body.dataset.failure);
  assert.match(await page.evaluate(() => document.body.dataset.failure), /none\.sgf/);
  assert.equal(await loadFile(page, '/samples/sample.bdx'), null);
  assert.match(await boardLabel(page, '#v'), /^Move 250 of 250/);
});

test('the load action opens a file chooser; the chosen file is read under its own name', async (t) => {
  const page = await env.open(t, viewer);
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    page.locator('#v button[data-action="ActionLoadFile"]').click(),
  ]);
  await chooser.setFiles(path.join(samplesDir, 'sample-cp949.sgf'));
  await page.waitForFunction(() =>
    document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label')?.includes('of 250'),
  );
  assert.ok((await shownTexts(page, '#v')).includes('김흑돌 5단'));
});
