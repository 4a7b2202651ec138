// Old pages: an OBJECT element written for the control (PARAM elements DATA, INFO and OPTIONS,
// scripts that reach it by its id and handlers bound with <script for event>) becomes a
// <dolmira-viewer> where it stands, once the parser has closed it, and the page's scripts find
// it and hear its events the ways those pages were written for.
import { CLASS_ID, EVENTS, MEMBERS } from '@generated/control_interface.js';
import { noteScriptContent, noteScriptsBefore, pageRunsInline, writtenInPage } from './handler_trust.js';
import { OWN_SCRIPT } from './own_script.js';

// The control's events with the names of their arguments, in the order a handler receives them.
const OLD_EVENTS = Object.fromEntries(
  EVENTS.map((event) => [event.name, event.params.map((param) => param.name)]));
// What an OBJECT hands its viewer: these attributes, and the persistent members from its PARAMs.
const KEPT_ATTRIBUTES = ['id', 'name', 'class', 'title'];
const SIZE_ATTRIBUTES = ['width', 'height'];
const PERSISTENT = MEMBERS.filter((member) => member.persistent).map((member) => member.name);
const WRITABLE = MEMBERS.filter((member) => member.put).map((member) => member.name);
const READABLE = MEMBERS.filter((member) => member.get).map((member) => member.name);

const classIdPattern = /^\s*\{?([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\}?\s*$/i;
const ourClassIds = new Set([CLASS_ID, ...readClassIdList(OWN_SCRIPT && OWN_SCRIPT.dataset.classids)]);
const upgradeByRecord = !(OWN_SCRIPT && OWN_SCRIPT.dataset.upgrade === 'classid');

// A class identifier without "clsid:" and braces, in upper case; null for anything else.
function plainClassId(text) {
  const match = classIdPattern.exec(text);
  return match ? match[1].toUpperCase() : null;
}

// The script tag's data-classids: identifiers separated by commas, with or without "clsid:".
function readClassIdList(list) {
  return String(list ?? '').split(',')
    .map((entry) => plainClassId(entry.trim().replace(/^clsid:/i, '')))
    .filter(Boolean);
}

function hasOurClassId(object) {
  const match = /^\s*clsid:(.*)$/i.exec(object.getAttribute('classid') || '');
  return Boolean(match) && ourClassIds.has(plainClassId(match[1]));
}

// ---- Record texts ----

const NUMBER = /^ *(?:[+-]?\d+|(?:\$|x|0x)[0-9a-f]+)$/i;
// Per record kind: how many fields it needs, and which of its fields must be numbers.
const RECORD_FIELDS = {
  P: { needs: 2, numbers: [1] },
  V: { needs: 4, numbers: [0, 1, 2, 3] },
  S: { needs: 4, numbers: [0, 1, 2, 3] },
  O: { needs: 3, numbers: [1, 2, 3] },
  D: { needs: 3, numbers: [1, 2] },
};

// Whether `text` reads as a record text with nothing skipped or defaulted: at least one record
// before the first empty one, each of a known kind with its numbers in place. (The board's
// reader never fails, so this is what tells a record from any other text.) An O record's
// seconds are the rest of the record.
function readsAsRecordText(text) {
  let count = 0;
  for (const piece of text.replaceAll('\r\n', '').split(';')) {
    const record = piece.trim();
    if (!record) break;
    const match = /^([PVSOD])\d*=(.*)$/s.exec(record);
    if (!match) return false;
    const { needs, numbers } = RECORD_FIELDS[match[1]];
    const fields = match[1] === 'O' ? splitSeconds(match[2]) : match[2].split(',');
    if (fields.length < needs) return false;
    if (numbers.some((i) => i < fields.length && !NUMBER.test(fields[i]))) return false;
    count += 1;
  }
  return count > 0;
}

function splitSeconds(fields) {
  const parts = fields.split(',');
  return parts.length > 4 ? [...parts.slice(0, 3), parts.slice(3).join(',')] : parts;
}

// ---- Finding OBJECTs and handler scripts once the parser has closed them ----

const waiting = new Set();
const upgraded = new WeakMap();

// The parser has closed a node once anything follows it in the document; a node added by
// script is complete at once, and everything is once the document is parsed.
function parserClosed(node) {
  if (document.readyState !== 'loading') return true;
  for (let at = node; at && at !== document; at = at.parentNode) {
    if (at.nextSibling) return true;
  }
  return false;
}

// An element added with its content (by script, or innerHTML) brings OBJECTs and handler
// scripts inside it that no record of their own reports.
function noteAdded(node) {
  if (node.nodeType !== Node.ELEMENT_NODE) return;
  if (isCandidate(node)) waiting.add(node);
  if (!node.firstElementChild) return;
  for (const inner of node.querySelectorAll('object, script[for][event]')) waiting.add(inner);
}

function isCandidate(node) {
  return node.localName === 'object' || (node.localName === 'script' && node.hasAttribute('for')
    && node.hasAttribute('event'));
}

function settleWaiting() {
  for (const node of [...waiting]) {
    if (!node.isConnected) {
      waiting.delete(node);
    } else if (parserClosed(node)) {
      waiting.delete(node);
      if (node.localName === 'object') upgradeObject(node); else bindHandlerScript(node);
    }
  }
}

// Watches the document for OBJECTs of the control and handler scripts, from now on and those
// already in it.
export function watchDocument() {
  const observer = new MutationObserver((records) => {
    for (const record of records) {
      noteScriptContent(record);
      record.addedNodes.forEach(noteAdded);
    }
    settleWaiting();
  });
  observer.observe(document, { childList: true, subtree: true });
  if (document.documentElement) {
    noteScriptsBefore(document.documentElement);
    noteAdded(document.documentElement);
  }
  document.addEventListener('DOMContentLoaded', settleWaiting);
  settleWaiting();
}

// ---- The upgrade ----

// PARAM elements of the OBJECT by name in upper case; the first of a name counts.
function paramsOf(object) {
  const params = new Map();
  for (const child of object.children) {
    if (child.localName !== 'param') continue;
    const name = (child.getAttribute('name') || '').trim().toUpperCase();
    if (name && !params.has(name)) params.set(name, child.getAttribute('value') || '');
  }
  return params;
}

// The page's source had CR LF where the parser left LF; the control removes those pairs, so a
// value broken across lines reads as one line again.
function sourceLineBreaks(value) {
  return value.replace(/\r?\n/g, '\r\n');
}

function upgradeObject(object) {
  if (upgraded.has(object)) return;
  const params = paramsOf(object);
  if (!hasOurClassId(object) && !(upgradeByRecord && params.has('DATA')
    && readsAsRecordText(sourceLineBreaks(params.get('DATA'))))) return;
  const viewer = document.createElement('dolmira-viewer');
  copyAttributes(object, viewer);
  // The property bag's order, whatever the order of the PARAMs; OrderNo and MarkNo are not
  // persistent and are not read.
  for (const name of PERSISTENT) {
    if (params.has(name)) viewer[name] = sourceLineBreaks(params.get(name));
  }
  takeScriptedValues(object, viewer);
  upgraded.set(object, viewer);
  object.replaceWith(viewer);
  forwardMembers(object, viewer);
  exposeByName(viewer);
  listenAsOldPages(viewer);
  for (const script of document.querySelectorAll('script[for][event]')) {
    if (!waiting.has(script)) bindHandlerScript(script);
  }
}

// The OBJECT's width and height go first, as the element reads them; its own style then wins
// over them, as it did over the OBJECT's attributes.
function copyAttributes(object, viewer) {
  for (const name of [...SIZE_ATTRIBUTES, ...KEPT_ATTRIBUTES]) {
    const value = object.getAttribute(name);
    if (value !== null) viewer.setAttribute(name, value);
  }
  const style = object.getAttribute('style');
  if (style) viewer.style.cssText = `${viewer.style.cssText};${style}`;
}

// Members a script wrote to the OBJECT before it was upgraded are written to the viewer after
// the PARAMs, in the order they were written.
function takeScriptedValues(object, viewer) {
  for (const name of Object.keys(object)) {
    if (!WRITABLE.includes(name)) continue;
    const value = object[name];
    delete object[name];
    try {
      viewer[name] = value;
    } catch (error) {
      reportError(error);
    }
  }
}

// A reference to the OBJECT taken before the upgrade reaches the viewer's members.
function forwardMembers(object, viewer) {
  for (const name of new Set([...READABLE, ...WRITABLE])) {
    Object.defineProperty(object, name, {
      configurable: true,
      get: READABLE.includes(name) ? () => viewer[name] : undefined,
      set: (value) => { viewer[name] = value; },
    });
  }
  Object.defineProperty(object, 'LoadFile', { configurable: true, value: (name) => viewer.LoadFile(name) });
  Object.defineProperty(object, 'ready', { configurable: true, get: () => viewer.ready });
}

// document[id] and document[name] found the OBJECT among the document's named elements, which
// hold no custom element; a getter answers for the viewer instead. A name that anything else
// on the page answers to is left to it. A name without an id was a window name as well.
function exposeByName(viewer) {
  const id = viewer.getAttribute('id');
  const name = viewer.getAttribute('name');
  for (const key of new Set([id, name])) exposeOn(document, key);
  if (name && name !== id) exposeOn(window, name);
}

const exposed = new Map([[document, new Set()], [window, new Set()]]);

function exposeOn(target, key) {
  if (!key || exposed.get(target).has(key) || key in target) return;
  exposed.get(target).add(key);
  const selector = viewerSelector(key);
  Object.defineProperty(target, key, {
    configurable: true,
    get: () => document.querySelector(selector) ?? undefined,
  });
}

// The viewers whose id or name is `key`.
function viewerSelector(key) {
  const value = CSS.escape(key);
  return `dolmira-viewer[id="${value}"], dolmira-viewer[name="${value}"]`;
}

// ---- Handlers the old ways ----

const scriptHandlers = new WeakMap();
const boundScripts = new WeakMap();
const notices = new Set();

function notice(message, once) {
  if (once && notices.has(once)) return;
  if (once) notices.add(once);
  console.info(`Dolmira: ${message}`);
}

// Each of the control's events calls, in this order, the handlers of <script for event> bound
// to the viewer and the page's global functions ID_Event (by the viewer's id, then its name).
function listenAsOldPages(viewer) {
  scriptHandlers.set(viewer, new Map());
  for (const [event, params] of Object.entries(OLD_EVENTS)) {
    viewer.addEventListener(event, (domEvent) => {
      const bound = scriptHandlers.get(viewer).get(event) || [];
      const handlers = [...bound, ...globalHandlers(viewer, event)];
      if (handlers.length === 0) return;
      if (event === 'OnKeyPress') allowReturnValue(domEvent);
      const args = params.map((param) => domEvent[param]);
      for (const handler of handlers) {
        let result;
        try {
          result = handler.apply(viewer, args);
        } catch (error) {
          reportError(error);
          continue;
        }
        if (event === 'OnKeyPress') answerKey(domEvent, result);
      }
    });
  }
}

function globalHandlers(viewer, event) {
  const keys = new Set([viewer.getAttribute('id'), viewer.getAttribute('name')]);
  return [...keys].filter(Boolean).map((key) => window[`${key}_${event}`])
    .filter((handler) => typeof handler === 'function');
}

// An old OnKeyPress handler answers with its return value: a number is the key to process
// instead, 0 or false cancels the key, anything else keeps it.
function answerKey(domEvent, result) {
  if (result === false) domEvent.Key = 0;
  else if (typeof result === 'number' && Number.isFinite(result)) domEvent.Key = result;
}

// window.event.returnValue = false cancels the key as well.
function allowReturnValue(domEvent) {
  Object.defineProperty(domEvent, 'returnValue', {
    configurable: true,
    get: () => domEvent.Key !== 0,
    set: (value) => { if (value === false) domEvent.Key = 0; },
  });
}

const IDENTIFIER = /^[A-Za-z_$][\w$]*$/;
const JAVASCRIPT_TYPE = /^(?:(?:text|application)\/(?:x-)?(?:javascript|jscript|ecmascript)(?:\s*;.*)?)?$/i;
const JAVASCRIPT_LANGUAGE = /^(?:(?:java|j|ecma)script[\d.]*)?$/i;

// <script for="ID" event="OnClickStone(x, y, t, c)">: the browser never runs it, so its text
// becomes a function of the parameters the page named, where the page would have run the script
// itself (see handler_trust.js). Only a plain list of names is taken.
// Scripts for anything but an upgraded viewer (for="window", say) are not looked at.
function bindHandlerScript(script) {
  const bound = boundScripts.get(script) || new WeakSet();
  const viewers = [...document.querySelectorAll(viewerSelector(script.htmlFor.trim()))]
    .filter((viewer) => scriptHandlers.has(viewer) && !bound.has(viewer));
  if (viewers.length === 0) return;
  const handler = compileHandler(script);
  if (!handler) return;
  boundScripts.set(script, bound);
  for (const viewer of viewers) {
    const handlers = scriptHandlers.get(viewer);
    bound.add(viewer);
    if (!handlers.has(handler.event)) handlers.set(handler.event, []);
    handlers.get(handler.event).push(handler.run);
  }
}

const compiled = new WeakMap();

function compileHandler(script) {
  if (!compiled.has(script)) compiled.set(script, compileOnce(script));
  return compiled.get(script);
}

function compileOnce(script) {
  const language = script.getAttribute('language') || '';
  const type = script.getAttribute('type') || '';
  if (/vbs/i.test(language) || /vbs/i.test(type)) {
    notice('VBScript event handlers (<script for event language="vbscript">) are skipped.', 'vbscript');
    return null;
  }
  if (!JAVASCRIPT_TYPE.test(type.trim()) || !JAVASCRIPT_LANGUAGE.test(language.trim())) return null;
  const signature = readSignature(script.event);
  if (!signature) {
    notice(`the handler <script for="${script.htmlFor}" event="${script.event}"> is skipped: `
      + 'its event must be one of the control\'s events with a plain list of parameter names.');
    return null;
  }
  if (!writtenInPage(script)) {
    notice('handlers of <script for event> inserted by script are not bound, as the browser runs '
      + 'no script that innerHTML inserts (the script tag\'s data-dynamic-handlers allows them).', 'inserted');
    return null;
  }
  if (!pageRunsInline(script)) {
    notice('handlers of <script for event> are not bound: the page\'s Content Security Policy '
      + 'does not let them run as inline scripts (a handler needs the page\'s nonce).', 'inline');
    return null;
  }
  return compileBody(script, signature);
}

// "OnClickStone(x, y, t, c)", "onclickstone()" or "OnActivate": the control's event (any case)
// and the parameter names; null for anything else.
function readSignature(text) {
  const match = /^\s*([A-Za-z]+)\s*(?:\(([^()]*)\))?\s*$/.exec(text);
  if (!match) return null;
  const event = Object.keys(OLD_EVENTS).find((name) => name.toLowerCase() === match[1].toLowerCase());
  const list = (match[2] ?? '').trim();
  const params = list === '' ? [] : list.split(',').map((param) => param.trim());
  return event && params.every((param) => IDENTIFIER.test(param)) ? { event, params } : null;
}

let compilingBlocked = false;

function compileBody(script, { event, params }) {
  if (compilingBlocked) return null;
  try {
    return { event, run: new Function(...params, script.text) };
  } catch (error) {
    if (error instanceof EvalError) {
      compilingBlocked = true;
      notice('handlers of <script for event> are not bound: the page\'s Content Security Policy '
        + 'does not allow \'unsafe-eval\', which making them into functions needs.', 'csp');
    } else {
      notice(`the handler <script for="${script.htmlFor}" event="${script.event}"> is skipped: `
        + error.message);
    }
    return null;
  }
}
