// Text drawn by the browser's text engine for a cell: a line is drawn only as far as its window
// shows it, with the pixels of the whole line wherever the whole line is drawn.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { projectRoot } from '../../demo/server.mjs';
import { canvasPicture, useBrowser } from './harness/browser.mjs';

const env = useBrowser();

// A page with the element's text module alone, its functions global.
async function glyphsPage(t) {
  env.server.setPage('/glyphs/glyphs.js', fs.readFileSync(path.join(projectRoot, 'backends/web/js/glyphs.js')));
  env.server.setPage(
    '/glyphs/page.html',
    '<!doctype html><html><head><meta charset="utf-8"><link rel="icon" href="data:,">' +
      '<script type="module">import { rasterizeCentred, rasterizeText } from "/glyphs/glyphs.js";' +
      'Object.assign(window, { rasterizeCentred, rasterizeText });</script></head><body></body></html>',
  );
  return env.open(t, '', { url: '/glyphs/page.html', waitReady: false });
}

// For each case [face, height, averageWidth, text, width], the window's mask next to the whole
// line's mask cut to the window's columns as the core cuts it (the line centred on the window,
// an odd spare pixel to the right). `width` 'fit' is the whole line's mask width, 'box' its box
// width, and 'box-1' one less.
function windowAndCut(page, cases) {
  return page.evaluate((cases) => {
    const plain = (mask) => ({ ...mask, coverage: Array.from(mask.coverage) });
    return cases.map(([face, height, averageWidth, text, asked]) => {
      const whole = rasterizeText(face, height, averageWidth, text);
      const width = { fit: whole.width, box: whole.boxWidth, 'box-1': whole.boxWidth - 1 }[asked] ?? asked;
      const from = -Math.floor((width - whole.boxWidth) / 2);
      const left = Math.max(whole.left, from);
      const right = Math.min(whole.left + whole.width, from + width);
      const cut = { width: 0, height: 0, left: 0, top: 0, boxWidth: whole.boxWidth, boxHeight: whole.boxHeight, coverage: [] };
      if (right > left) {
        Object.assign(cut, { width: right - left, height: whole.height, left, top: whole.top });
        for (let y = 0; y < whole.height; y++) {
          for (let x = left; x < right; x++) cut.coverage.push(whole.coverage[y * whole.width + x - whole.left]);
        }
      }
      const shown = plain(rasterizeCentred(face, height, averageWidth, text, width));
      return { text: text.length > 40 ? `${text.slice(0, 20)}... (${text.length})` : text, width, shown, cut, ink: cut.coverage.some((c) => c > 0) };
    });
  }, cases);
}

test('a line that fits or overhangs its window shows the whole line\'s pixels there', async (t) => {
  const page = await glyphsPage(t);
  const results = await windowAndCut(page, [
    ['Arial', 15, 0, 'A', 25],
    ['Arial', 22, 7, '12', 22],            // narrowed number
    ['Arial', 20, 4, '1234', 'fit'],       // narrowed, mask exactly the window
    ['Arial', 15, 0, 'Wave', 'box'],       // box exactly the window
    ['Arial', 15, 0, 'Wave', 'box-1'],     // one pixel wider than the window
    ['Arial', 15, 0, 'Wave', 'fit'],
    ['Arial', 15, 0, 'AVATAR Tokyo', 24],  // kerned pairs, far wider
    ['Arial', 14, 0, 'an odd spare', 33],
    ['Arial', 13, 0, '한국어 라벨', 20],
    ['굴림', 12, 0, '가나다라마바사', 50],
    ['굴림', 12, 0, '가나다라마바사', 7],
    ['Arial', 15, 0, 'x'.repeat(1024), 25], // the longest line still drawn whole
    ['Arial', 15, 0, 'x', 0],               // no window: the box only
  ]);
  for (const { text, width, shown, cut, ink } of results) {
    assert.deepEqual(shown, cut, `${text} in ${width}`);
    if (width > 0) assert.ok(ink, `${text} in ${width} shows no ink`);
  }
});

test('a long line is drawn from the characters that reach its window', async (t) => {
  const page = await glyphsPage(t);
  const x = 'x'.repeat(5000);
  const mixed = 'AVATAR Wave 가나다 '.repeat(400);
  const [same, mixedResult] = await windowAndCut(page, [
    // One character repeated has no kerning: the sum of its advances is the line's layout.
    ['Arial', 15, 0, x, 25],
    ['Arial', 15, 0, mixed, 40],
  ]);
  assert.deepEqual(same.shown, same.cut);
  // The width is the sum of the characters' advances, without the kerning of pairs (here 3 %
  // of a line made of kerned pairs): the window lies a little off the laid-out line's middle.
  const { shown, cut } = mixedResult;
  assert.ok(Math.abs(shown.boxWidth - cut.boxWidth) <= cut.boxWidth * 0.05, `${shown.boxWidth} vs ${cut.boxWidth}`);
  assert.deepEqual([shown.width, shown.height, shown.top, shown.boxHeight], [40, cut.height, cut.top, cut.boxHeight]);
  assert.ok(shown.coverage.some((c) => c > 0));
});

// The columns and rows where two pictures of the same size differ, as a box (null when none).
function differingBox(a, b) {
  let box = null;
  for (let y = 0; y < a.height; y++) {
    for (let x = 0; x < a.width; x++) {
      const i = (y * a.width + x) * 4;
      if (a.rgba[i] === b.rgba[i] && a.rgba[i + 1] === b.rgba[i + 1] && a.rgba[i + 2] === b.rgba[i + 2]) continue;
      box = box ?? { left: x, top: y, right: x, bottom: y };
      box = { left: Math.min(box.left, x), top: Math.min(box.top, y), right: Math.max(box.right, x), bottom: Math.max(box.bottom, y) };
    }
  }
  return box;
}

test('a label of a megabyte shows in its cell only and leaves the core small', async (t) => {
  const head = '(;GM[1]FF[4]SZ[19]';
  env.server.setPage('/glyphs/plain.sgf', Buffer.from(`${head})`, 'latin1'), { type: 'application/octet-stream' });
  env.server.setPage('/glyphs/label.sgf', Buffer.from(`${head}LB[dd:${'x'.repeat(2 ** 20)}])`, 'latin1'), {
    type: 'application/octet-stream',
  });
  const page = await env.open(t, '<dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer>', {
    glyphs: 'browser',
  });
  const load = (name) => page.evaluate((url) => document.querySelector('#v').LoadFile(url), name);
  await load('/glyphs/plain.sgf');
  const plain = await canvasPicture(page, '#v');
  await load('/glyphs/label.sgf');
  const labelled = await canvasPicture(page, '#v');
  // One cell of the 19 x 19 grid is 17 pixels wide on this board.
  const box = differingBox(plain, labelled);
  assert.ok(box, 'the label drew nothing');
  assert.ok(box.right - box.left < 20 && box.bottom - box.top < 20, JSON.stringify(box));
  const memory = await page.evaluate(() => document.querySelector('#v').constructor.coreMemoryBytes);
  assert.ok(memory <= 64 * 2 ** 20, `the core holds ${memory} bytes`);
});
