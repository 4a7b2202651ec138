// Measures the web control in headless Chromium and prints the figures: page load to the first
// painted board, the bundle's gzip size, a full repaint with its copy to the canvas, one
// navigation step with its copy, and automatic play at the shortest delay (frames dropped).
// Run by hand after the web build: node bench/web/bench.mjs [--runs N]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { bundleDir, startServer } from '../../demo/server.mjs';
import { launchBrowser, viewerPage } from '../../tests/web/harness/browser.mjs';
import { sampleGame } from '../../tests/web/harness/records.mjs';

const runsArgument = process.argv.indexOf('--runs');
const runs = runsArgument > 0 ? Number(process.argv[runsArgument + 1]) : 15;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value, digits = 2) => value.toFixed(digits);

function bundleSizes() {
  const files = fs.readdirSync(bundleDir).filter((name) => name !== 'package.json');
  const sizes = files.map((name) => {
    const bytes = fs.readFileSync(path.join(bundleDir, name));
    return { name, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  });
  return { files: sizes, gzip: sizes.reduce((sum, file) => sum + file.gzip, 0) };
}

// Milliseconds from navigation start to the ready event of a viewer given its record by the
// `data` attribute, and of one loading sample.sgf through `src`; each load in a fresh context.
async function firstPaint(browser, server) {
  const timing = `<script>
    document.addEventListener('dolmira-ready', () => { document.body.dataset.ready = performance.now(); }, { once: true });
  </script>`;
  const pages = {
    data: `<dolmira-viewer data="${sampleGame}" style="width:576px;height:379px"></dolmira-viewer>`,
    src: '<dolmira-viewer src="/samples/sample.sgf" style="width:576px;height:379px"></dolmira-viewer>',
  };
  const result = {};
  for (const [kind, body] of Object.entries(pages)) {
    server.setPage(`/bench/${kind}.html`, viewerPage(body, { head: timing, glyphs: 'browser' }));
    const times = [];
    for (let i = 0; i < runs; ++i) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(`${server.url}bench/${kind}.html`);
      await page.waitForFunction(() => document.body.dataset.ready);
      times.push(Number(await page.evaluate(() => document.body.dataset.ready)));
      await context.close();
    }
    result[kind] = times;
  }
  return result;
}

// Milliseconds per write of a property whose writer repaints, with the copy to the canvas:
// batches of writes alternating two values, the canvas read back at the end of each batch.
async function perWrite(page, property, values, batches = 20, writes = 50) {
  return page.evaluate(
    ([name, pair, batchCount, count]) => {
      const viewer = document.querySelector('dolmira-viewer');
      const canvas = viewer.shadowRoot.querySelector('canvas[part="board"]');
      const context = canvas.getContext('2d');
      const results = [];
      for (let b = 0; b < batchCount; ++b) {
        const start = performance.now();
        for (let i = 0; i < count; ++i) viewer[name] = pair[i % 2];
        context.getImageData(0, 0, 1, 1);
        results.push((performance.now() - start) / count);
      }
      return results;
    },
    [property, values, batches, writes],
  );
}

// Automatic play at its shortest delay for `seconds`: steps made, and animation frames that
// came more than 1.5 frame times after the one before.
async function autoPlay(page, seconds) {
  await page.evaluate(() => (document.querySelector('dolmira-viewer').OrderNo = 50));
  return page.evaluate(async (duration) => {
    const viewer = document.querySelector('dolmira-viewer');
    const label = () => viewer.shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label');
    const first = label();
    viewer.shadowRoot.querySelector('button[data-action="ActionAutoPlay"]').click();
    const gaps = [];
    let last = performance.now();
    const end = last + duration * 1000;
    await new Promise((resolve) => {
      const frame = (now) => {
        gaps.push(now - last);
        last = now;
        if (now < end) requestAnimationFrame(frame);
        else resolve();
      };
      requestAnimationFrame(frame);
    });
    viewer.shadowRoot.querySelector('button[data-action="ActionAutoPlay"]').click();
    const frameTime = gaps.slice().sort((a, b) => a - b)[Math.floor(gaps.length / 2)];
    return {
      from: first,
      to: label(),
      frames: gaps.length,
      frameTime,
      dropped: gaps.filter((gap) => gap > frameTime * 1.5).length,
      longest: Math.max(...gaps),
    };
  }, seconds);
}

const server = await startServer();
const browser = await launchBrowser();
try {
  const bundle = bundleSizes();
  const paint = await firstPaint(browser, server);

  const context = await browser.newContext({ viewport: { width: 900, height: 600 } });
  const page = await context.newPage();
  server.setPage(
    '/bench/board.html',
    viewerPage(`<dolmira-viewer data="${sampleGame}" style="width:576px;height:379px"></dolmira-viewer>`, { glyphs: 'browser' }),
  );
  await page.goto(`${server.url}bench/board.html`);
  await page.evaluate(() => document.querySelector('dolmira-viewer').ready);
  const repaint = await perWrite(page, 'OPTIONS', ['ShowOrderNo=0;', 'ShowOrderNo=1;']);
  await page.evaluate(() => (document.querySelector('dolmira-viewer').OrderNo = 120));
  const step = await perWrite(page, 'OrderNo', [121, 120]);
  const play = await autoPlay(page, 6);
  await context.close();

  console.log('Dolmira web control, headless Chromium');
  for (const file of bundle.files) {
    console.log(`  ${file.name.padEnd(20)} ${String(file.raw).padStart(8)} bytes, ${String(file.gzip).padStart(7)} gzip`);
  }
  console.log(`bundle gzip total            ${fixed(bundle.gzip / 1024, 1)} KB   (target 350 KB)`);
  for (const [kind, times] of Object.entries(paint)) {
    console.log(
      `first painted board (${kind.padEnd(4)})   median ${fixed(median(times), 1)} ms, ` +
        `best ${fixed(Math.min(...times), 1)} ms, worst ${fixed(Math.max(...times), 1)} ms over ${runs} loads   (target 150 ms)`,
    );
  }
  console.log(`full repaint with blit       median ${fixed(median(repaint), 3)} ms`);
  console.log(`one step with blit           median ${fixed(median(step), 3)} ms   (target 2 ms)`);
  console.log(
    `automatic play, 6 s          ${play.from} -> ${play.to}; ${play.frames} frames of ` +
      `${fixed(play.frameTime, 1)} ms, ${play.dropped} dropped, longest ${fixed(play.longest, 1)} ms`,
  );
} finally {
  await browser.close();
  await server.close();
}
