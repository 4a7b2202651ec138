// A group of controls that is one tab stop: the control last focused in it (at first its first
// enabled one) takes Tab, and keys move the focus among them.
const FOCUSABLE = 'button, input, select';

export class RovingFocus {
  #container;
  #keys;
  #current = null;

  // `keys` maps a key to the step it moves the focus by (-1, 1, or -Infinity and Infinity for
  // the first and the last control); `keep(element, key)` answers true where a control keeps a
  // key for itself (a slider its Home and End).
  constructor(container, keys, keep = () => false) {
    this.#container = container;
    this.#keys = keys;
    container.addEventListener('focusin', (event) => {
      const item = this.#items().find((element) => element === event.target);
      if (item) this.#make(item);
    });
    container.addEventListener('keydown', (event) => {
      const step = this.#keys[event.key];
      if (step === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      if (keep(event.target, event.key)) return;
      const items = this.#items();
      const at = items.indexOf(event.target);
      if (at < 0) return;
      event.preventDefault();
      const next = step === -Infinity ? 0 : step === Infinity ? items.length - 1
        : Math.min(Math.max(at + step, 0), items.length - 1);
      items[next].focus();
    });
  }

  // Keeps one control the group's tab stop, after its controls changed (one disabled, one
  // hidden, one added).
  refresh() {
    const items = this.#items();
    this.#make(items.includes(this.#current) ? this.#current : items[0] || null);
  }

  #items() {
    return [...this.#container.querySelectorAll(FOCUSABLE)].filter(
      (element) => !element.disabled && !element.hidden && !element.closest('[hidden]'));
  }

  #make(current) {
    this.#current = current;
    for (const element of this.#container.querySelectorAll(FOCUSABLE)) {
      element.tabIndex = element === current ? 0 : -1;
    }
  }
}
