// When viewers are built: one per task, so that a page of many boards never blocks for long,
// those on screen first, then those nearest to it. A viewer far from the screen waits until it
// comes near (within one screen of it), or until a script asks for it (its `ready`, LoadFile).
const NEAR = '100% 0px';

// Element -> { near, asked, distance, wake (resolves its `near` wait), turn (resolves its build) }.
const waiting = new Map();
let observer = null;
let posted = false;
const tasks = new MessageChannel();
tasks.port1.onmessage = () => {
  posted = false;
  buildNext();
};

function entryOf(element) {
  let entry = waiting.get(element);
  if (!entry) {
    entry = { near: false, asked: false, distance: Infinity, wake: null, turn: null };
    waiting.set(element, entry);
    observer ??= new IntersectionObserver(seen, { rootMargin: NEAR });
    observer.observe(element);
  }
  return entry;
}

// Pixels between the element and the screen (0 when it shows).
function distance(box, screen) {
  if (!screen) return 0;
  return Math.max(0, box.top - screen.bottom, screen.top - box.bottom, box.left - screen.right, screen.left - box.right);
}

function seen(records) {
  const screen = { top: 0, left: 0, bottom: innerHeight, right: innerWidth };
  for (const record of records) {
    const entry = waiting.get(record.target);
    if (!entry) continue;
    entry.near = record.isIntersecting;
    entry.distance = distance(record.boundingClientRect, screen);
    if (entry.near) wake(entry);
  }
  post();
}

function wake(entry) {
  if (!entry.wake) return;
  entry.wake();
  entry.wake = null;
}

function post() {
  if (posted) return;
  posted = true;
  tasks.port2.postMessage(null);
}

// Builds the waiting viewer nearest to the screen, then asks for another task for the next.
function buildNext() {
  let next = null;
  for (const [element, entry] of waiting) {
    if (!entry.turn || !(entry.near || entry.asked)) continue;
    const rank = entry.near ? entry.distance : Infinity;
    if (!next || rank < next.rank) next = { element, entry, rank };
  }
  if (!next) return;
  forget(next.element);
  next.entry.turn();
  post();
}

// Resolves once `element` is near the screen or was asked for.
export function whenWanted(element) {
  const entry = entryOf(element);
  if (entry.near || entry.asked) return Promise.resolve();
  return new Promise((resolve) => { entry.wake = resolve; });
}

// Resolves in a task of its own, when it is `element`'s turn to be built.
export function buildTurn(element) {
  const entry = entryOf(element);
  return new Promise((resolve) => {
    entry.turn = resolve;
    post();
  });
}

// A script needs `element` built, wherever it is.
export function ask(element) {
  const entry = waiting.get(element);
  if (!entry || entry.asked) return;
  entry.asked = true;
  wake(entry);
  post();
}

// `element` left the page, or was built: it waits no more.
export function forget(element) {
  if (!waiting.delete(element)) return;
  observer.unobserve(element);
}
