// Puts hostile inputs of 1 MB through every way a page hands the web control text or a file
// (DATA, OPTIONS, INFO, a pasted OBJECT tag, a file loaded as `src` does) in headless Chromium,
// and prints how long each took and how much memory the core held afterwards. Each input runs
// in a page of its own; one that takes longer than the time limit is cut off and shown as such.
// Run by hand after the web build:
//   node bench/web/hostile.mjs [--size BYTES] [--limit SECONDS] [--only NAME]
import fs from 'node:fs';
import path from 'node:path';
import { startServer } from '../../demo/server.mjs';
import { launchBrowser, viewerPage } from '../../tests/web/harness/browser.mjs';
import { samplesDir } from '../../tests/web/harness/records.mjs';

const argument = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const size = Number(argument('--size', 2 ** 20));
const limitSeconds = Number(argument('--limit', 120));
const only = argument('--only', null);

// `unit` repeated to `size` bytes (whole units), between `head` and `tail`.
const repeated = (unit, head = '', tail = '') =>
  head + unit.repeat(Math.max(1, Math.floor((size - head.length - tail.length) / unit.length))) + tail;

// An OBJECT tag as the control's ObjectHTML writes it, carrying `data` as its DATA.
const pastedTag = (data) =>
  `<OBJECT id="TABLE" width=348 height=303>\r\n   <param name="DATA" value="${data}">\r\n</OBJECT>`;

// The first two lines of the sample EPS page, which the reader checks before it reads lines.
const epsHead = fs.readFileSync(path.join(samplesDir, 'sample.bdt.eps'), 'latin1').split('\n').slice(0, 2).join('\n') + '\n';

const junk = (() => {
  let state = 12345;
  let text = '';
  while (text.length < size) {
    state = (state * 1103515245 + 12345) >>> 0;
    text += String.fromCharCode(32 + ((state >>> 16) % 95));
  }
  return text;
})();

// [name, way, input]: ways are a member written (DATA, OPTIONS, INFO), `paste` (the pasted
// tag, through the element's paste event), and `file` (bytes served under the given name and
// loaded by LoadFile, the load that `src` makes).
const shapes = [
  ['BoardSize toggles', 'OPTIONS', repeated('BoardSize=13;BoardSize=19;')],
  ['V= records', 'DATA', repeated('V=1,1,19,19;')],
  ['V= records', 'paste', pastedTag(repeated('V=1,1,19,19;'))],
  ['junk', 'DATA', junk],
  ['junk', 'OPTIONS', junk],
  ['junk', 'INFO', junk],
  ['junk', 'paste', pastedTag(junk.replaceAll('"', "'"))],
  ['SGF root MA[aa:ss] repeated', 'file', { name: 'marks.sgf', text: repeated('MA[aa:ss]', '(;GM[1]FF[4]SZ[19]', ')') }],
  ['one SGF label', 'file', { name: 'label.sgf', text: repeated('x', '(;GM[1]FF[4]SZ[19]LB[dd:', '])') }],
  ['EPS of bare CR bytes', 'file', { name: 'carriage.eps', text: repeated('\r', epsHead) }],
  ['junk', 'file', { name: 'junk.sgf', text: junk }],
  ['junk', 'file', { name: 'junk.bdw', text: junk }],
];

// Runs one shape in a fresh page: milliseconds of the call, the core's memory after it, and
// what the call said when it failed (a member's error or a message box).
async function runShape(browser, server, [name, way, input], number) {
  const context = await browser.newContext({ viewport: { width: 900, height: 600 } });
  const page = await context.newPage();
  server.setPage(
    `/hostile/page-${number}.html`,
    viewerPage('<dolmira-viewer style="width:576px;height:379px"></dolmira-viewer>', { glyphs: 'browser' }),
  );
  if (way === 'file') {
    server.setPage(`/hostile/${number}/${input.name}`, Buffer.from(input.text, 'latin1'), {
      type: 'application/octet-stream',
    });
  }
  await page.goto(`${server.url}hostile/page-${number}.html`);
  await page.evaluate(() => document.querySelector('dolmira-viewer').ready);
  const run = page.evaluate(
    async ([how, value, url]) => {
      const viewer = document.querySelector('dolmira-viewer');
      const canvas = viewer.shadowRoot.querySelector('canvas[part="board"]');
      let failure = '';
      const start = performance.now();
      try {
        if (how === 'file') {
          await viewer.LoadFile(url);
        } else if (how === 'paste') {
          const data = new DataTransfer();
          data.setData('text/plain', value);
          viewer.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
        } else {
          viewer[how] = value;
        }
      } catch (error) {
        failure = error.message;
      }
      canvas.getContext('2d').getImageData(0, 0, 1, 1);
      const elapsed = performance.now() - start;
      const box = viewer.shadowRoot.querySelector('dialog.dolmira-message[open]');
      if (box) failure = box.textContent.trim();
      return { elapsed, memory: viewer.constructor.coreMemoryBytes, failure };
    },
    [way, way === 'file' ? null : input, way === 'file' ? `/hostile/${number}/${input.name}` : null],
  );
  const timeout = new Promise((resolve) => setTimeout(() => resolve(null), limitSeconds * 1000));
  const result = await Promise.race([run, timeout]);
  await context.close();
  run.catch(() => {}); // the page went with its context
  return result;
}

const server = await startServer();
const browser = await launchBrowser();
try {
  console.log(`Hostile inputs of ${size} bytes, headless Chromium (cut off after ${limitSeconds} s)`);
  console.log(`${'input'.padEnd(30)} ${'through'.padEnd(8)} ${'time'.padStart(11)} ${'core memory'.padStart(12)}  outcome`);
  let number = 0;
  for (const shape of shapes) {
    number += 1;
    if (only && !shape[0].includes(only) && shape[1] !== only) continue;
    const result = await runShape(browser, server, shape, number);
    const through = shape[1] === 'file' ? `src ${shape[2].name.slice(shape[2].name.lastIndexOf('.'))}` : shape[1];
    const time = result ? `${result.elapsed.toFixed(1)} ms` : `> ${limitSeconds} s`;
    const memory = result ? `${(result.memory / 2 ** 20).toFixed(0)} MB` : '-';
    const outcome = result ? (result.failure ? result.failure.slice(0, 60).replace(/\s+/g, ' ') : 'ok') : 'cut off';
    console.log(`${shape[0].padEnd(30)} ${through.padEnd(8)} ${time.padStart(11)} ${memory.padStart(12)}  ${outcome}`);
  }
} finally {
  await browser.close();
  await server.close();
}
