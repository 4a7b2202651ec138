// The static server the browser tests, the benchmark and the demo run on.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startServer } from '../../demo/server.mjs';

let server;
before(async () => {
  server = await startServer({ pages: { '/test/page.html': { body: '<p>page</p>' } } });
});
after(() => server.close());

const get = (path) => fetch(new URL(path, server.url));

test('files go out with the types a browser needs, HTML without a charset', async () => {
  for (const [path, type] of [
    ['/', 'text/html'],
    ['/server.mjs', 'text/javascript'],
    ['/samples/sample.sgf', 'application/octet-stream'],
    ['/test/page.html', 'text/html'],
  ]) {
    const response = await get(path);
    assert.equal(response.status, 200, path);
    assert.equal(response.headers.get('content-type'), type, path);
  }
  assert.equal(await (await get('/test/page.html')).text(), '<p>page</p>');
});

test('nothing outside the served folders can be reached', async () => {
  for (const path of ['/samples/../package.json', '/%2e%2e/package.json', '/samples/%2e%2e%2fREADME.md']) {
    const response = await get(path);
    assert.notEqual(response.status, 200, path);
  }
  assert.equal((await get('/samples/none.sgf')).status, 404);
  assert.equal((await get('/samples/')).status, 404);
  assert.equal((await fetch(new URL('/samples/sample.sgf', server.url), { method: 'POST' })).status, 405);
});
