// The main board on a screen: its pixels, its sharpness, its accessible name, and several
// viewers sharing one core.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { boardLabel, canvasPicture, setProperty, useBrowser } from './harness/browser.mjs';
import { decodePng, firstDifference } from './harness/png.mjs';
import { goldenDir, sampleGame, sampleOpening } from './harness/records.mjs';

const env = useBrowser();

// A viewer of the designed panel size: its board is 576 x 362 above the 17-pixel bar.
const panelViewer = (id) => `<dolmira-viewer id="${id}" style="width:576px;height:379px"></dolmira-viewer>`;

const nextFrame = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

test('at device pixel ratio 1 the board is the native painter\'s picture, pixel for pixel', async (t) => {
  const page = await env.open(t, panelViewer('v'));
  assert.equal(await setProperty(page, '#v', 'DATA', sampleOpening(120)), null);
  await nextFrame(page);
  const golden = decodePng(fs.readFileSync(path.join(goldenDir, 'viewer_game.png')));
  const shown = await canvasPicture(page, '#v');
  assert.equal(firstDifference(shown, golden), null);
});

test('at device pixel ratio 2 the board is laid out at device pixels', async (t) => {
  const page = await env.open(t, panelViewer('v'), { dpr: 2 });
  await setProperty(page, '#v', 'DATA', sampleGame);
  await nextFrame(page);
  const sizes = await page.evaluate(() => {
    const canvas = document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]');
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height };
  });
  assert.equal(sizes.width, Math.round(sizes.cssWidth * 2));
  assert.equal(sizes.height, Math.round(sizes.cssHeight * 2));
  // A board twice as large has twice as large cells: the stones are no longer where the
  // ratio-1 picture has them.
  const picture = await canvasPicture(page, '#v');
  assert.equal(picture.width, sizes.width);
});

test('the board\'s accessible name follows the shown move, in English and in Korean', async (t) => {
  for (const [lang, pattern] of [
    ['en', /^Move 37 of 250, Black N9, captures Black \d+ White \d+$/],
    ['ko', /^37수 \/ 총 250수, 흑 N9, 따낸 돌 흑 \d+ 백 \d+$/],
  ]) {
    const page = await env.open(t, `<div lang="${lang}">${panelViewer('v')}</div>`, { lang });
    await setProperty(page, '#v', 'DATA', sampleGame);
    assert.match(await boardLabel(page, '#v'), /250/);
    await setProperty(page, '#v', 'OrderNo', 37);
    await nextFrame(page);
    assert.match(await boardLabel(page, '#v'), pattern);
    const announced = await page.evaluate(() =>
      [...document.querySelector('#v').shadowRoot.querySelectorAll('[aria-live="polite"]')]
        .map((element) => element.textContent)
        .join('|'),
    );
    assert.match(announced, /37/);
  }
});

test('two viewers on one page work apart and share one loaded core', async (t) => {
  const page = await env.open(t, panelViewer('a') + panelViewer('b'));
  await setProperty(page, '#a', 'DATA', sampleGame);
  await setProperty(page, '#b', 'DATA', sampleOpening(40));
  await setProperty(page, '#a', 'OrderNo', 10);
  await nextFrame(page);
  assert.match(await boardLabel(page, '#a'), /^Move 10 of 250/);
  assert.match(await boardLabel(page, '#b'), /^Move 40 of 40/);
  assert.notEqual(await getDataOf(page, '#a'), await getDataOf(page, '#b'));
  const coreLoads = await page.evaluate(
    () => performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('.wasm')).length,
  );
  assert.equal(coreLoads, 1);
});

function getDataOf(page, selector) {
  return page.evaluate((s) => document.querySelector(s).DATA, selector);
}
