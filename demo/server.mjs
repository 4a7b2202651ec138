// The demo's static server on 127.0.0.1: the demo page at /, the bundle under /dolmira-web/ and
// the sample records under /samples/. The demo's pages name the bundle with its version, a hash
// of its files (dolmira.js?v=HASH), and the bundle asked for by that version may be kept by the
// browser for a year: a repeat visit loads it from the cache, a new build is a new address. The browser tests and the benchmark start it on a free
// port and add pages of their own; run as a program it serves the demo until stopped:
//
//   node demo/server.mjs [PORT]     (or DOLMIRA_PORT=PORT; 8080, or the next free port, if unset)
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const projectRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const bundleDir = path.join(projectRoot, 'build/web/dolmira-web');

// URL prefix -> folder; the longest matching prefix wins.
const mounts = [
  ['/dolmira-web/', bundleDir],
  ['/samples/', path.join(projectRoot, 'samples')],
  ['/', path.join(projectRoot, 'demo')],
];

// HTML goes out without a charset, so that a page's own meta element decides it.
const contentTypes = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
  '.css': 'text/css',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.map': 'application/json',
};

const BUNDLE_FILES = ['dolmira.js', 'dolmira-core.mjs', 'dolmira-core.wasm'];
const KEEP_A_YEAR = 'public, max-age=31536000, immutable';
let versionOf = { stamp: '', version: null };

// The bundle's version: the first 16 hex digits of the SHA-256 of its files, worked out again
// when one of them changed; null while the bundle is not built.
export async function bundleVersion() {
  let stats;
  try {
    stats = await Promise.all(BUNDLE_FILES.map((name) => fs.stat(path.join(bundleDir, name))));
  } catch {
    return null;
  }
  const stamp = stats.map((stat) => `${stat.size}:${stat.mtimeMs}`).join(',');
  if (stamp !== versionOf.stamp) {
    const hash = crypto.createHash('sha256');
    for (const name of BUNDLE_FILES) hash.update(await fs.readFile(path.join(bundleDir, name)));
    versionOf = { stamp, version: hash.digest('hex').slice(0, 16) };
  }
  return versionOf.version;
}

// A demo page with the bundle's script named by its version. Bytes stay as they are (a page may
// be in EUC-KR).
function versionedPage(body, version) {
  return Buffer.from(
    body.toString('latin1').replace(/(src=["'](?:\.\/)?dolmira-web\/dolmira\.js)(["'])/g, `$1?v=${version}$2`),
    'latin1',
  );
}

export function contentType(fileName) {
  return contentTypes[path.extname(fileName).toLowerCase()] ?? 'application/octet-stream';
}

// The file a URL path names inside its mount, or null when it would leave the mount.
function resolveFile(urlPath) {
  const [prefix, dir] = mounts.find(([p]) => urlPath.startsWith(p));
  let relative = urlPath.slice(prefix.length);
  if (relative === '' || relative.endsWith('/')) relative += 'index.html';
  const file = path.resolve(dir, relative);
  return file.startsWith(dir + path.sep) ? file : null;
}

// The file a URL path names, as { body, type, headers }: the bundle asked for by its version
// may be kept, a demo page names the bundle by its version; null when there is none.
async function readServed(urlPath, query) {
  const file = resolveFile(urlPath);
  if (!file) return null;
  try {
    const served = { body: await fs.readFile(file), type: contentType(file) };
    const inBundle = path.dirname(file) === bundleDir && BUNDLE_FILES.includes(path.basename(file));
    const demoPage = path.dirname(file) === path.join(projectRoot, 'demo') && served.type === 'text/html';
    if (inBundle || demoPage) {
      const version = await bundleVersion();
      if (inBundle && version && query.get('v') === version) served.headers = { 'Cache-Control': KEEP_A_YEAR };
      if (demoPage && version) served.body = versionedPage(served.body, version);
    }
    return served;
  } catch (error) {
    if (error.code === 'ENOENT' || error.code === 'EISDIR' || error.code === 'ENOTDIR') return null;
    throw error;
  }
}

// Starts the server. `pages` maps URL paths to { body, type?, status?, headers? } served before
// the files, or to { respond(request, response) } answering by itself; more can be added with
// setPage. Resolves to { url, port, setPage, close }.
export async function startServer({ port = 0, pages = {} } = {}) {
  const extra = new Map(Object.entries(pages));
  const server = http.createServer(async (request, response) => {
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
      }
      let urlPath;
      let query;
      try {
        const url = new URL(request.url, 'http://localhost');
        urlPath = decodeURIComponent(url.pathname);
        query = url.searchParams;
      } catch {
        response.writeHead(400).end();
        return;
      }
      const page = extra.get(urlPath);
      if (page?.respond) {
        await page.respond(request, response);
        return;
      }
      const served = page
        ? { body: page.body, type: page.type ?? contentType(urlPath), status: page.status, headers: page.headers }
        : await readServed(urlPath, query);
      if (!served) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      response.writeHead(served.status ?? 200, {
        'Content-Type': served.type,
        'Cache-Control': 'no-store',
        ...served.headers,
      });
      response.end(request.method === 'HEAD' ? undefined : served.body);
    } catch (error) {
      // A failure after the headers went out can only cut the response short.
      if (response.headersSent) response.destroy();
      else response.writeHead(500, { 'Content-Type': 'text/plain' }).end(String(error));
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  const actualPort = server.address().port;
  return {
    url: `http://127.0.0.1:${actualPort}/`,
    port: actualPort,
    setPage(urlPath, body, options = {}) {
      extra.set(urlPath, { body, ...options });
    },
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

// The port asked for on the command line or in DOLMIRA_PORT; null when neither sets one.
function requestedPort() {
  const text = process.argv[2] ?? process.env.DOLMIRA_PORT;
  if (text === undefined || text === '') return null;
  const port = Number(text);
  if (!Number.isInteger(port) || port < 1 || port > 65535) {
    throw new Error(`not a port number: ${text}`);
  }
  return port;
}

// 8080, or the next free port up to 8099 when it is taken; a port that was asked for is used
// or fails.
async function serveDemo() {
  const asked = requestedPort();
  const candidates = asked ? [asked] : Array.from({ length: 20 }, (_, i) => 8080 + i);
  for (const port of candidates) {
    try {
      const server = await startServer({ port });
      try {
        await fs.access(path.join(bundleDir, 'dolmira.js'));
      } catch {
        console.warn(`The bundle is missing from ${bundleDir}: build the web preset first.`);
      }
      console.log(`Dolmira demo: ${server.url}  (Ctrl+C stops it)`);
      const stop = () => server.close().then(() => process.exit(0));
      process.on('SIGINT', stop);
      process.on('SIGTERM', stop);
      return;
    } catch (error) {
      if (error.code !== 'EADDRINUSE' || asked) throw error;
    }
  }
  throw new Error('ports 8080 to 8099 are all taken: give a port');
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  serveDemo().catch((error) => {
    console.error(`demo server: ${error.message}`);
    process.exit(1);
  });
}
