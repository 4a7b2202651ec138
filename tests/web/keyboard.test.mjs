// The viewer from the keyboard and through a screen reader: three tab stops (the board, the bar,
// the info panel) with the arrow keys inside the bar and the info panel, boxes named by their
// captions, the popup menu by keyboard, Escape closing windows and dialogs, and the focus going
// back where it was.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, setProperty, useBrowser } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';

const env = useBrowser();
const info = '1;돌미라배;결승;김흑돌 5단;1:00;이백돌 6단;1:05;250;2026-12-16;서울;백 불계승';
const page = (t) =>
  env.open(t, '<button id="before">before</button><dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer><button id="after">after</button>');

async function openGame(t) {
  const opened = await page(t);
  await setProperty(opened, '#v', 'INFO', info);
  await setProperty(opened, '#v', 'DATA', sampleGame);
  await setProperty(opened, '#v', 'OrderNo', 100);
  return opened;
}

// The focused element: an id outside the viewer, else what it is inside.
const focused = (p) =>
  p.evaluate(() => {
    const inner = document.querySelector('#v').shadowRoot.activeElement;
    if (!inner) return document.activeElement.id || document.activeElement.tagName;
    return inner.dataset.action || inner.dataset.name || inner.dataset.item || inner.getAttribute('part') || inner.className;
  });

test('Tab passes the board, the bar and the info panel once each; arrows move inside', async (t) => {
  const p = await openGame(t);
  await p.locator('#before').focus();
  const stops = [];
  for (let i = 0; i < 4; ++i) {
    await p.keyboard.press('Tab');
    stops.push(await focused(p));
  }
  assert.deepEqual(stops, ['board', 'ActionGoFirst', 'EditNum', 'after']);
  // Inside the bar the arrow keys walk its buttons and the delay track bar; Tab leaves from the
  // one reached, and comes back to it.
  await p.keyboard.press('Shift+Tab');
  await p.keyboard.press('Shift+Tab');
  const walked = [];
  for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'End', 'ArrowLeft', 'Home']) {
    await p.keyboard.press(key);
    walked.push(await focused(p));
  }
  assert.deepEqual(walked, ['ActionGoPrev', 'ActionAutoPlay', 'TrackDelay', 'ActionGoTo', 'ActionPasteFIle', 'ActionLoadFile', 'ActionGoFirst']);
  await p.keyboard.press('ArrowRight');
  await p.keyboard.press('Enter');
  assert.match(await boardLabel(p, '#v'), /^Move 99 of 250/);
  await p.keyboard.press('Tab');
  await p.keyboard.press('Shift+Tab');
  assert.equal(await focused(p), 'ActionGoPrev');
  // Inside the info panel Up and Down walk the boxes.
  await p.keyboard.press('Tab');
  await p.keyboard.press('ArrowDown');
  await p.keyboard.press('ArrowDown');
  assert.equal(await focused(p), 'EditStep');
});

test('the accessibility tree names the bar, the info panel and each box by its caption', async (t) => {
  const p = await openGame(t);
  const boxes = [
    ['Round', '결승'],
    ['Black', '김흑돌 5단'],
    ['Taken by Black', /^\d+$/],
    ['Black\'s time', '1:00'],
    ['Move shown', '100'],
    ['Total moves', '250'],
    ['Result', '백 불계승'],
  ];
  const panel = p.getByRole('group', { name: 'Game information' });
  for (const [name, value] of boxes) {
    const box = panel.getByRole('textbox', { name, exact: true });
    if (value instanceof RegExp) assert.match(await box.inputValue(), value, name);
    else assert.equal(await box.inputValue(), value, name);
  }
  const bar = p.getByRole('toolbar', { name: 'Record controls' });
  for (const name of ['First move', 'Play automatically', 'Next move', 'Open a record file', 'Paste a record']) {
    assert.equal(await bar.getByRole('button', { name, exact: true }).count(), 1, name);
  }
  assert.equal(await bar.getByRole('slider', { name: /Automatic play, 0\.5 s/ }).count(), 1);
  const tree = await p.locator('#v').ariaSnapshot();
  assert.doesNotMatch(tree, /EditBCap|BCap|TTime|PanelInfo|Label\d/);
});

test('the popup menu by keyboard: it opens on Shift+F10, arrows move, Enter runs, Escape closes', async (t) => {
  const p = await openGame(t);
  const board = p.locator('#v canvas[part="board"]');
  await board.focus();
  await p.keyboard.press('Shift+F10');
  const menu = p.locator('#v [role="menu"]');
  await menu.waitFor({ state: 'visible' });
  const moves = [];
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowUp', 'End', 'ArrowDown', 'Home']) {
    await p.keyboard.press(key);
    moves.push(await focused(p));
  }
  // Separators are passed over; from the last item Down comes round to the first.
  assert.deepEqual(moves, ['N2', 'N3', 'N2', 'N9', 'N1', 'N1']);
  for (let i = 0; i < 5; ++i) await p.keyboard.press('ArrowDown');
  await p.keyboard.press('Enter');
  assert.match(await boardLabel(p, '#v'), /^Move 250 of 250/);
  await menu.waitFor({ state: 'hidden' });
  assert.equal(await focused(p), 'board');
  await p.keyboard.press('Shift+F10');
  await menu.waitFor({ state: 'visible' });
  await p.keyboard.press('Escape');
  await menu.waitFor({ state: 'hidden' });
  assert.equal(await focused(p), 'board');
  assert.match(await boardLabel(p, '#v'), /^Move 250 of 250/);
});

test('Escape closes a user board window and the go-to dialog; the focus goes back to the bar', async (t) => {
  const p = await openGame(t);
  for (const [action, opened] of [
    ['ActionUserBoard', '#v .dolmira-window'],
    ['ActionGoTo', '#v dialog[open]'],
  ]) {
    const button = p.locator(`#v button[data-action="${action}"]`);
    await button.focus();
    await p.keyboard.press('Enter');
    await p.locator(opened).waitFor();
    assert.notEqual(await focused(p), action);
    await p.keyboard.press('Escape');
    assert.equal(await p.locator(opened).count(), 0, action);
    assert.equal(await focused(p), action);
  }
});
