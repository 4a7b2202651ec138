// Mouse and keyboard on the main board: clicks by input mode with their OnClickStone report,
// OnKeyPress replacing and cancelling keys, keyboard navigation, focus events.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, cellPoint, eventLog, getProperty, logEvents, setProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';
import { openDialogs } from './harness/shadow.mjs';

const env = useBrowser();
const viewer = '<dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer>';

async function click(page, column, row, options = {}) {
  const { x, y } = await cellPoint(page, '#v', column, row);
  const modifiers = options.modifiers ?? [];
  for (const key of modifiers) await page.keyboard.down(key);
  await page.mouse.click(x, y, { button: options.button ?? 'left' });
  for (const key of modifiers) await page.keyboard.up(key);
}

const stoneReports = async (page) =>
  (await eventLog(page, '#v', ['OnClickStone'])).map(({ dispid, posX, posY, stoneType, stoneChar }) => ({
    dispid,
    posX,
    posY,
    stoneType,
    stoneChar,
  }));

test('in view mode a click shows the next move and reports the cell after the step', async (t) => {
  const page = await env.open(t, viewer);
  await setProperty(page, '#v', 'DATA', sampleGame);
  await setProperty(page, '#v', 'OrderNo', 10);
  await logEvents(page, '#v');
  await click(page, 16, 4); // move 1, black
  await click(page, 10, 3); // move 28, white, not yet on the board at move 11
  assert.match(await boardLabel(page, '#v'), /^Move 12 of 250/);
  assert.deepEqual(await stoneReports(page), [
    { dispid: 8, posX: 16, posY: 4, stoneType: 'B', stoneChar: '' },
    { dispid: 8, posX: 10, posY: 3, stoneType: '', stoneChar: '' },
  ]);
});

test('in edit mode clicks play, set up and report; a control-click opens the stone edit dialog', async (t) => {
  const page = await env.open(t, viewer);
  await logEvents(page, '#v');
  // In edit mode the board reports a click before it plays or sets up the stone.
  await click(page, 4, 4); // plays black
  await click(page, 16, 16); // plays white
  await click(page, 4, 4); // occupied: only reported
  await click(page, 10, 10, { modifiers: ['Control', 'Shift'] }); // a preset black stone, no dialog
  assert.deepEqual(await openDialogs(page, '#v'), []);
  assert.deepEqual(await stoneReports(page), [
    { dispid: 8, posX: 4, posY: 4, stoneType: '', stoneChar: '' },
    { dispid: 8, posX: 16, posY: 16, stoneType: '', stoneChar: '' },
    { dispid: 8, posX: 4, posY: 4, stoneType: 'B', stoneChar: '' },
    { dispid: 8, posX: 10, posY: 10, stoneType: '', stoneChar: '' },
  ]);
  const html = await getProperty(page, '#v', 'ObjectHTML');
  assert.match(html, /S1=10,10,1,0,;O1=B,4,4;O2=W,16,16;/);

  // The dialog on a new preset stone: its keypad writes the number, OK puts it on the stone.
  await click(page, 12, 12, { modifiers: ['Control'] });
  assert.equal((await openDialogs(page, '#v')).length, 1);
  for (const key of ['Btn1', 'Btn7', 'BtnOk']) await page.locator(`#v dialog[open] [data-name="${key}"]`).click();
  assert.deepEqual(await openDialogs(page, '#v'), []);
  assert.match(await getProperty(page, '#v', 'ObjectHTML'), /S1=10,10,1,0,;S2=12,12,1,0,17;/);

  await click(page, 12, 12, { modifiers: ['Control'] });
  assert.equal((await openDialogs(page, '#v')).length, 1);
  await page.keyboard.press('Escape');
  assert.deepEqual(await openDialogs(page, '#v'), []);
});

test('OnKeyPress sees keys on the board first and may replace or cancel them', async (t) => {
  const page = await env.open(t, viewer);
  await setProperty(page, '#v', 'DATA', sampleGame);
  await setProperty(page, '#v', 'OrderNo', 100);
  await logEvents(page, '#v', ['OnKeyPress']);
  await page.evaluate(() => {
    const viewer = document.querySelector('#v');
    viewer.addEventListener('OnKeyPress', (event) => {
      if (viewer.keyRule === 'swap' && event.Key === 39) event.Key = 37; // Right becomes Left
      if (viewer.keyRule === 'cancel') event.Key = 0;
    });
  });
  await page.locator('#v canvas[part="board"]').first().focus();
  const steps = [
    [null, 'ArrowRight', 101],
    [null, 'ArrowLeft', 100],
    [null, 'PageDown', 110],
    [null, 'PageUp', 100],
    [null, 'End', 250],
    [null, 'Home', 1],
    ['swap', 'ArrowRight', 0],
    ['cancel', 'End', 0],
  ];
  for (const [rule, key, move] of steps) {
    await page.evaluate((r) => (document.querySelector('#v').keyRule = r), rule);
    await page.keyboard.press(key);
    assert.match(await boardLabel(page, '#v'), new RegExp(`^Move ${move} of 250`), `${rule} ${key}`);
  }
  const presses = await eventLog(page, '#v', ['OnKeyPress']);
  assert.equal(presses.length, steps.length);
  assert.ok(presses.every((entry) => entry.dispid === 11));
});

test('focus entering and leaving the element raises OnActivate and OnDeactivate, never OnCreate', async (t) => {
  const page = await env.open(t, `${viewer}<button id="outside">outside</button>`);
  await logEvents(page, '#v');
  await page.locator('#v canvas[part="board"]').first().focus();
  await page.locator('#v button[data-action="ActionGoNext"]').focus();
  await page.locator('#outside').focus();
  const focusEvents = (await eventLog(page, '#v', ['OnActivate', 'OnDeactivate', 'OnCreate'])).map(
    ({ name, dispid }) => `${name} ${dispid}`,
  );
  assert.deepEqual(focusEvents, ['OnActivate 1', 'OnDeactivate 7']);
});

test('a listener may write properties while handling an event', async (t) => {
  const page = await env.open(t, viewer);
  await setProperty(page, '#v', 'DATA', sampleGame);
  await setProperty(page, '#v', 'OrderNo', 10);
  await page.evaluate(() => {
    const viewer = document.querySelector('#v');
    viewer.addEventListener('OnClickStone', () => (viewer.OrderNo = 200), { once: true });
  });
  await click(page, 16, 4);
  assert.match(await boardLabel(page, '#v'), /^Move 200 of 250/);
});
