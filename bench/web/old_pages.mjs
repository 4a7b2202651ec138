// Measures what upgrading old OBJECT pages costs in headless Chromium and prints the figures:
// page load to the last ready viewer for ten OBJECTs against ten <dolmira-viewer> elements with
// the same games, and the parse time of a large page without viewers (20,000 elements) without
// the bundle, with the bundle but its watcher of added nodes disabled, and with the bundle.
// Run by hand after the web build: node bench/web/old_pages.mjs [--runs N]
import { startServer } from '../../demo/server.mjs';
import { launchBrowser } from '../../tests/web/harness/browser.mjs';
import { sampleGame } from '../../tests/web/harness/records.mjs';
import { objectTag, oldPage } from '../../tests/web/old_pages_pages.mjs';

const runsArgument = process.argv.indexOf('--runs');
const runs = runsArgument > 0 ? Number(process.argv[runsArgument + 1]) : 11;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const script = '<SCRIPT src="/dolmira-web/dolmira.js" charset="utf-8"></SCRIPT>';
const timing = `<SCRIPT>
  document.addEventListener('DOMContentLoaded', () => { window.parsed = performance.now(); });
  window.allReady = () => Promise.all([...document.querySelectorAll('dolmira-viewer')].map((v) => v.ready))
    .then(() => performance.now());
</SCRIPT>`;
const viewers = 10;
const large = '<DIV><SPAN>x</SPAN></DIV>\n'.repeat(10000);
// The bundle with a MutationObserver that watches nothing: what the bundle alone costs.
const unwatched = `<SCRIPT>window.MutationObserver = class { observe() {} };</SCRIPT>${script}`;
const pages = {
  objects: oldPage(
    Array.from({ length: viewers }, (_, i) => objectTag([['DATA', sampleGame]], { id: `T${i}` })).join('\n'),
    { charset: 'utf-8', head: timing, script },
  ),
  elements: oldPage(
    Array.from({ length: viewers }, (_, i) =>
      `<dolmira-viewer id="T${i}" data="${sampleGame}" style="width:348px;height:303px"></dolmira-viewer>`).join('\n'),
    { charset: 'utf-8', head: timing, script },
  ),
  'large page, no bundle': oldPage(large, { charset: 'utf-8', head: timing, script: '' }),
  'large page, bundle without its watcher': oldPage(large, { charset: 'utf-8', head: timing, script: unwatched }),
  'large page, bundle': oldPage(large, { charset: 'utf-8', head: timing, script }),
};

// One load of `path` in a fresh context: milliseconds to its last ready viewer, or to
// DOMContentLoaded on a page without viewers.
async function loadOnce(browser, server, path) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(new URL(path, server.url).href);
  const time = await page.evaluate(() => (document.querySelector('dolmira-viewer') ? window.allReady() : window.parsed));
  await context.close();
  return time;
}

const server = await startServer();
const browser = await launchBrowser();
try {
  const paths = Object.keys(pages).map((name, i) => {
    server.setPage(`/bench/old-page-${i}.html`, pages[name]);
    return `/bench/old-page-${i}.html`;
  });
  // The pages take turns, so that a change in the machine's load falls on all of them alike.
  const times = paths.map(() => []);
  for (let run = 0; run < runs; ++run) {
    for (const [i, path] of paths.entries()) times[i].push(await loadOnce(browser, server, path));
  }
  for (const [i, name] of Object.keys(pages).entries()) {
    const what = name.startsWith('large') ? 'DOMContentLoaded' : `all ${viewers} viewers ready`;
    console.log(`${name}: ${median(times[i]).toFixed(1)} ms to ${what} (median of ${runs})`);
  }
} finally {
  await browser.close();
  await server.close();
}
