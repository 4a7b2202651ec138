// The panel's popup menu (a right click on the board or the bar, the context menu key or
// Shift+F10 on them), and bar buttons for the actions the design reaches only through it, so
// that every action has a button.
import { localText, ownText } from './texts.js';
import { pictureCanvas } from './widgets.js';

const MENU_ONLY_ACTIONS = ['ActionLoadFile', 'ActionPasteFIle'];
const PASTE_ACTION = 'ActionPasteFIle';

// The bar's pictures of the menu-only actions, drawn in the button's text colour on a 16 x 16
// grid: an open folder and a clipboard.
const BAR_PICTURES = {
  ActionLoadFile: 'M1.5 3.5h5l1.5 1.5h6.5v2M1.5 3.5v9h11.5l2-6h-11.5l-2 6',
  ActionPasteFIle: 'M5.5 2.5h5v2h-5zM5.5 3.5h-2.5v11h10v-11h-2.5M5.5 8h5M5.5 11h5',
};

function barPicture(action) {
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.setAttribute('viewBox', '0 0 16 16');
  svg.setAttribute('aria-hidden', 'true');
  svg.classList.add('dolmira-picture');
  const path = document.createElementNS('http://www.w3.org/2000/svg', 'path');
  path.setAttribute('d', BAR_PICTURES[action]);
  path.setAttribute('fill', 'none');
  path.setAttribute('stroke', 'currentColor');
  path.setAttribute('stroke-width', '1.4');
  path.setAttribute('stroke-linejoin', 'round');
  svg.append(path);
  return svg;
}

// Keys that move within the open menu, by the step they move.
const MENU_KEYS = { ArrowDown: 1, ArrowUp: -1, Home: -Infinity, End: Infinity };

export class PopupMenu {
  #element;
  #port;
  #panelId;
  #closer = null;
  #returnTo = null;

  // The menu's element goes into `root`; `panelId()` is the form its items act on.
  constructor(root, port, panelId) {
    this.#port = port;
    this.#panelId = panelId;
    this.#element = document.createElement('div');
    this.#element.className = 'dolmira-menu';
    this.#element.setAttribute('role', 'menu');
    this.#element.hidden = true;
    this.#element.addEventListener('keydown', (event) => this.#key(event));
    root.append(this.#element);
  }

  // Opens `menu` (the panel's menu description, if it has one) where `event` happened, or below
  // the element it happened on when a key opened it. It closes on a choice, Escape, Tab, a click
  // elsewhere or the window losing focus; the focus then goes back where it was.
  open(event, menu, korean) {
    event.preventDefault();
    if (!menu) return;
    const target = event.composedPath()[0];
    const opener = target instanceof Element ? target : null;
    if (this.#element.hidden) this.#returnTo = opener;
    this.#element.setAttribute('aria-label', ownText('menu', korean));
    const items = menu.items.map((item) => {
      if (!item.name) {
        const separator = document.createElement('hr');
        separator.setAttribute('role', 'separator');
        return separator;
      }
      const button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.setAttribute('role', 'menuitem');
      button.dataset.item = item.name;
      button.disabled = !item.enabled;
      if (item.picture) button.append(pictureCanvas(item.picture));
      const caption = document.createElement('span');
      caption.textContent = localText(item.caption, korean);
      button.append(caption);
      button.addEventListener('click', () => {
        this.#close(true);
        this.run(item);
      });
      return button;
    });
    const element = this.#element;
    element.replaceChildren(...items);
    element.hidden = false;
    const box = element.getBoundingClientRect();
    const [x, y] = this.#place(event, opener);
    element.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width - 2))}px`;
    element.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height - 2))}px`;
    const first = this.#items()[0];
    if (first) first.focus();
    if (this.#closer) return;
    const close = (e) => {
      if (e.type === 'pointerdown' && e.composedPath().includes(element)) return;
      this.#close(false);
    };
    this.#closer = close;
    window.addEventListener('pointerdown', close, true);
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

  // Where a pointer opened the menu, or below the left end of the element a key opened it on.
  #place(event, opener) {
    if (event.type === 'contextmenu' && (event.clientX || event.clientY)) return [event.clientX, event.clientY];
    const box = opener ? opener.getBoundingClientRect() : { left: 0, top: 0, height: 0 };
    return [box.left, box.top + Math.min(box.height, 24)];
  }

  #items() {
    return [...this.#element.querySelectorAll('button:not(:disabled)')];
  }

  #key(event) {
    if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      event.stopPropagation();
      this.#close(true);
      return;
    }
    const step = MENU_KEYS[event.key];
    if (step === undefined) return;
    event.preventDefault();
    const items = this.#items();
    if (!items.length) return;
    const at = items.indexOf(event.composedPath()[0]);
    const next = step === -Infinity ? 0 : step === Infinity ? items.length - 1
      : (at + step + items.length) % items.length;
    items[next].focus();
  }

  // Closes the menu; with `refocus`, the focus goes back to where the menu was opened from.
  #close(refocus) {
    this.#element.hidden = true;
    if (refocus && this.#returnTo && this.#returnTo.isConnected) this.#returnTo.focus({ preventScroll: true });
    this.#returnTo = null;
    if (!this.#closer) return;
    window.removeEventListener('pointerdown', this.#closer, true);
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
// through `popup`; `korean()` tells the language of their names.
export function addMenuOnlyButtons(bar, menu, popup, korean) {
  const buttons = [...bar.querySelectorAll('button')];
  const last = buttons[buttons.length - 1];
  let left = last ? parseInt(last.style.left, 10) + parseInt(last.style.width, 10) + 6 : 0;
  const added = [];
  for (const action of MENU_ONLY_ACTIONS) {
    const item = menu.items.find((i) => i.action === action);
    if (!item) continue;
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'dolmira-widget dolmira-extra';
    button.dataset.action = action;
    button.append(barPicture(action));
    button.style.left = `${left}px`;
    button.style.top = last ? last.style.top : '1px';
    button.style.width = last ? last.style.width : '14px';
    button.style.height = last ? last.style.height : '15px';
    button.addEventListener('click', () => popup.run(item));
    bar.append(button);
    added.push([button, item]);
    left += 16;
  }
  // Their names follow the page's language, as the core's buttons do.
  return () => {
    for (const [button, item] of added) {
      const name = localText(item.hint, korean());
      button.title = name;
      button.setAttribute('aria-label', name);
    }
  };
}
