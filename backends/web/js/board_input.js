// The user's input to the core: the pointer (mouse, pen or touch) on a board's canvas, keys on
// the panel's board, focus entering and leaving the element, and pasted text.
import { ON_KEY_PRESS, fireEvent } from './control_events.js';
import { sound } from './sound.js';

// Keys that reach OnKeyPress as the control's window would get them: navigation keys by their
// virtual key codes, characters by their codes.
const NAVIGATION_KEYS = {
  PageUp: 33, PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40,
};

// The pointer on `canvas` as the mouse of the board on the form `formId()`, in the canvas's
// pixels; a right click calls `onContextMenu(event)`.
export function wireBoard(canvas, port, formId, onContextMenu) {
  const point = (event) => {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * canvas.width / (box.width || 1)),
      Math.floor((event.clientY - box.top) * canvas.height / (box.height || 1))];
  };
  const keys = (event, left) => (left ? 1 : 0) | (event.buttons & 2 ? 2 : 0)
    | (event.shiftKey ? 4 : 0) | (event.ctrlKey ? 8 : 0);
  const mouse = (kind, event, left) => {
    port.run((viewer) => {
      const [x, y] = point(event);
      viewer.mouse(formId(), kind, x, y, keys(event, left));
    });
  };
  canvas.addEventListener('pointerdown', (event) => {
    canvas.focus({ preventScroll: true });
    // The board hears the button's release even outside it, as a captured window would.
    if (event.button === 0) canvas.setPointerCapture(event.pointerId);
    if (event.button === 0) mouse('down', event, true);
    if (event.button === 2) mouse('rightdown', event, false);
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.button === 0) mouse('up', event, false);
  });
  canvas.addEventListener('pointermove', (event) => mouse('move', event, event.buttons & 1));
  canvas.addEventListener('contextmenu', onContextMenu);
}

// Keys on the panel's board: OnKeyPress is dispatched first, and the key its listeners leave
// (0 for none) is what the core processes.
export function wireBoardKeys(canvas, port) {
  canvas.addEventListener('keydown', (event) => {
    if (!port.viewer() || event.altKey || event.metaKey || event.ctrlKey) return;
    const navigation = NAVIGATION_KEYS[event.key];
    const character = event.key.length === 1 ? event.key.charCodeAt(0) : 0;
    const key = navigation || (character > 0 && character < 256 ? character : 0);
    if (!key) return;
    if (navigation) event.preventDefault();
    const answer = fireEvent(port.element, 'OnKeyPress', { dispid: ON_KEY_PRESS, Key: key, replaceable: true });
    const answered = Number(answer.Key) | 0;
    port.run((viewer) => viewer.keyPress(key, navigation ? answered : answered & 0xff, Boolean(navigation)));
  });
}

// Focus entering the element activates the viewer and leaving it (for anything outside the
// element and its shadow root) deactivates it; the first gesture lets sounds play; text pasted
// into the element goes to the viewer.
export function wireFocusAndGestures(element, shadow, port) {
  let focused = false;
  element.addEventListener('focusin', () => {
    if (focused || !port.viewer()) return;
    focused = true;
    port.run((viewer) => viewer.activate());
  });
  element.addEventListener('focusout', (event) => {
    const next = event.relatedTarget;
    if (next && (next === element || element.contains(next))) return;
    queueMicrotask(() => {
      if (!focused || shadow.activeElement || !port.viewer()) return;
      focused = false;
      port.run((viewer) => viewer.deactivate());
    });
  });
  const unlock = () => sound.unlock();
  element.addEventListener('pointerdown', unlock);
  element.addEventListener('keydown', unlock);
  element.addEventListener('paste', (event) => {
    if (!port.viewer() || !event.clipboardData) return;
    event.preventDefault();
    port.run((viewer) => viewer.paste(event.clipboardData.getData('text/plain')));
  });
}
