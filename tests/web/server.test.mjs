// The static server the browser tests, the benchmark and the demo run on.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { bundleVersion, projectRoot, startServer } from '../../demo/server.mjs';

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

test('demo pages name the bundle by its version, which the browser may keep for a year', async () => {
  const version = await bundleVersion();
  assert.match(version, /^[0-9a-f]{16}$/);
  assert.match(await (await get('/')).text(), new RegExp(`<script src="dolmira-web/dolmira\\.js\\?v=${version}">`));
  // The EUC-KR page keeps its bytes but for the version.
  const oldPage = fs.readFileSync(path.join(projectRoot, 'demo/old-page.html'));
  const served = Buffer.from(await (await get('/old-page.html')).arrayBuffer());
  assert.deepEqual(served, Buffer.from(oldPage.toString('latin1').replace('dolmira-web/dolmira.js', `dolmira-web/dolmira.js?v=${version}`), 'latin1'));
  for (const [address, cache] of [
    [`/dolmira-web/dolmira.js?v=${version}`, 'public, max-age=31536000, immutable'],
    [`/dolmira-web/dolmira-core.wasm?v=${version}`, 'public, max-age=31536000, immutable'],
    ['/dolmira-web/dolmira.js', 'no-store'],
    ['/dolmira-web/dolmira.js?v=0123456789abcdef', 'no-store'],
    [`/dolmira-web/package.json?v=${version}`, 'no-store'],
    [`/samples/sample.sgf?v=${version}`, 'no-store'],
  ]) {
    const response = await get(address);
    assert.equal(response.status, 200, address);
    assert.equal(response.headers.get('cache-control'), cache, address);
  }
});
