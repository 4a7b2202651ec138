// The Go servers' record files in the browser: src loads a .gib, LoadFile an .ngf and a .ugi,
// each the sample game with its Korean facts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, useBrowser } from './harness/browser.mjs';
import { shownTexts } from './harness/shadow.mjs';

const env = useBrowser();

test('src loads a .gib with its facts, LoadFile an .ngf and a .ugi', async (t) => {
  const page = await env.open(
    t,
    '<dolmira-viewer id="v" src="/samples/sample.gib" style="width:600px;height:400px"></dolmira-viewer>',
  );
  await page.waitForFunction(() =>
    document.querySelector('#v').shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label')?.includes('250'),
  );
  assert.match(await boardLabel(page, '#v'), / of 250\b/);
  const texts = await shownTexts(page, '#v');
  for (const fact of ['김흑돌 5단', '이백돌 6단', '2026-12-16']) assert.ok(texts.includes(fact), fact);

  for (const name of ['sample.ngf', 'sample.ugi']) {
    const failure = await page.evaluate(
      (file) => document.querySelector('#v').LoadFile(file).then(() => null, (error) => String(error)),
      `/samples/${name}`,
    );
    assert.equal(failure, null, name);
    assert.match(await boardLabel(page, '#v'), / of 250\b/, name);
  }
});
