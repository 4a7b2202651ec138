// Pages written as in the 2000s (tables, fonts, <center>, upper-case tags, no doctype, EUC-KR),
// and the demo's old page: each loads with the script tag, and every viewer on it paints its
// game at the move the page asked for.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { boardLabel, canvasPicture, useBrowser } from './harness/browser.mjs';
import { fixturesDir } from './old_pages_pages.mjs';

const env = useBrowser();

// Page -> its viewers (a selector and the move shown) and the document's encoding.
const pages = [
  ['club.html', 'euc-kr', [['#TABLE', /^Move 10 of 40,/], ['#TABLE2', /^Move 5 of 5,/]]],
  ['lecture.html', 'utf-8', [['#STEP1', /^Move 3 of 3,/], ['#STEP2', /^Move 4 of 4,/]]],
  ['blog.html', 'euc-kr', [['[name="GAME"]', /^Move 40 of 40,/]]],
  ['/old-page.html', 'euc-kr', [['#TABLE', /^Move 250 of 250,/]]],
];

// The number of different colours in a picture: a painted board shows wood, lines and stones.
function colourCount({ rgba }) {
  const colours = new Set();
  for (let i = 0; i < rgba.length; i += 4) colours.add(rgba.readUInt32BE(i));
  return colours.size;
}

for (const [name, encoding, viewers] of pages) {
  test(`${name}: every OBJECT is a viewer that paints its game`, async (t) => {
    let url = name;
    if (!name.startsWith('/')) {
      url = `/fixtures/${name}`;
      env.server.setPage(url, fs.readFileSync(path.join(fixturesDir, name)), { type: 'text/html' });
    }
    const page = await env.open(t, null, { url });
    const found = await page.evaluate(() => [
      document.characterSet.toLowerCase(),
      document.querySelectorAll('dolmira-viewer').length,
      document.querySelectorAll('object').length,
    ]);
    assert.deepEqual(found, [encoding, viewers.length, 0]);
    for (const [selector, move] of viewers) {
      assert.match(await boardLabel(page, selector), move, selector);
      assert.ok(colourCount(await canvasPicture(page, selector)) > 8, `${selector} paints`);
    }
  });
}
