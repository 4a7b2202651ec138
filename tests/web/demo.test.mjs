// The demo page as a visitor opens it: every viewer paints its record and the console stays
// clean. With DOLMIRA_SCREENSHOTS=FOLDER the page and an open user board window are saved as
// pictures there.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { useBrowser } from './harness/browser.mjs';

const env = useBrowser();
const screenshots = process.env.DOLMIRA_SCREENSHOTS;

// How many pixels of each viewer's board are nearly black: the black stones it shows. Read
// through a copy, since repeated reads of the board's own canvas make Chromium warn.
const blackStonePixels = () =>
  [...document.querySelectorAll('dolmira-viewer')].map((viewer) => {
    const canvas = viewer.shadowRoot.querySelector('canvas[part="board"]');
    const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext('2d');
    copy.drawImage(canvas, 0, 0);
    const data = copy.getImageData(0, 0, canvas.width, canvas.height).data;
    let dark = 0;
    for (let i = 0; i < data.length; i += 4) dark += data[i] < 40 && data[i + 1] < 40 && data[i + 2] < 40;
    return dark;
  });

test('every viewer of the demo page paints its record', async (t) => {
  const page = await env.open(t, null, { url: '/', width: 1280, height: 900 });
  const viewers = await page.locator('dolmira-viewer').count();
  assert.ok(viewers >= 13, `${viewers} viewers`);
  await page.waitForFunction(`(${blackStonePixels})().every((count) => count > 200)`, null, {
    timeout: 10000,
  });
  assert.ok((await page.evaluate(blackStonePixels)).every((count) => count > 200));

  await page.locator('#scripted button[data-action="ActionGoFirst"]').scrollIntoViewIfNeeded();
  await page.locator('button[data-move="10"]').click();
  await page.locator('#read-html').click();
  assert.match(await page.locator('#object-html').inputValue(), /^<OBJECT id="TABLE"/);
  await page.locator('#options-form input[name="ShowRuller"]').check();
  assert.match(await page.locator('#options-text').textContent(), /ShowRuller=1;/);

  if (screenshots) {
    fs.mkdirSync(screenshots, { recursive: true });
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: path.join(screenshots, 'demo.png'), fullPage: true });
    await page.locator('#game button[data-action="ActionUserBoard"]').click();
    await page.locator('#game .dolmira-window[data-window="user-board"]').waitFor();
    await page.screenshot({ path: path.join(screenshots, 'user-board.png') });
  }
});
