// User board windows opened from the bar: moves tried in them, Del, dragging, closing, and
// closing with the element (OnDestroy).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { logEvents, setProperty, useBrowser } from './harness/browser.mjs';
import { sampleOpening } from './harness/records.mjs';

const env = useBrowser();
const viewer = '<dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer>';
const windows = '#v .dolmira-window[data-window="user-board"]';

async function openUserBoard(t) {
  const page = await env.open(t, viewer, { width: 1200, height: 900 });
  await setProperty(page, '#v', 'DATA', sampleOpening(30));
  await page.locator('#v button[data-action="ActionUserBoard"]').click();
  await page.locator(windows).first().waitFor();
  return page;
}

const windowCount = (page) => page.locator(windows).count();

// The colours of the 3 x 3 pixels at the centre of a cell of the last user board's board (19
// points and the ruler, centred in its canvas).
async function cellCentre(page, column, row) {
  return page.evaluate(
    ([selector, x, y]) => {
      const all = document.querySelector('#v').shadowRoot.querySelectorAll(selector);
      const canvas = all[all.length - 1].querySelector('canvas[part="board"]');
      const cell = Math.floor(Math.min(canvas.width, canvas.height) / 20);
      const left = Math.floor((canvas.width - 20 * cell) / 2);
      const top = Math.floor((canvas.height - 20 * cell) / 2);
      const cx = left + (x - 1) * cell + Math.floor(cell / 2);
      const cy = top + (y - 1) * cell + Math.floor(cell / 2);
      const box = canvas.getBoundingClientRect();
      const scale = box.width / canvas.width;
      // Read through a copy: repeated reads of the board's own canvas make Chromium warn.
      const copy = new OffscreenCanvas(3, 3).getContext('2d');
      copy.drawImage(canvas, cx - 1, cy - 1, 3, 3, 0, 0, 3, 3);
      const pixels = copy.getImageData(0, 0, 3, 3).data;
      return { pixels: [...pixels].join(','), x: box.left + cx * scale, y: box.top + cy * scale };
    },
    ['.dolmira-window[data-window="user-board"]', column, row],
  );
}

test('a user board window: moves tried in it, Del takes the last back', async (t) => {
  const page = await openUserBoard(t);
  const board = page.locator(windows).last();
  assert.match(await board.locator('.dolmira-titlebar').textContent(), /Your board/);
  await board.locator('button', { hasText: 'Try' }).click();
  const empty = await cellCentre(page, 10, 4);
  await page.mouse.click(empty.x, empty.y);
  const played = await cellCentre(page, 10, 4);
  assert.notEqual(played.pixels, empty.pixels, 'no stone was played');
  await page.keyboard.press('Delete');
  assert.equal((await cellCentre(page, 10, 4)).pixels, empty.pixels, 'Del left the stone');
});

test('windows move by their title bar, stay in the viewport, and close by their button', async (t) => {
  const page = await openUserBoard(t);
  await page.locator('#v button[data-action="ActionUserBoard"]').click();
  assert.equal(await windowCount(page), 2);
  const title = page.locator(`${windows} .dolmira-titlebar`).last();
  const before = await title.boundingBox();
  await page.mouse.move(before.x + 40, before.y + before.height / 2);
  await page.mouse.down();
  await page.mouse.move(before.x + 10, before.y + before.height / 2 + 30, { steps: 4 });
  await page.mouse.up();
  const moved = await title.boundingBox();
  assert.deepEqual([moved.x - before.x, moved.y - before.y], [-30, 30]);
  await page.mouse.move(moved.x + 40, moved.y + moved.height / 2);
  await page.mouse.down();
  await page.mouse.move(-2000, -2000, { steps: 4 });
  await page.mouse.up();
  const kept = await page.locator(windows).last().boundingBox();
  assert.ok(kept.x >= 0 && kept.y >= 0, `window left the viewport: ${JSON.stringify(kept)}`);
  await page.locator(`${windows} .dolmira-close`).last().click();
  assert.equal(await windowCount(page), 1);
});

test('removing the element raises OnDestroy and closes its user board windows', async (t) => {
  const page = await openUserBoard(t);
  await page.locator('#v button[data-action="ActionUserBoard"]').click();
  await logEvents(page, '#v');
  const { left, log } = await page.evaluate(async () => {
    const viewer = document.querySelector('#v');
    viewer.remove();
    await new Promise((resolve) => setTimeout(resolve, 50));
    return {
      left: viewer.shadowRoot.querySelectorAll('.dolmira-window').length,
      log: viewer.testLog.map(({ name, dispid }) => `${name} ${dispid}`),
    };
  });
  assert.equal(left, 0);
  assert.deepEqual(log.filter((entry) => entry.startsWith('OnDestroy')), ['OnDestroy 6']);
  assert.ok(!log.some((entry) => entry.startsWith('OnCreate')));
});

test('at device pixel ratio 2 a user board window\'s board is drawn at device pixels', async (t) => {
  for (const dpr of [1, 2]) {
    const page = await env.open(t, viewer, { width: 1200, height: 900, dpr });
    await setProperty(page, '#v', 'DATA', sampleOpening(30));
    await page.locator('#v button[data-action="ActionUserBoard"]').click();
    const canvas = page.locator(`${windows} canvas[part="board"]`);
    await canvas.waitFor();
    const size = await canvas.evaluate((element) => {
      const box = element.getBoundingClientRect();
      return [element.width, element.height, box.width, box.height];
    });
    assert.deepEqual(size, [500 * dpr, 500 * dpr, 500, 500], `dpr ${dpr}`);
  }
});

test('the try button shows down once the window tries moves out', async (t) => {
  const page = await openUserBoard(t);
  const tryButton = page.locator(`${windows} [data-name="BtnUserBoard"]`);
  assert.equal(await tryButton.getAttribute('aria-pressed'), 'false');
  await tryButton.click();
  assert.equal(await tryButton.getAttribute('aria-pressed'), 'true');
  assert.equal(await page.locator(`${windows} select`).evaluate((select) => select.selectedOptions[0].textContent), 'Off');
});
