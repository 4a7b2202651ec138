// Handlers of <script for event> bind only where the page would run that script itself: markup
// injected into a page never runs through them, under Content Security Policies from the
// header and from a META element (with and without 'unsafe-eval', with a nonce and
// 'strict-dynamic'), nor when a page inserts it with innerHTML; the site's own handlers still
// bind where its inline scripts may run.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cellPoint, useBrowser } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';
import { objectTag } from './old_pages_pages.mjs';

const env = useBrowser();
const nonce = 'c2l0ZS1vd24tbm9uY2U';

// The attacker's markup: an OBJECT without our class id that becomes a viewer by its
// record-like DATA, with handlers for it, and one for the site's viewer. Each handler marks
// the page when it runs.
const mark = (what) => `document.documentElement.dataset.ran += ' ${what}';`;
const injected = `<object id="o" width="200" height="200"><param name="DATA" value="P=B,1;O1=B,4,4;"></object>
<script for="o" event="OnActivate">${mark('injected OnActivate')}</script>
<script for="o" event="OnDestroy">${mark('injected OnDestroy')}</script>
<script for="TABLE" event="OnClickStone(x, y)">${mark('injected OnClickStone')}</script>
<script for="TABLE" event="OnClickStone(x, y)" nonce="${nonce}" title="<script src=x>">${mark('hijacked nonce')}</script>`;

// The page's notices, recorded by a script of its own (inline scripts may be refused).
const recordNotices = `window.notices = [];
const pageInfo = console.info;
console.info = function (text) { window.notices.push(String(text)); pageInfo.apply(console, arguments); };`;

// The site's page: its policy, its own viewer with a handler of its own, and the injected
// markup written into its comments (or inserted there later by script).
function sitePage({ policy = null, meta = false, withNonce = false, written = true, scriptAttributes = '' }) {
  const n = withNonce ? ` nonce="${nonce}"` : '';
  const metaPolicy = policy && meta ? `<meta http-equiv="Content-Security-Policy" content="${policy}">` : '';
  return `<!doctype html><html data-ran=""><head><meta charset="utf-8"><title>policy</title>
<link rel="icon" href="data:,">${metaPolicy}
<script src="/test/notices.js"${n}></script>
<script src="/dolmira-web/dolmira.js" data-glyphs="builtin"${n}${scriptAttributes}></script>
</head><body style="margin:0">
${objectTag([['DATA', sampleGame]], { width: 400, height: 300 })}
<script for="TABLE" event="OnClickStone(x, y)"${n}>${mark('site OnClickStone')}</script>
<div id="comments">${written ? injected : ''}</div>
</body></html>`;
}

let pageNumber = 0;

// Opens the site's page, clicks the site's board and the injected one, then lets the page
// replace its comments (the injected viewer goes). Resolves to the marks and the notices.
async function visit(t, options) {
  const path = `/policy/page-${++pageNumber}.html`;
  const headers = options.policy && !options.meta ? { 'Content-Security-Policy': options.policy } : {};
  env.server.setPage('/test/notices.js', recordNotices);
  env.server.setPage(path, sitePage(options), { type: 'text/html', headers });
  const page = await env.open(t, null, { url: path, allowConsole: [/Content Security Policy/] });
  if (options.written === false) {
    await page.evaluate(async (html) => {
      document.getElementById('comments').innerHTML = html;
      await document.getElementById('o').ready;
    }, injected);
  }
  const site = await cellPoint(page, '#TABLE', 4, 4);
  await page.mouse.click(site.x, site.y);
  const other = await cellPoint(page, '#o', 10, 10);
  await page.mouse.click(other.x, other.y);
  await page.evaluate(() => {
    document.getElementById('comments').innerHTML = '<p>moderated</p>';
    return new Promise((resolve) => setTimeout(resolve, 50));
  });
  const [ran, notices, upgraded] = await page.evaluate(() => [
    document.documentElement.dataset.ran.trim().split(' ').filter(Boolean).join(' '),
    window.notices,
    document.querySelectorAll('dolmira-viewer').length,
  ]);
  return { ran, notices, upgraded };
}

const strictWithEval = `script-src 'nonce-${nonce}' 'strict-dynamic' 'unsafe-eval' 'wasm-unsafe-eval'`;
const strictWithoutEval = `script-src 'nonce-${nonce}' 'strict-dynamic' 'wasm-unsafe-eval'`;
const selfWithEval = `script-src 'self' 'unsafe-eval' 'wasm-unsafe-eval'`;

test('under a policy that refuses inline script, injected handlers never run; nonced ones of the site do', async (t) => {
  // [case, options, marks expected, notices expected]
  const cases = [
    ['nonce, strict-dynamic, unsafe-eval (header)', { policy: strictWithEval, withNonce: true },
      'site OnClickStone', [/Content Security Policy[^]*inline/]],
    ['nonce, strict-dynamic, unsafe-eval (META)', { policy: strictWithEval, meta: true, withNonce: true },
      'site OnClickStone', [/Content Security Policy[^]*inline/]],
    ['nonce, strict-dynamic, no unsafe-eval (header)', { policy: strictWithoutEval, withNonce: true },
      '', [/Content Security Policy[^]*inline/, /Content Security Policy[^]*unsafe-eval/]],
    ['nonce, strict-dynamic, no unsafe-eval (META)', { policy: strictWithoutEval, meta: true, withNonce: true },
      '', [/Content Security Policy[^]*inline/, /Content Security Policy[^]*unsafe-eval/]],
    ['self and unsafe-eval (header)', { policy: selfWithEval }, '', [/Content Security Policy[^]*inline/]],
    ['self and unsafe-eval (META)', { policy: selfWithEval, meta: true }, '', [/Content Security Policy[^]*inline/]],
  ];
  for (const [name, options, marks, expectedNotices] of cases) {
    const { ran, notices, upgraded } = await visit(t, options);
    assert.equal(upgraded, 1, `${name}: the site's viewer stays and the injected one went`);
    assert.equal(ran, marks, name);
    assert.equal(notices.length, expectedNotices.length, `${name}: ${notices.join('\n')}`);
    for (const pattern of expectedNotices) assert.ok(notices.some((text) => pattern.test(text)), `${name}: ${pattern}`);
  }
});

test('where inline script may run, the handlers written in the page bind, and those inserted by script only when allowed', async (t) => {
  const allAfterClicks = 'site OnClickStone injected OnClickStone hijacked nonce injected OnActivate injected OnDestroy';
  const cases = [
    ['no policy', {}, allAfterClicks, []],
    ['unsafe-inline and unsafe-eval (header)', { policy: "script-src 'self' 'unsafe-inline' 'unsafe-eval' 'wasm-unsafe-eval'" }, allAfterClicks, []],
    ['unsafe-inline beside a nonce (header)', {
      policy: `script-src 'nonce-${nonce}' 'unsafe-inline' 'unsafe-eval' 'wasm-unsafe-eval'`, withNonce: true,
    }, 'site OnClickStone', [/Content Security Policy[^]*inline/]],
    ['no policy, inserted by innerHTML', { written: false }, 'site OnClickStone', [/inserted by script/]],
    ['no policy, inserted by innerHTML, data-dynamic-handlers', { written: false, scriptAttributes: ' data-dynamic-handlers' },
      allAfterClicks, []],
  ];
  for (const [name, options, marks, expectedNotices] of cases) {
    const { ran, notices } = await visit(t, options);
    assert.equal(ran, marks, name);
    assert.equal(notices.length, expectedNotices.length, `${name}: ${notices.join('\n')}`);
    for (const pattern of expectedNotices) assert.ok(notices.some((text) => pattern.test(text)), `${name}: ${pattern}`);
  }
});
