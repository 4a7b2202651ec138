// Which <script for event> elements of an old page may become handlers. Making one a function
// runs its text, which the browser itself never does for such an element; so a handler is bound
// only where the page would have run that script itself, or markup injected into a page (which
// the page's policy or its way of inserting content keeps from running) would run through us:
// - the script was written in the page, not inserted later by script (innerHTML and its kind
//   never run the scripts they insert), unless the script tag's data-dynamic-handlers allows it;
// - the page lets that script run as inline script: no Content Security Policy, one that allows
//   inline script, or the script carries the page's valid nonce.
import { OWN_SCRIPT } from './own_script.js';

const DYNAMIC_HANDLERS = Boolean(OWN_SCRIPT && OWN_SCRIPT.hasAttribute('data-dynamic-handlers'));

// Scripts the document's parser built in place: the element first, its text into it after, as
// the parser makes every element. Inserting markup (innerHTML, insertAdjacentHTML, a parsed
// fragment or document) brings the script with its text already inside, so that no change of
// its content is ever seen in the document.
const builtInPlace = new WeakSet();

// The observer of the document reports every change of a child list; a text arriving in a
// script that is in the document is the parser building it.
export function noteScriptContent(record) {
  if (record.target.localName === 'script' && record.addedNodes.length > 0) builtInPlace.add(record.target);
}

// Scripts already in the document when this script starts: while the page is still parsed they
// are its own head, written before the script tag; once it is parsed (the bundle inserted late)
// nothing tells how they came, and they count as inserted.
export function noteScriptsBefore(root) {
  if (document.readyState !== 'loading') return;
  for (const script of root.querySelectorAll('script[for][event]')) builtInPlace.add(script);
}

export function writtenInPage(script) {
  return DYNAMIC_HANDLERS || builtInPlace.has(script);
}

// The nonce the browser honours on a script: none when an attribute holds "<script" or
// "<style", the mark of injected markup whose open attribute swallowed the page's own script
// tag up to its nonce. (The browser hides the nonce attribute; the property keeps it.)
function honouredNonce(script) {
  for (const { name, value } of script.attributes) {
    if (/<(?:script|style)/i.test(name) || /<(?:script|style)/i.test(value)) return '';
  }
  return script.nonce || '';
}

// Whether a script inserted by script, inline and carrying `nonce` ('' for none), runs on the
// page, asked of the browser: an inline script that only marks itself is inserted, and it ran
// or it did not. Reading the policy is no way to know: a policy may come in the HTTP header,
// which no script reads, and several policies with nonces, hashes and 'strict-dynamic' are the
// browser's to combine. A refused probe is one violation the browser reports (as it reports the
// refused handler scripts themselves); probes are made only on a page that has a handler to
// bind, once per nonce. A policy in a META element counts from the moment it is parsed, so a
// new one asks again.
const inlineVerdicts = new Map();

function insertedInlineRuns(nonce) {
  const policies = document.querySelectorAll('meta[http-equiv="content-security-policy" i]').length;
  const key = `${policies} ${nonce}`;
  if (!inlineVerdicts.has(key)) inlineVerdicts.set(key, probeInlineScript(nonce));
  return inlineVerdicts.get(key);
}

function probeInlineScript(nonce) {
  const probe = document.createElement('script');
  try {
    if (nonce) probe.setAttribute('nonce', nonce);
    probe.text = 'document.currentScript.setAttribute("data-ran", "")';
    (document.head || document.documentElement).append(probe);
    return probe.hasAttribute('data-ran');
  } catch {
    // Trusted Types refuse a script's text from a plain string: the page runs no such script.
    return false;
  } finally {
    probe.remove();
  }
}

// The nonce of this script's own tag, which the page gave it for its policy to let it run.
const OWN_NONCE = (OWN_SCRIPT && OWN_SCRIPT.nonce) || '';

// Whether the page's policy may hold 'strict-dynamic', under which a probe inserted by script
// runs while an inline script written in the page (a handler) needs a nonce or hash. A policy
// with it runs no script tag of the page without one: a script tag of ours with neither, that
// the parser made, rules it out. (A tag the parser made has async false unless it says async;
// one inserted by script has it true.)
function strictDynamicPossible() {
  if (!OWN_SCRIPT || OWN_NONCE || OWN_SCRIPT.hasAttribute('integrity')) return true;
  return OWN_SCRIPT.async && !OWN_SCRIPT.hasAttribute('async');
}

// Whether the page would run `script` as an inline script of its own. A probe refused without
// a nonce means no 'unsafe-inline' and no 'strict-dynamic': then only the handler's own nonce
// can let it run, which the browser is asked about as well. A probe run without a nonce means
// inline script is allowed, unless 'strict-dynamic' may be what ran it: then the handler needs
// the nonce this script's tag carries (the page's valid one).
export function pageRunsInline(script) {
  const nonce = honouredNonce(script);
  if (!insertedInlineRuns('')) return nonce !== '' && insertedInlineRuns(nonce);
  if (!strictDynamicPossible()) return true;
  return nonce !== '' && nonce === OWN_NONCE;
}
