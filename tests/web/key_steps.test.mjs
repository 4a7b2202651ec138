// The keys that step through a record, pressed on the element's board: the table of
// tests/fixtures/key_steps.txt, which the Windows control's test host presses as well.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { projectRoot } from '../../demo/server.mjs';
import { boardLabel, setProperty, useBrowser } from './harness/browser.mjs';

const env = useBrowser();
const viewer = '<dolmira-viewer id="v" style="width:576px;height:379px"></dolmira-viewer>';
const browserKeys = {
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  Home: 'Home',
  End: 'End',
  PageUp: 'PageUp',
  PageDown: 'PageDown',
  Up: 'ArrowUp',
  Down: 'ArrowDown',
};

// The table's records, each with the move shown first and its key presses: [{ line, data, show,
// presses: [{ line, key, move }] }].
function readKeySteps() {
  const lines = fs.readFileSync(path.join(projectRoot, 'tests/fixtures/key_steps.txt'), 'utf8').split('\n');
  const records = [];
  lines.forEach((text, index) => {
    const line = index + 1;
    if (!text.trim() || text.startsWith('#')) return;
    const [word, value] = text.split(' ');
    if (word === 'data') {
      records.push({ line, data: value, show: null, presses: [] });
    } else if (word === 'show') {
      records.at(-1).show = Number(value);
    } else {
      assert.ok(word in browserKeys, `key_steps.txt:${line}: unknown key ${word}`);
      records.at(-1).presses.push({ line, key: word, move: Number(value) });
    }
  });
  return records;
}

const moveShown = async (page) => Number((await boardLabel(page, '#v')).match(/^Move (-?\d+) of/)[1]);

for (const record of readKeySteps()) {
  test(`the keys of key_steps.txt:${record.line} step the board as the table says`, async (t) => {
    const page = await env.open(t, viewer);
    await setProperty(page, '#v', 'DATA', record.data);
    await setProperty(page, '#v', 'OrderNo', record.show);
    assert.equal(await moveShown(page), record.show);
    await page.locator('#v canvas[part="board"]').first().focus();
    for (const { line, key, move } of record.presses) {
      await page.keyboard.press(browserKeys[key]);
      assert.equal(await moveShown(page), move, `key_steps.txt:${line}: ${key}`);
    }
  });
}
