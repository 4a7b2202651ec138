// The panel's popup menu (a right click on the board or the bar), and bar buttons for the
// actions the design reaches only through it, so that every action has a button.
import { pictureCanvas } from './widgets.js';

const MENU_ONLY_ACTIONS = ['ActionLoadFile', 'ActionPasteFIle'];
const PASTE_ACTION = 'ActionPasteFIle';

export class PopupMenu {
  #element;
  #port;
  #panelId;
  #closer = null;

  // The menu's element goes into `root`; `panelId()` is the form its items act on.
  constructor(root, port, panelId) {
    this.#port = port;
    this.#panelId = panelId;
    this.#element = document.createElement('div');
    this.#element.className = 'dolmira-menu';
    this.#element.setAttribute('role', 'menu');
    this.#element.hidden = true;
    root.append(this.#element);
  }

  // Opens `menu` (the panel's menu description, if it has one) where `event` happened. It closes
  // on a choice, Escape, a click elsewhere or the window losing focus.
  open(event, menu) {
    event.preventDefault();
    if (!menu) return;
    const items = menu.items.map((item) => {
      if (!item.name) return document.createElement('hr');
      const button = document.createElement('button');
      button.type = 'button';
      button.setAttribute('role', 'menuitem');
      button.dataset.item = item.name;
      button.disabled = !item.enabled;
      if (item.picture) button.append(pictureCanvas(item.picture));
      const caption = document.createElement('span');
      caption.textContent = item.caption;
      button.append(caption);
      button.addEventListener('click', () => {
        this.#close();
        this.run(item);
      });
      return button;
    });
    const element = this.#element;
    element.replaceChildren(...items);
    element.hidden = false;
    const box = element.getBoundingClientRect();
    element.style.left = `${Math.min(event.clientX, window.innerWidth - box.width - 2)}px`;
    element.style.top = `${Math.min(event.clientY, window.innerHeight - box.height - 2)}px`;
    const first = element.querySelector('button:not(:disabled)');
    if (first) first.focus();
    const close = (e) => {
      if (e.type === 'keydown' && e.key !== 'Escape') return;
      if (e.type === 'pointerdown' && e.composedPath().includes(element)) return;
      this.#close();
    };
    this.#closer = close;
    window.addEventListener('pointerdown', close, true);
    window.addEventListener('keydown', close, true);
    window.addEventListener('blur', close);
  }

  // Does what the menu item does: the paste item reads the clipboard here, every other item
  // is chosen in the core.
  run(item) {
    if (item.action === PASTE_ACTION) {
      this.#pasteFromClipboard();
      return;
    }
    this.#port.run((viewer) => viewer.act(this.#panelId(), 'PopupMenu', 'choose', item.name));
  }

  #close() {
    this.#element.hidden = true;
    if (!this.#closer) return;
    window.removeEventListener('pointerdown', this.#closer, true);
    window.removeEventListener('keydown', this.#closer, true);
    window.removeEventListener('blur', this.#closer);
    this.#closer = null;
  }

  async #pasteFromClipboard() {
    let text;
    try {
      text = await navigator.clipboard.readText();
    } catch {
      // The browser refused; the paste event of the focused element (Ctrl+V) serves instead.
      return;
    }
    this.#port.run((viewer) => viewer.paste(text));
  }
}

// Buttons after the last button of `bar` for the menu-only items of `menu`, which run them
// through `popup`.
export function addMenuOnlyButtons(bar, menu, popup) {
  const buttons = [...bar.querySelectorAll('button')];
  const last = buttons[buttons.length - 1];
  let left = last ? parseInt(last.style.left, 10) + parseInt(last.style.width, 10) + 6 : 0;
  for (const action of MENU_ONLY_ACTIONS) {
    const item = menu.items.find((i) => i.action === action);
    if (!item) continue;
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'dolmira-widget dolmira-extra';
    button.dataset.action = action;
    button.title = item.hint;
    button.setAttribute('aria-label', item.hint);
    if (item.picture) button.append(pictureCanvas(item.picture, 0.75));
    button.style.left = `${left}px`;
    button.style.top = last ? last.style.top : '1px';
    button.style.width = '16px';
    button.style.height = last ? last.style.height : '15px';
    button.addEventListener('click', () => popup.run(item));
    bar.append(button);
    left += 18;
  }
}
