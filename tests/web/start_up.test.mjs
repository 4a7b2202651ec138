// How a viewer starts: its first paint already shows its record and its kept values (no empty
// board painted first), viewers far from the screen are built when they come near it or when a
// script asks for them, and the demo's bundle is named by its version, which the core's files
// are asked for with too.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, useBrowser, viewerPage } from './harness/browser.mjs';
import { sampleGame } from './harness/records.mjs';

const env = useBrowser();

// Before the page's scripts: every copy into a board canvas of a viewer is logged with the
// canvas's accessible name and a hash of its pixels right after it.
const paintLog = `(() => {
  window.boardPaints = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function putImageData(...args) {
    put.apply(this, args);
    const canvas = this.canvas;
    if (canvas.getAttribute('part') !== 'board') return;
    const pixels = new Uint32Array(this.getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    let hash = 2166136261;
    for (const pixel of pixels) hash = Math.imul(hash ^ pixel, 16777619);
    window.boardPaints.push({ hash, width: canvas.width });
  };
})();`;

async function openLogged(t, body, options = {}) {
  const context = await env.browser.newContext({ viewport: { width: 900, height: 700 }, deviceScaleFactor: options.dpr ?? 1 });
  t.after(() => context.close());
  await context.addInitScript({ content: paintLog });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  t.after(() => assert.deepEqual(errors, []));
  const path = `/test/start-up-${Math.random().toString(36).slice(2)}.html`;
  env.server.setPage(path, viewerPage(body, { glyphs: 'browser' }));
  await page.goto(new URL(path, env.server.url).href);
  return page;
}

const finalPaint = (page) => page.evaluate(async () => {
  const viewer = document.querySelector('dolmira-viewer');
  await viewer.ready;
  const canvas = viewer.shadowRoot.querySelector('canvas[part="board"]');
  const pixels = new Uint32Array(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer);
  let hash = 2166136261;
  for (const pixel of pixels) hash = Math.imul(hash ^ pixel, 16777619);
  return { hash, paints: window.boardPaints, width: canvas.width, cssWidth: canvas.getBoundingClientRect().width };
});

test('the first paint shows the record with every kept value, at the device pixel ratio', async (t) => {
  const size = 'style="width:576px;height:379px"';
  const cases = [
    { name: 'data', body: `<dolmira-viewer data="${sampleGame}" ${size}></dolmira-viewer>`, label: /^Move 250 of 250/ },
    { name: 'src', body: `<dolmira-viewer src="/samples/sample.sgf" ${size}></dolmira-viewer>`, label: /of 250/ },
    {
      name: 'src and move at ratio 2',
      body: `<dolmira-viewer src="/samples/sample.sgf" move="120" ${size}></dolmira-viewer>`,
      label: /^Move 120 of 250/,
      dpr: 2,
    },
    {
      name: 'values written before the core is ready',
      body: `<dolmira-viewer id="v" ${size}></dolmira-viewer>
        <script>
          const viewer = document.getElementById('v');
          viewer.OPTIONS = 'ShowOrderNo=1;';
          viewer.DATA = ${JSON.stringify(sampleGame)};
          viewer.OrderNo = 37;
        </script>`,
      label: /^Move 37 of 250/,
    },
  ];
  for (const { name, body, label, dpr } of cases) {
    const page = await openLogged(t, body, { dpr });
    const { hash, paints, width, cssWidth } = await finalPaint(page);
    assert.match(await boardLabel(page, 'dolmira-viewer'), label, name);
    assert.ok(paints.length > 0, name);
    assert.equal(paints[0].hash, hash, `${name}: the first paint is the board as it stands once ready`);
    assert.equal(width, cssWidth * (dpr ?? 1), `${name}: at device pixels`);
    assert.equal(paints[0].width, width, `${name}: painted at device pixels from the first`);
  }
});

// A page whose first viewer is two screens below the second.
const farAndNear = `<div style="height:2200px"></div>
  <dolmira-viewer id="far" data="${sampleGame}" style="width:348px;height:303px"></dolmira-viewer>
  <script>
    window.readyOrder = [];
    document.addEventListener('dolmira-ready', (event) => window.readyOrder.push(event.target.id));
  </script>
  <dolmira-viewer id="near" data="${sampleGame}" style="position:absolute;top:0;width:348px;height:303px"></dolmira-viewer>`;

const built = (page, id) => page.evaluate((which) => Boolean(document.getElementById(which).shadowRoot.querySelector('canvas[part="board"]')), id);

test('a viewer far from the screen is built when it comes near', async (t) => {
  const page = await openLogged(t, farAndNear);
  await page.waitForFunction(() => window.readyOrder.includes('near'));
  // Frames later the far one still waits.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
  assert.equal(await built(page, 'far'), false);
  assert.deepEqual(await page.evaluate(() => window.readyOrder), ['near']);
  await page.evaluate(() => window.scrollTo(0, 1000));
  await page.waitForFunction(() => window.readyOrder.includes('far'));
  assert.equal(await built(page, 'far'), true);
  assert.match(await boardLabel(page, '#far'), /^Move 250 of 250/);
});

test('a viewer far from the screen is built when a script asks for it, and keeps what was written', async (t) => {
  const page = await openLogged(t, farAndNear);
  await page.waitForFunction(() => window.readyOrder.includes('near'));
  assert.equal(await built(page, 'far'), false);
  await page.evaluate(() => { document.getElementById('far').OrderNo = 12; });
  assert.equal(await built(page, 'far'), false, 'writing a member keeps it for the build');
  await page.evaluate(() => document.getElementById('far').ready);
  assert.match(await boardLabel(page, '#far'), /^Move 12 of 250/);

  // LoadFile asks as well.
  const second = await openLogged(t, farAndNear);
  await second.waitForFunction(() => window.readyOrder.includes('near'));
  await second.evaluate(() => document.getElementById('far').LoadFile('/samples/sample.sgf'));
  assert.equal(await built(second, 'far'), true);
});

test('a viewer taken off the page before it was built is built when it comes back', async (t) => {
  const page = await openLogged(t, farAndNear);
  await page.waitForFunction(() => window.readyOrder.includes('near'));
  await page.evaluate(() => {
    const far = document.getElementById('far');
    far.remove();
    document.body.prepend(far);
  });
  await page.waitForFunction(() => window.readyOrder.includes('far'));
  assert.match(await boardLabel(page, '#far'), /^Move 250 of 250/);
});

test('the demo names the bundle by its version; the core comes with the same version', async (t) => {
  const context = await env.browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(env.server.url);
  await page.evaluate(() => document.getElementById('game').ready);
  const script = await page.evaluate(() => document.querySelector('script[src*="dolmira.js"]').getAttribute('src'));
  const version = /^dolmira-web\/dolmira\.js\?v=([0-9a-f]{16})$/.exec(script);
  assert.ok(version, script);
  const bundle = requests.filter((url) => url.includes('/dolmira-web/'));
  assert.deepEqual(
    bundle.map((url) => new URL(url).pathname.split('/').pop()).sort(),
    ['dolmira-core.mjs', 'dolmira-core.wasm', 'dolmira.js'],
  );
  for (const url of bundle) assert.equal(new URL(url).searchParams.get('v'), version[1], url);
});
