// The memory a large file leaves the core holding: the module's memory (which grows and never
// shrinks) before and after loading a record file of 60 MB as `src` loads it, in headless
// Chromium, each file in a fresh page. The files are the sample game with their size made up
// by a long comment (SGF) or by blanks after the last record (BDW).
// Run by hand after the web build: node bench/web/large_load.mjs [--megabytes N]
import fs from 'node:fs';
import path from 'node:path';
import { startServer } from '../../demo/server.mjs';
import { launchBrowser, viewerPage } from '../../tests/web/harness/browser.mjs';
import { sampleGame, samplesDir } from '../../tests/web/harness/records.mjs';

const at = process.argv.indexOf('--megabytes');
const megabytes = at > 0 ? Number(process.argv[at + 1]) : 60;
const size = megabytes * 2 ** 20;

const sampleSgf = fs.readFileSync(path.join(samplesDir, 'sample.sgf'), 'latin1');
const files = {
  'large.sgf': sampleSgf.replace('(;', `(;C[${'x'.repeat(size - sampleSgf.length - 4)}]`),
  'large.bdw': sampleGame + ' '.repeat(size - sampleGame.length),
};

const mb = (bytes) => `${(bytes / 2 ** 20).toFixed(0)} MB`;

const server = await startServer();
const browser = await launchBrowser();
try {
  server.setPage('/large/page.html', viewerPage('<dolmira-viewer style="width:576px;height:379px"></dolmira-viewer>'));
  console.log(`Core memory around a load of ${megabytes} MB, headless Chromium`);
  for (const [name, text] of Object.entries(files)) {
    server.setPage(`/large/${name}`, Buffer.from(text, 'latin1'), { type: 'application/octet-stream' });
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${server.url}large/page.html`);
    const result = await page.evaluate(async (url) => {
      const viewer = document.querySelector('dolmira-viewer');
      await viewer.ready;
      const before = viewer.constructor.coreMemoryBytes;
      const start = performance.now();
      let failure = '';
      await viewer.LoadFile(url).catch((error) => { failure = error.message; });
      const elapsed = performance.now() - start;
      const label = viewer.shadowRoot.querySelector('canvas[part="board"]').getAttribute('aria-label');
      return { before, after: viewer.constructor.coreMemoryBytes, elapsed, failure, label };
    }, `/large/${name}`);
    await context.close();
    console.log(
      `${name.padEnd(10)} ${mb(text.length).padStart(6)}: core memory ${mb(result.before)} before, ` +
        `${mb(result.after)} after; ${result.elapsed.toFixed(0)} ms; ` +
        `${result.failure || result.label.split(',')[0]}`,
    );
  }
} finally {
  await browser.close();
  await server.close();
}
