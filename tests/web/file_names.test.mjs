// Record files whose names are not ASCII: the name reaches the reader as the page spells it,
// through LoadFile, through src and through the file chooser.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { boardLabel, getProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame, samplesDir } from './harness/records.mjs';

const env = useBrowser();
const viewer = '<dolmira-viewer id="v" style="width:600px;height:400px"></dolmira-viewer>';
const moves = sampleGame.slice(sampleGame.indexOf('O1='));

// Korean; Chinese with a character code page 949 lacks (谱); Korean with a space; each with an
// extension in its own case, so that the reader is chosen by the name as given.
const served = [
  ['/test/기보.sgf', 'sample.sgf'],
  ['/test/棋谱.BDW', 'sample.bdw'],
  ['/test/이세돌 대국.bdl', 'sample.bdl'],
];

function serve() {
  for (const [name, sample] of served) {
    env.server.setPage(name, fs.readFileSync(path.join(samplesDir, sample)), {
      type: 'application/octet-stream',
    });
  }
}

// Whether the viewer shows the sample game's 250 moves.
async function showsTheSampleGame(page) {
  assert.match(await boardLabel(page, '#v'), / of 250\b/);
  assert.ok((await getProperty(page, '#v', 'ObjectHTML')).includes(moves));
}

test('LoadFile loads a file whose name is not ASCII, as written and percent-encoded', async (t) => {
  serve();
  const page = await env.open(t, viewer);
  for (const [name] of served) {
    for (const spelled of [name, encodeURI(name), name.replace('/test/', '')]) {
      await page.evaluate(() => (document.querySelector('#v').DATA = 'O1=B,4,4;'));
      const failure = await page.evaluate(
        (fileName) =>
          document
            .querySelector('#v')
            .LoadFile(fileName)
            .then(
              () => null,
              (error) => error.message,
            ),
        spelled,
      );
      assert.equal(failure, null, spelled);
      await showsTheSampleGame(page);
    }
  }
});

test('src loads a file whose name is not ASCII', async (t) => {
  serve();
  for (const [name] of served) {
    const page = await env.open(
      t,
      `<dolmira-viewer id="v" src="${name}" style="width:600px;height:400px"></dolmira-viewer>`,
    );
    await page.waitForFunction(() =>
      document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label')?.includes('of 250'),
    );
    await showsTheSampleGame(page);
  }
});

test('the file chooser loads a chosen file whose name is not ASCII', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'dolmira-names-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const chosen = path.join(folder, '棋谱 기보.Sgf');
  fs.copyFileSync(path.join(samplesDir, 'sample.sgf'), chosen);
  const page = await env.open(t, viewer);
  const [chooser] = await Promise.all([
    page.waitForEvent('filechooser'),
    page.locator('#v button[data-action="ActionLoadFile"]').click(),
  ]);
  await chooser.setFiles(chosen);
  await page.waitForFunction(() =>
    document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label')?.includes('of 250'),
  );
  await showsTheSampleGame(page);
});
