// Start-up and memory of the web control beside a trivial page and the board renderer of the npm
// package `goban` (its canvas renderer alone, given the same 250-move SGF), in headless Chromium:
//
// - first painted board: the first frame after which the board's pixels stay unchanged (a
//   probe in the page fingerprints the board's canvases at every animation frame), median of N
//   loads, each in a fresh browser context, the kinds interleaved;
// - main-thread CPU before it: the thread time of the renderer's main-thread tasks from
//   navigation start to that frame, from a trace, less the probe's own time;
// - ten boards on one page: memory per board beyond the first (the JavaScript heap after a
//   collection plus the memory the core has allocated; the core's whole memory, and the
//   renderer process's private memory, which holds the canvases too, are shown beside it) once
//   all ten are painted, and the longest main-thread task from navigation until then (the page
//   is scrolled to its end, so that boards built lazily are built).
//
// Run by hand after the web build: node bench/web/startup.mjs [--runs N]
import fs from 'node:fs';
import path from 'node:path';
import { projectRoot, startServer } from '../../demo/server.mjs';
import { launchBrowser, viewerPage } from '../../tests/web/harness/browser.mjs';

const runsArgument = process.argv.indexOf('--runs');
const runs = runsArgument > 0 ? Number(process.argv[runsArgument + 1]) : 15;
const STABLE_MS = 1000; // pixels unchanged this long: the board is painted
const TIMEOUT_MS = 20000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(0)} ms`;
const mb = (bytes) => `${(bytes / 2 ** 20).toFixed(2)} MB`;

const sgf = fs.readFileSync(path.join(projectRoot, 'samples/sample.sgf'), 'utf8');
const gobanScript = fs.readFileSync(path.join(projectRoot, 'node_modules/goban/build/goban.min.js'));
const escapeAttribute = (text) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
// The sample's moves as a record text for `data` (what the viewer writes to DATA itself).
const dataAttribute = (await import('../../tests/web/harness/records.mjs')).sampleGame;

// The probe, first script of every page: at each animation frame it fingerprints the board's
// canvases (the viewer's board, the canvases inside #board, or canvas#board) and marks a
// change on the performance timeline; `window.benchProbe` holds what it saw.
const probe = `(() => {
  const state = { changes: [], last: null, lastChange: 0, cost: 0, costAtChange: 0, ready: 0 };
  window.benchProbe = state;
  document.addEventListener('dolmira-ready', () => { state.ready += 1; });
  const canvases = () => {
    const viewers = document.querySelectorAll('dolmira-viewer');
    if (viewers.length) {
      return [...viewers].map((v) => v.shadowRoot && v.shadowRoot.querySelector('canvas[part="board"]')).filter(Boolean);
    }
    return [...document.querySelectorAll('#board canvas, canvas#board, .board canvas')];
  };
  const fingerprint = () => {
    let hash = 2166136261;
    for (const canvas of canvases()) {
      hash = Math.imul(hash ^ canvas.width, 16777619);
      hash = Math.imul(hash ^ canvas.height, 16777619);
      if (!canvas.width || !canvas.height) continue;
      const pixels = new Uint32Array(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer);
      for (let i = 0; i < pixels.length; i++) hash = Math.imul(hash ^ pixels[i], 16777619);
    }
    return hash;
  };
  const frame = (now) => {
    const start = performance.now();
    const print = fingerprint();
    state.cost += performance.now() - start;
    if (print !== state.last) {
      state.last = print;
      state.lastChange = now;
      state.costAtChange = state.cost;
      state.changes.push(now);
      performance.mark('bench-board-changed');
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
})();`;

// ---- Pages ----

const boardStyle = 'width:576px;height:379px';
const trivialPage = `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>trivial</title>
<link rel="icon" href="data:,"></head><body style="margin:0">
<canvas id="board" width="362" height="362"></canvas>
<script>
  const context = document.getElementById('board').getContext('2d');
  context.fillStyle = '#dcb35c';
  context.fillRect(0, 0, 362, 362);
  for (let i = 0; i < 19; i++) {
    context.fillStyle = '#000';
    context.fillRect(9 + i * 19, 9, 1, 343);
    context.fillRect(9, 9 + i * 19, 343, 1);
  }
</script></body></html>`;

const oursPage = (kind, count) => {
  const attribute = kind === 'src' ? 'src="/samples/sample.sgf"' : `data="${dataAttribute}"`;
  const viewers = Array.from({ length: count }, () => `<dolmira-viewer ${attribute} style="${boardStyle}"></dolmira-viewer>`);
  return viewerPage(viewers.join('\n'), { glyphs: 'browser' });
};

// goban's canvas renderer with the record and the last move shown, as the viewer shows a record.
const gobanPage = (count) => `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>goban</title>
<link rel="icon" href="data:,">
<script src="/bench/goban.min.js"></script></head><body style="margin:0">
${Array.from({ length: count }, () => '<div class="board" style="width:400px;height:400px"></div>').join('\n')}
<script>
  const record = ${JSON.stringify(sgf)};
  goban.setGobanCallbacks({ getCDNReleaseBase: () => '', getSoundEnabled: () => false });
  window.gobans = [...document.querySelectorAll('.board')].map((board_div) => {
    const board = new goban.GobanCanvas({
      board_div, original_sgf: record, interactive: false, mode: 'analyze', square_size: 19,
      width: 19, height: 19, draw_top_labels: true, draw_left_labels: true,
      draw_bottom_labels: true, draw_right_labels: true, dont_show_messages: true,
    });
    board.engine.jumpToLastOfficialMove();
    board.redraw(true);
    return board;
  });
</script></body></html>`;

// ---- One load ----

async function readTrace(client) {
  const done = new Promise((resolve) => client.once('Tracing.tracingComplete', resolve));
  await client.send('Tracing.end');
  const { stream } = await done;
  let text = '';
  for (;;) {
    const chunk = await client.send('IO.read', { handle: stream });
    text += chunk.base64Encoded ? Buffer.from(chunk.data, 'base64').toString() : chunk.data;
    if (chunk.eof) break;
  }
  await client.send('IO.close', { handle: stream });
  const parsed = JSON.parse(text);
  return Array.isArray(parsed) ? parsed : parsed.traceEvents;
}

// The top-level tasks of the main thread of the renderer that made the marks, as
// { start, end, cpu } in trace microseconds, and where navigation started.
function mainThreadTasks(events) {
  const mark = events.find((event) => event.name === 'bench-board-changed');
  if (!mark) throw new Error('the trace holds no mark of the probe');
  const { pid, tid } = mark;
  const tasks = events
    .filter((event) => event.pid === pid && event.tid === tid && event.ph === 'X'
      && event.cat.split(',').includes('toplevel'))
    .map((event) => ({ start: event.ts, end: event.ts + event.dur, cpu: event.tdur ?? event.dur }))
    .sort((a, b) => a.start - b.start);
  const outer = [];
  for (const task of tasks) {
    if (outer.length && task.start < outer[outer.length - 1].end) continue;
    outer.push(task);
  }
  return { tasks: outer, marks: events.filter((event) => event.name === 'bench-board-changed' && event.pid === pid), pid };
}

// Loads `url` in a fresh context and waits until the board's pixels have stayed the same for
// STABLE_MS after `settled` (a page function) is true. Returns the first painted board, the CPU
// before it, the longest task, and the page (open, for `inspect`).
async function load(browser, url, { settled = '() => true', scrolled = settled, inspect } = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    await context.addInitScript({ content: probe });
    const page = await context.newPage();
    const client = await context.newCDPSession(page);
    await client.send('Tracing.start', {
      transferMode: 'ReturnAsStream',
      traceConfig: { includedCategories: ['toplevel', 'blink.user_timing', 'disabled-by-default-devtools.timeline'], enableSampling: false },
    });
    await page.goto(url);
    await page.waitForFunction(settled, null, { timeout: TIMEOUT_MS });
    if (scrolled !== settled) {
      await page.evaluate(async () => {
        const step = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        while (window.scrollY + innerHeight < document.documentElement.scrollHeight) {
          window.scrollBy(0, innerHeight / 2);
          await step();
        }
      });
      await page.waitForFunction(scrolled, null, { timeout: TIMEOUT_MS });
    }
    await page.waitForFunction(
      (stable) => window.benchProbe.last !== null && performance.now() - window.benchProbe.lastChange > stable,
      STABLE_MS, { timeout: TIMEOUT_MS, polling: 100 });
    const seen = await page.evaluate(() => ({ ...window.benchProbe, now: performance.now() }));
    const { tasks, marks, pid } = mainThreadTasks(await readTrace(client));
    const extra = inspect ? await inspect(page, client, pid) : null;
    // The trace's time of the page's time origin, from the first mark and its page time.
    const lastMark = marks[marks.length - 1].ts;
    const origin = lastMark - seen.lastChange * 1000;
    // Every task up to the one that ran the frame, that one included; the probe's work is
    // taken off.
    const before = tasks.filter((task) => task.start >= origin && task.start <= lastMark);
    const cpu = before.reduce((sum, task) => sum + task.cpu, 0) / 1000;
    const longest = Math.max(0, ...tasks.filter((task) => task.start >= origin).map((task) => (task.end - task.start) / 1000));
    return { paint: seen.lastChange, cpu: cpu - seen.costAtChange, longest, extra };
  } finally {
    await context.close();
  }
}

// The JavaScript heap after a collection, the memory the core allocated (0 without a core), and
// the renderer process's private memory (everything the page holds: heap, core, canvases, DOM).
async function memory(page, client, pid) {
  await client.send('HeapProfiler.enable');
  await client.send('HeapProfiler.collectGarbage');
  const { usedSize } = await client.send('Runtime.getHeapUsage');
  const core = await page.evaluate(() => {
    const element = customElements.get('dolmira-viewer');
    // A core without the count of its memory in use counts all of it.
    return element ? { used: element.coreUsedBytes ?? element.coreMemoryBytes, size: element.coreMemoryBytes } : { used: 0, size: 0 };
  });
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const kb = (field) => Number((rollup.match(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm')) || [0, 0])[1]);
  return { heap: usedSize, core: core.used, coreSize: core.size, process: (kb('Private_Clean') + kb('Private_Dirty')) * 1024 };
}

const server = await startServer();
server.setPage('/bench/goban.min.js', gobanScript, { type: 'text/javascript' });
server.setPage('/bench/trivial.html', trivialPage);
const kinds = {
  'trivial page': { url: 'bench/trivial.html' },
  'ours (src)': { url: 'bench/ours-src.html', page: oursPage('src', 1), settled: oursReady },
  'ours (data)': { url: 'bench/ours-data.html', page: oursPage('data', 1), settled: oursReady },
  goban: { url: 'bench/goban.html', page: gobanPage(1), settled: '() => window.gobans' },
};
function oursReady() {
  return Promise.all([...document.querySelectorAll('dolmira-viewer')].map((viewer) => viewer.ready)).then(() => true);
}
for (const kind of Object.values(kinds)) if (kind.page) server.setPage(`/${kind.url}`, kind.page);
server.setPage('/bench/ours-1.html', oursPage('src', 1));
server.setPage('/bench/ours-10.html', oursPage('src', 10));
server.setPage('/bench/goban-1.html', gobanPage(1));
server.setPage('/bench/goban-10.html', gobanPage(10));

const browser = await launchBrowser();
try {
  const results = Object.fromEntries(Object.keys(kinds).map((name) => [name, []]));
  for (let i = 0; i < runs; ++i) {
    for (const [name, kind] of Object.entries(kinds)) {
      results[name].push(await load(browser, server.url + kind.url, { settled: kind.settled }));
    }
  }
  // The ten viewers are counted by their ready events: reading `ready` would build them all.
  const ten = {};
  for (const [name, prefix, settled, scrolled] of [
    ['ours (src)', 'ours', '() => window.benchProbe.ready > 0', '() => window.benchProbe.ready === 10'],
    ['goban', 'goban', '() => window.gobans', '() => window.gobans']]) {
    const one = await load(browser, `${server.url}bench/${prefix}-1.html`, { settled, inspect: memory });
    const many = await load(browser, `${server.url}bench/${prefix}-10.html`, { settled, scrolled: `(${scrolled})`, inspect: memory });
    const total = (m) => m.heap + m.core;
    ten[name] = {
      perViewer: (total(many.extra) - total(one.extra)) / 9,
      perProcess: (many.extra.process - one.extra.process) / 9,
      one: one.extra, many: many.extra, longest: many.longest,
    };
  }

  const columns = Object.keys(kinds);
  const row = (label, cell) => console.log(`| ${label} | ${columns.map(cell).join(' | ')} |`);
  console.log(`Start-up in headless Chromium, ${runs} fresh-context loads each, interleaved`);
  console.log(`| | ${columns.join(' | ')} |`);
  console.log(`|---|${columns.map(() => '---').join('|')}|`);
  row('first painted board, median', (name) => ms(median(results[name].map((r) => r.paint))));
  row('main-thread CPU before it, median', (name) => ms(median(results[name].map((r) => r.cpu))));
  row('ten boards on one page: memory per board', (name) => (ten[name] ? mb(ten[name].perViewer) : ''));
  row('(renderer process, private)', (name) => (ten[name] ? mb(ten[name].perProcess) : ''));
  row('ten boards on one page: longest task', (name) => (ten[name] ? ms(ten[name].longest) : ''));
  console.log('');
  for (const name of columns) {
    const paints = results[name].map((r) => r.paint);
    console.log(`${name}: first painted board ${ms(Math.min(...paints))} to ${ms(Math.max(...paints))}; ` +
      `longest task of one board, median ${ms(median(results[name].map((r) => r.longest)))}`);
  }
  for (const [name, figures] of Object.entries(ten)) {
    const line = (m) => `heap ${mb(m.heap)}, core allocated ${mb(m.core)} of ${mb(m.coreSize)}, process ${mb(m.process)}`;
    console.log(`${name}: one board: ${line(figures.one)}; ten boards: ${line(figures.many)}`);
  }
} finally {
  await browser.close();
  await server.close();
}
