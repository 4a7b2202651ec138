// The browser side of the web tests: one static server and one Chromium per test file, a fresh
// browser context per test, and a console that must stay clean: an error, a warning or an
// uncaught exception on a page fails the test that opened it.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { startServer } from '../../../demo/server.mjs';
import { decodePng } from './png.mjs';

export const chromiumPath = process.env.DOLMIRA_CHROMIUM ?? '/usr/bin/chromium';
export const chromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath, args: chromiumArgs });
}

// The HTML of a test page: the bundle's script in the head (with the built-in glyphs unless
// `glyphs` is 'browser'), then `body`.
export function viewerPage(body, { glyphs = 'builtin', head = '', lang = 'en' } = {}) {
  const glyphAttribute = glyphs === 'builtin' ? ' data-glyphs="builtin"' : '';
  return `<!doctype html>
<html lang="${lang}"><head><meta charset="utf-8"><title>test</title>
<link rel="icon" href="data:,">
<script src="/dolmira-web/dolmira.js"${glyphAttribute}></script>
${head}</head>
<body style="margin:0">${body}</body></html>`;
}

// Starts the server and the browser before the file's tests and stops them after. The object
// returned gets `server` and `browser`, and `open` (see openPage).
export function useBrowser() {
  const env = {};
  before(async () => {
    env.server = await startServer();
    env.browser = await launchBrowser();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.close();
  });
  env.open = (t, body, options) => openPage(env, t, body, options);
  return env;
}

let pageNumber = 0;

// Opens `body` (wrapped by viewerPage, unless `url` names a served page instead) in a new
// context with the given device pixel ratio, and waits until every viewer on it is ready.
// Console messages matching one of `allowConsole` are expected and do not fail the test.
export async function openPage(env, t, body, options = {}) {
  const { dpr = 1, width = 900, height = 700, locale = 'en-US', url, allowConsole = [] } = options;
  const context = await env.browser.newContext({
    deviceScaleFactor: dpr,
    viewport: { width, height },
    locale,
    permissions: options.permissions ?? [],
  });
  const page = await context.newPage();
  const problems = [];
  const note = (text) => {
    if (!allowConsole.some((pattern) => pattern.test(text))) problems.push(text);
  };
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      note(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => note(`uncaught: ${error.message}`));
  t.after(async () => {
    await context.close();
    assert.deepEqual(problems, [], 'the page wrote errors or warnings to its console');
  });
  let address = url && new URL(url, env.server.url).href;
  if (!address) {
    const path = `/test/page-${++pageNumber}.html`;
    env.server.setPage(path, viewerPage(body, options));
    address = new URL(path, env.server.url).href;
  }
  await page.goto(address);
  if (options.waitReady !== false) await allReady(page);
  return page;
}

// Waits for the `ready` promise of every viewer on the page.
export function allReady(page) {
  return page.evaluate(() =>
    Promise.all([...document.querySelectorAll('dolmira-viewer')].map((viewer) => viewer.ready)),
  );
}

// The pixels of a viewer's main board canvas (or of the canvas `canvasSelector` picks inside
// its shadow root) as { width, height, rgba }.
export async function canvasPicture(page, viewerSelector, canvasSelector = 'canvas[part="board"]') {
  const dataUrl = await page.evaluate(
    ([viewer, canvas]) =>
      document.querySelector(viewer).shadowRoot.querySelector(canvas).toDataURL('image/png'),
    [viewerSelector, canvasSelector],
  );
  return decodePng(Buffer.from(dataUrl.slice(dataUrl.indexOf(',') + 1), 'base64'));
}

// Starts logging the control's events of a viewer on the element itself; eventLog reads them.
export const controlEvents = [
  'OnActivate',
  'OnClick',
  'OnCreate',
  'OnDblClick',
  'OnDestroy',
  'OnDeactivate',
  'OnKeyPress',
  'OnPaint',
  'OnClickStone',
];

export function logEvents(page, viewerSelector, names = controlEvents) {
  return page.evaluate(
    ([selector, eventNames]) => {
      const viewer = document.querySelector(selector);
      viewer.testLog = [];
      for (const name of eventNames) {
        viewer.addEventListener(name, (event) => {
          const { posX, posY, stoneType, stoneChar, Key, dispid } = event;
          viewer.testLog.push({ name, dispid, posX, posY, stoneType, stoneChar, Key });
        });
      }
    },
    [viewerSelector, names],
  );
}

// The events logged since logEvents, those named in `names` only when given.
export async function eventLog(page, viewerSelector, names) {
  const log = await page.evaluate((selector) => document.querySelector(selector).testLog, viewerSelector);
  return names ? log.filter((entry) => names.includes(entry.name)) : log;
}

// Sets a property of a viewer from the page; resolves to the error message when it throws.
export function setProperty(page, viewerSelector, name, value) {
  return page.evaluate(
    ([selector, property, text]) => {
      try {
        document.querySelector(selector)[property] = text;
        return null;
      } catch (error) {
        return `${error.constructor.name}: ${error.message}`;
      }
    },
    [viewerSelector, name, value],
  );
}

export function getProperty(page, viewerSelector, name) {
  return page.evaluate(
    ([selector, property]) => document.querySelector(selector)[property],
    [viewerSelector, name],
  );
}

// The accessible name of a viewer's main board: the move shown, its colour and point, and the
// captures.
export function boardLabel(page, viewerSelector) {
  return page.evaluate((selector) => {
    const canvas = document.querySelector(selector).shadowRoot.querySelector('canvas[part="board"]');
    return canvas.getAttribute('aria-label');
  }, viewerSelector);
}

// The page point of the centre of board cell (column, row) on a 19 x 19 viewer board laid out
// from its left and bottom edges, without the ruler, whose canvas is 362 pixels high: cells of
// 19 pixels, the grid starting one pixel below the canvas's top.
export async function cellPoint(page, viewerSelector, column, row, canvasSelector = 'canvas[part="board"]') {
  const box = await page.locator(`${viewerSelector} ${canvasSelector}`).first().boundingBox();
  const height = await page.evaluate(
    ([viewer, canvas]) => document.querySelector(viewer).shadowRoot.querySelector(canvas).height,
    [viewerSelector, canvasSelector],
  );
  const cell = Math.floor(height / 19);
  const top = height - 19 * cell;
  const scale = box.height / height;
  return {
    x: box.x + ((column - 1) * cell + cell / 2) * scale,
    y: box.y + (top + (row - 1) * cell + cell / 2) * scale,
  };
}
