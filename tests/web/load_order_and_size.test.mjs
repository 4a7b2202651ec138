// Loading files over the network: a body above the readers' 64 MB limit is refused while it
// downloads (by its Content-Length, or by counting a body sent without one) and its download
// stops; values of `src` are shown in the order they were set, however late an earlier file
// arrives.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardLabel, useBrowser } from './harness/browser.mjs';
import { sampleOpening } from './harness/records.mjs';

const env = useBrowser();
const limit = 64 * 2 ** 20;

// A route that sends a record file of `total` bytes (spaces after a record text) slowly, in
// pieces of 1 MB, announcing its length or not. `sent()` tells how many bytes went out before
// the client closed the connection, `closed` resolves when it did.
function hugeFile(total, { announce }) {
  const state = { bytes: 0 };
  state.closed = new Promise((resolve) => { state.close = resolve; });
  const piece = Buffer.alloc(2 ** 20, 0x20);
  const respond = async (request, response) => {
    response.writeHead(200, {
      'Content-Type': 'application/octet-stream',
      ...(announce ? { 'Content-Length': String(total) } : {}),
    });
    response.on('close', () => state.close());
    let open = true;
    response.on('close', () => { open = false; });
    response.write(sampleOpening(10));
    while (open && state.bytes < total) {
      if (!response.write(piece)) {
        await new Promise((resolve) => {
          response.once('drain', resolve);
          response.once('close', resolve);
        });
      }
      state.bytes += piece.length;
    }
    response.end();
  };
  return { respond, state };
}

function loadFile(page, name) {
  return page.evaluate(
    (fileName) => document.querySelector('#v').LoadFile(fileName).then(() => null, (error) => error.message),
    name,
  );
}

const viewer = '<dolmira-viewer id="v" style="width:600px;height:400px"></dolmira-viewer>';

test('a body above 64 MB is refused as it downloads, with the readers\' message, and its download stops', async (t) => {
  const page = await env.open(t, viewer);
  await page.evaluate((record) => { document.querySelector('#v').DATA = record; }, sampleOpening(30));
  const cases = [
    ['announced.bdw', 100 * 2 ** 20, true, `"announced.bdw" holds ${100 * 2 ** 20} bytes; files above 64 MB are not read`],
    ['streamed.bdw', 1024 * 2 ** 20, false, `"streamed.bdw" holds more than ${limit} bytes; files above 64 MB are not read`],
  ];
  for (const [name, total, announce, message] of cases) {
    const file = hugeFile(total, { announce });
    env.server.setPage(`/test/${name}`, null, { respond: file.respond });
    assert.equal(await loadFile(page, `/test/${name}`), message, name);
    await file.state.closed;
    assert.ok(file.state.bytes < 2 * limit, `${name}: ${file.state.bytes} bytes sent`);
    assert.match(await boardLabel(page, '#v'), /^Move 30 of 30/, name);
  }
  // A body that comes without its length in many pieces is read whole.
  const pieces = hugeFile(3 * 2 ** 20, { announce: false });
  env.server.setPage('/test/pieces.bdw', null, { respond: pieces.respond });
  assert.equal(await loadFile(page, '/test/pieces.bdw'), null);
  assert.match(await boardLabel(page, '#v'), /^Move 10 of 10/);
});

test('a later src wins over an earlier one whose file arrives later', async (t) => {
  // The slow file is answered 700 ms after it was asked for.
  const slow = { asked: 0, answered: 0 };
  env.server.setPage('/test/slow.bdw', null, {
    respond: async (request, response) => {
      slow.asked += 1;
      await new Promise((resolve) => setTimeout(resolve, 700));
      response.writeHead(200, { 'Content-Type': 'application/octet-stream' });
      response.end(sampleOpening(20));
      slow.answered += 1;
    },
  });
  env.server.setPage('/test/fast.bdw', sampleOpening(40), { type: 'application/octet-stream' });
  // Waits until `done()` holds; a wait of more than 10 s fails the test rather than hang it.
  const until = async (done, what) => {
    const end = Date.now() + 10000;
    while (!done()) {
      assert.ok(Date.now() < end, `still waiting for ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  };
  const settle = () => until(() => slow.answered === slow.asked, 'the slow file\'s answers');
  // The attribute the page was written with, changed while its file is on the way: the viewer
  // is ready with the later file.
  const page = await env.open(
    t,
    `<dolmira-viewer id="v" src="/test/slow.bdw" style="width:600px;height:400px"></dolmira-viewer>
     <script>
       document.getElementById('v').addEventListener('error', (event) => { document.body.dataset.failure = event.message; });
     </script>`,
    { waitReady: false },
  );
  await until(() => slow.asked === 1, 'the slow file to be asked for');
  await page.evaluate(() => {
    const viewer = document.getElementById('v');
    viewer.setAttribute('src', '/test/fast.bdw');
    return viewer.ready;
  });
  assert.match(await boardLabel(page, '#v'), /^Move 40 of 40/);
  await settle();
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  assert.match(await boardLabel(page, '#v'), /^Move 40 of 40/);
  // Set while the viewer runs: slow first, another right after. The slow file's request may be
  // stopped before the server sees it; either way, once the slow answer's time has passed, the
  // later value is shown.
  await page.evaluate(() => {
    const viewer = document.getElementById('v');
    viewer.setAttribute('src', '/test/slow.bdw');
    viewer.setAttribute('src', '/samples/sample.bdw');
    return viewer.ready;
  });
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1000)));
  await settle();
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  assert.match(await boardLabel(page, '#v'), /^Move 250 of 250/);
  assert.equal(await page.evaluate(() => document.body.dataset.failure), undefined);
});
