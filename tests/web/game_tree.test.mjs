// A record's game tree in the element: the comment area, the properties comment and variations,
// selectVariation, Up, Down and Right on the board, a click on a variation marker, the
// nodechange event and the board's accessible name.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, cellPoint, eventLog, getProperty, logEvents, setProperty, useBrowser } from './harness/browser.mjs';
import { sampleOpening } from './harness/records.mjs';

const env = useBrowser();
const viewer = '<dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer>';

// The root has a name and a comment with markup characters and a line break, and four children:
// a black move with a line after it, another black move, a white pass and a node without a move.
const TREE = `(;FF[4]CA[UTF-8]SZ[19]N[Start]C[<b>Read</b> & think
second line]
(;B[cc]N[Main]C[main line];W[gc]C[two])
(;B[gg]N[Side])
(;W[]N[Pass])
(;C[no move here]))`;
const ROOT_VARIATIONS = [
  { color: 'black', x: 3, y: 3, name: 'Main' },
  { color: 'black', x: 7, y: 7, name: 'Side' },
  { color: 'white', x: 0, y: 0, name: 'Pass' },
  { color: '', x: 0, y: 0, name: '' },
];
const ROOT_COMMENT = '<b>Read</b> & think\nsecond line';
// A tree with a variation and no comment anywhere.
const PLAIN_TREE = '(;SZ[19];B[pd](;W[dd])(;W[dp]))';

// Loads `sgf` through LoadFile (the board then shows the first move) and, unless `root` is
// false, shows the root.
async function load(page, name, sgf, root = true) {
  env.server.setPage(`/test/${name}`, sgf, { type: 'application/octet-stream' });
  const failure = await page.evaluate(
    (file) => document.querySelector('#v').LoadFile(`/test/${file}`).then(() => null, (error) => error.message),
    name,
  );
  assert.equal(failure, null);
  if (root) await setProperty(page, '#v', 'OrderNo', 0);
}

// What the comment area shows: null while hidden, else its name line, its comment, and how it
// lies against the panel.
function commentArea(page) {
  return page.evaluate(() => {
    const element = document.querySelector('#v');
    const area = element.shadowRoot.querySelector('[part="comment"]');
    if (!area || area.hidden || area.getBoundingClientRect().height === 0) return null;
    const [name, comment] = area.children;
    const panel = element.shadowRoot.querySelector('[part="panel"]').getBoundingClientRect();
    const box = area.getBoundingClientRect();
    return {
      name: name.hidden ? null : name.textContent,
      comment: comment.textContent,
      markup: area.querySelectorAll('*').length - 2,
      whiteSpace: getComputedStyle(area).whiteSpace,
      live: area.getAttribute('aria-live'),
      belowPanel: box.top === panel.bottom && box.height > 0,
    };
  });
}

// The sizes of the element, its panel and its board canvas.
function sizes(page) {
  return page.evaluate(() => {
    const element = document.querySelector('#v');
    const canvas = element.shadowRoot.querySelector('canvas[part="board"]');
    const panel = element.shadowRoot.querySelector('[part="panel"]').getBoundingClientRect();
    return {
      element: element.getBoundingClientRect().height,
      panel: [panel.width, panel.height],
      canvas: [canvas.width, canvas.height],
    };
  });
}

const focusBoard = (page) => page.locator('#v canvas[part="board"]').first().focus();

test('the comment area shows the name and the comment as text below an unchanged panel', async (t) => {
  // Pages often size every element as a border box: the panel keeps its size there as well.
  const borderBox = await env.open(t, viewer, { head: '<style>* { box-sizing: border-box; }</style>' });
  const unchanged = await sizes(borderBox);
  await load(borderBox, 'tree.sgf', TREE);
  const grown = await sizes(borderBox);
  assert.deepEqual([grown.panel, grown.canvas], [unchanged.panel, unchanged.canvas]);
  assert.ok(grown.element > unchanged.element + 40, `the element grew from ${unchanged.element} to ${grown.element}`);

  const page = await env.open(t, viewer);
  const before = await sizes(page);
  await load(page, 'tree.sgf', TREE);
  assert.deepEqual(await commentArea(page), {
    name: 'Start',
    comment: ROOT_COMMENT,
    markup: 0,
    whiteSpace: 'pre-wrap',
    live: 'polite',
    belowPanel: true,
  });
  const after = await sizes(page);
  assert.deepEqual([after.panel, after.canvas], [before.panel, before.canvas]);
  assert.ok(after.element > before.element + 40, `the element grew from ${before.element} to ${after.element}`);

  // A node without a name shows its comment alone; one without a comment leaves the area empty.
  await focusBoard(page);
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(
    { ...(await commentArea(page)), markup: undefined },
    { name: 'Main', comment: 'main line', markup: undefined, whiteSpace: 'pre-wrap', live: 'polite', belowPanel: true },
  );
  await page.keyboard.press('ArrowRight');
  assert.equal((await commentArea(page)).name, null);
  await setProperty(page, '#v', 'OrderNo', 0);
  await page.evaluate(() => document.querySelector('#v').selectVariation(2));
  assert.deepEqual([(await commentArea(page)).name, (await commentArea(page)).comment], ['Pass', '']);
});

test('the comment area is hidden for records without comments and goes with the tree', async (t) => {
  const page = await env.open(t, viewer);
  const designed = (await sizes(page)).element;
  const cases = [
    ['a tree without comments', () => load(page, 'plain.sgf', PLAIN_TREE)],
    ['a record text after a commented tree', async () => {
      await load(page, 'tree.sgf', TREE);
      assert.notEqual(await commentArea(page), null);
      await setProperty(page, '#v', 'DATA', sampleOpening(20));
    }],
    ['a tree without comments after a commented tree', async () => {
      await load(page, 'tree.sgf', TREE);
      await load(page, 'plain.sgf', PLAIN_TREE);
    }],
  ];
  for (const [name, show] of cases) {
    await show();
    assert.equal(await commentArea(page), null, name);
    assert.equal((await sizes(page)).element, designed, name);
  }
  // The record text has no tree: nothing to comment, no variation.
  await setProperty(page, '#v', 'DATA', sampleOpening(20));
  assert.deepEqual(
    [await getProperty(page, '#v', 'comment'), await getProperty(page, '#v', 'variations')],
    ['', []],
  );
});

test('comment and variations describe the node shown; selectVariation shows a child', async (t) => {
  const page = await env.open(t, viewer);
  assert.deepEqual([await getProperty(page, '#v', 'comment'), await getProperty(page, '#v', 'variations')], ['', []]);
  await load(page, 'tree.sgf', TREE);
  assert.equal(await getProperty(page, '#v', 'comment'), ROOT_COMMENT);
  assert.deepEqual(await getProperty(page, '#v', 'variations'), ROOT_VARIATIONS);
  assert.match(await setProperty(page, '#v', 'comment', 'mine'), /^Error: comment is read-only/);
  assert.match(await setProperty(page, '#v', 'variations', []), /^Error: variations is read-only/);
  // The array handed out is a copy.
  await page.evaluate(() => { document.querySelector('#v').variations[0].x = 99; });
  assert.deepEqual(await getProperty(page, '#v', 'variations'), ROOT_VARIATIONS);

  const select = (index) => page.evaluate((i) => {
    try {
      document.querySelector('#v').selectVariation(i);
      return null;
    } catch (error) {
      return error.constructor.name;
    }
  }, index);
  for (const bad of [-1, 4, 1.5, '1', null, Number.NaN]) {
    assert.equal(await select(bad), 'RangeError', String(bad));
    assert.equal(await getProperty(page, '#v', 'comment'), ROOT_COMMENT, String(bad));
  }
  assert.equal(await select(1), null);
  assert.match(await boardLabel(page, '#v'), /^Move 1 of 1, Black G13,/);
  assert.deepEqual([await getProperty(page, '#v', 'comment'), await getProperty(page, '#v', 'variations')], ['', []]);
  // The move number counts along the line shown: the main line's second move after its first.
  await setProperty(page, '#v', 'OrderNo', 0);
  assert.equal(await select(0), null);
  await setProperty(page, '#v', 'OrderNo', 2);
  assert.equal(await getProperty(page, '#v', 'comment'), 'two');
  assert.equal(await select(0), 'RangeError');
});

test('Down and Up choose a variation, named on the board, and Right steps into it', async (t) => {
  for (const [lang, chosen] of [
    ['en', (n) => `, variation ${n} of 4, captures`],
    ['ko', (n) => `, 변화도 4개 중 ${n}번째, 따낸 돌`],
  ]) {
    const page = await env.open(t, `<div lang="${lang}">${viewer}</div>`, { lang });
    await load(page, 'tree.sgf', TREE);
    await focusBoard(page);
    const steps = [
      [null, chosen(1)],
      ['ArrowDown', chosen(2)],
      ['ArrowDown', chosen(3)],
      ['ArrowDown', chosen(4)],
      ['ArrowDown', chosen(4)],
      ['ArrowUp', chosen(3)],
    ];
    for (const [key, name] of steps) {
      if (key) await page.keyboard.press(key);
      assert.ok((await boardLabel(page, '#v')).includes(name), `${lang} ${key}: ${await boardLabel(page, '#v')}`);
    }
    // The third child passes: the board shows move 1 with no stone, and no variation to name.
    await page.keyboard.press('ArrowRight');
    const label = await boardLabel(page, '#v');
    assert.match(label, lang === 'en' ? /^Move 1 of 1, captures/ : /^1수 \/ 총 1수, 따낸 돌/);
    assert.deepEqual(await getProperty(page, '#v', 'variations'), []);
    // Back at the root the line still goes through the pass.
    await page.keyboard.press('ArrowLeft');
    assert.ok((await boardLabel(page, '#v')).includes(chosen(3)));
  }
});

test('a click on a variation marker plays into it in view mode; elsewhere the click steps', async (t) => {
  const page = await env.open(t, viewer);
  await load(page, 'tree.sgf', TREE);
  await setProperty(page, '#v', 'DATA', ''); // view mode, the record kept
  await logEvents(page, '#v', ['OnClickStone']);
  const click = async (column, row) => {
    const { x, y } = await cellPoint(page, '#v', column, row);
    await page.mouse.click(x, y);
  };
  await click(7, 7); // marker B
  assert.match(await boardLabel(page, '#v'), /^Move 1 of 1, Black G13,/);
  assert.deepEqual(await eventLog(page, '#v'), []);
  // Back at the root, a click beside the markers steps along the line shown, as any click does.
  await setProperty(page, '#v', 'OrderNo', 0);
  await click(10, 10);
  assert.match(await boardLabel(page, '#v'), /^Move 1 of 1, Black G13,/);
  assert.equal((await eventLog(page, '#v')).length, 1);
  // At a node with one child, its move's point is no marker: the click steps.
  await setProperty(page, '#v', 'OrderNo', 0);
  await page.evaluate(() => document.querySelector('#v').selectVariation(0));
  await click(7, 3);
  assert.equal(await getProperty(page, '#v', 'comment'), 'two');
});

test('nodechange tells each change of the node shown, ahead of the control\'s events of the step', async (t) => {
  const page = await env.open(t, viewer);
  await page.evaluate(() => {
    window.changes = [];
    document.addEventListener('nodechange', (event) => {
      const { moveNumber, comment, variations, detail, bubbles, composed } = event;
      const same = detail.moveNumber === moveNumber && detail.comment === comment && detail.variations === variations;
      window.changes.push([moveNumber, comment, variations.length, same && bubbles && composed]);
    });
    const element = document.querySelector('#v');
    element.addEventListener('OnKeyPress', (event) => window.changes.push(event.Key));
    element.addEventListener('OnClickStone', () => window.changes.push('OnClickStone'));
  });
  const changes = () => page.evaluate(() => window.changes.splice(0));

  await load(page, 'tree.sgf', TREE, false);
  assert.deepEqual(await changes(), [[1, 'main line', 1, true]]);
  await setProperty(page, '#v', 'OrderNo', 0);
  assert.deepEqual(await changes(), [[0, ROOT_COMMENT, 4, true]]);
  await focusBoard(page);
  await page.keyboard.press('ArrowDown'); // a choice keeps the node shown
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight'); // at the end of the line
  assert.deepEqual(await changes(), [40, 38, 39, [1, 'main line', 1, true], 39, [2, 'two', 0, true], 39]);
  await setProperty(page, '#v', 'OrderNo', 0);
  await page.evaluate(() => document.querySelector('#v').selectVariation(3));
  assert.deepEqual(await changes(), [[0, ROOT_COMMENT, 4, true], [0, 'no move here', 0, true]]);

  // In view mode a click steps, and the board reports the click after the step.
  await setProperty(page, '#v', 'DATA', '');
  await page.keyboard.press('ArrowLeft');
  await page.evaluate(() => document.querySelector('#v').selectVariation(0));
  await setProperty(page, '#v', 'OrderNo', 0);
  await changes();
  const { x, y } = await cellPoint(page, '#v', 10, 10);
  await page.mouse.click(x, y);
  assert.deepEqual(await changes(), [[1, 'main line', 1, true], 'OnClickStone']);

  // A file loaded shows its first move, the same file loaded again as well: a node of another
  // record. A record text has no tree and tells nothing.
  await load(page, 'tree.sgf', TREE, false);
  await load(page, 'tree.sgf', TREE, false);
  await setProperty(page, '#v', 'DATA', sampleOpening(20));
  await setProperty(page, '#v', 'OrderNo', 3);
  assert.deepEqual(await changes(), [[1, 'main line', 1, true], [1, 'main line', 1, true]]);
});
