// Old pages for the browser tests: pages written as in the 2000s (EUC-KR or UTF-8, no doctype,
// an OBJECT with PARAMs), EUC-KR bytes made from text, and a server that sends a page slowly.
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { bundleDir, contentType } from '../../demo/server.mjs';

export const fixturesDir = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures/old_pages');
export const classId = 'E42C1378-6B17-4849-B89C-DB698F535013';

// The one line an old page gains.
export const scriptTag = '<SCRIPT src="/dolmira-web/dolmira.js" charset="utf-8" data-glyphs="builtin"></SCRIPT>';

// An old page: its charset in a META element (none for `charset` null), no doctype unless
// `doctype`, the script tag (unless `script` says otherwise) before `head`, then `body`.
export function oldPage(body, { charset = 'euc-kr', head = '', doctype = '', script = scriptTag } = {}) {
  const meta = charset ? `<META http-equiv="Content-Type" content="text/html; charset=${charset}">\n` : '';
  return `${doctype}<HTML>
<HEAD>${meta}<TITLE>old page</TITLE>
<LINK rel="icon" href="data:,">
${script}
${head}</HEAD>
<BODY bgcolor="#FFFFFF">
${body}
</BODY>
</HTML>
`;
}

// An OBJECT element as the control's pages wrote it; `params` is a list of [name, value].
export function objectTag(params, { id = 'TABLE', width = 348, height = 303, classid = `clsid:${classId}`, extra = '' } = {}) {
  const lines = params.map(([name, value]) => `  <PARAM NAME="${name}" VALUE="${escapeValue(value)}">`);
  const classAttribute = classid === null ? '' : ` CLASSID="${classid}"`;
  return `<OBJECT ID="${id}" WIDTH=${width} HEIGHT=${height}${classAttribute}${extra}
  CODEBASE="cab/Dolmira.cab#version=1,1,0,8">
${lines.join('\n')}
</OBJECT>`;
}

function escapeValue(value) {
  return value.replaceAll('&', '&amp;').replaceAll('"', '&quot;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
}

let eucKrTable = null;

// `text` as EUC-KR bytes. The table comes from the decoder's two-byte codes (KS X 1001, which
// holds every character the test pages use); a character outside it is an error.
export function eucKr(text) {
  if (!eucKrTable) {
    eucKrTable = new Map();
    const decoder = new TextDecoder('euc-kr', { fatal: false });
    for (let lead = 0xa1; lead <= 0xfe; lead++) {
      for (let trail = 0xa1; trail <= 0xfe; trail++) {
        const character = decoder.decode(Uint8Array.of(lead, trail));
        if (character.length === 1 && character !== '\ufffd') eucKrTable.set(character, [lead, trail]);
      }
    }
  }
  const bytes = [];
  for (const character of text) {
    const code = character.codePointAt(0);
    if (code < 0x80) bytes.push(code);
    else if (eucKrTable.has(character)) bytes.push(...eucKrTable.get(character));
    else throw new Error(`not in EUC-KR: ${character}`);
  }
  return Buffer.from(bytes);
}

// Serves `html` at `urlPath` of the test server, as EUC-KR bytes when `encoding` says so, and
// without a charset in its Content-Type.
export function servePage(env, urlPath, html, encoding = 'utf-8') {
  const body = encoding === 'euc-kr' ? eucKr(html) : Buffer.from(html, 'utf8');
  env.server.setPage(urlPath, body, { type: 'text/html' });
  return urlPath;
}

// A server that sends one page in two chunks, cut where `splitAt` begins, and serves the bundle
// beside it. The second chunk follows `pause` milliseconds after the first one and after the
// bundle's script went out, so that the parser, which waits for that script, really stops at
// the cut.
export async function startSlowServer(html, splitAt, pause = 300) {
  const cut = html.indexOf(splitAt);
  if (cut < 0) throw new Error(`the page does not hold ${splitAt}`);
  let scriptSent;
  const scriptServed = new Promise((resolve) => { scriptSent = resolve; });
  const later = () => new Promise((resolve) => setTimeout(resolve, pause));
  const server = http.createServer(async (request, response) => {
    const urlPath = new URL(request.url, 'http://localhost').pathname;
    if (urlPath === '/slow.html') {
      response.writeHead(200, { 'Content-Type': 'text/html', 'Cache-Control': 'no-store' });
      response.write(html.slice(0, cut));
      await Promise.all([later(), scriptServed.then(later)]);
      response.end(html.slice(cut));
      return;
    }
    if (!urlPath.startsWith('/dolmira-web/')) {
      response.writeHead(404).end();
      return;
    }
    const file = path.join(bundleDir, path.basename(urlPath));
    try {
      const body = await fs.readFile(file);
      response.writeHead(200, { 'Content-Type': contentType(file) }).end(body);
      if (urlPath.endsWith('/dolmira.js')) scriptSent();
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/slow.html`,
    close: () => {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
