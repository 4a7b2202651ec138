// What the core asks of the page after each call, as the viewer's flush reports it: forms
// closed and opened (the panel, modal dialogs, user board windows), widgets changed, the node
// shown of a record's game tree, the changed rectangles of each board, message boxes, the file
// dialog, and events to dispatch.
import { describeBoard } from './accessible.js';
import { BoardView } from './board_view.js';
import { wireBoard, wireBoardKeys } from './board_input.js';
import { CommentArea } from './comment_area.js';
import { fireCoreEvent, fireEvent } from './control_events.js';
import { DialogView, showMessageBox } from './dialogs.js';
import { chooseFile } from './file_chooser.js';
import { PanelLayout } from './panel_layout.js';
import { PopupMenu, addMenuOnlyButtons } from './popup_menu.js';
import { RovingFocus } from './roving_focus.js';
import { isKorean, ownText } from './texts.js';
import { CSS_CURSORS, FormView } from './widgets.js';
import { WindowView } from './windows.js';

const NO_NODE = Object.freeze({ tree: false, commented: false, moveNumber: 0, name: '', comment: '', variations: [] });

// The core reads every line break of a record file as CR LF; the page's texts break lines with
// LF alone.
const pageText = (text) => text.replace(/\r\n?/g, '\n');

function pageNode(node) {
  return {
    ...node,
    name: pageText(node.name),
    comment: pageText(node.comment),
    variations: node.variations.map((variation) => ({ ...variation, name: pageText(variation.name) })),
  };
}

export function copyVariations(variations) {
  return variations.map(({ color, x, y, name }) => ({ color, x, y, name }));
}

// The element that has the focus, looked for through shadow roots.
function focusedElement() {
  let focused = document.activeElement;
  while (focused && focused.shadowRoot && focused.shadowRoot.activeElement) focused = focused.shadowRoot.activeElement;
  return focused;
}

// Keys that move within the bar and within the info panel.
const BAR_KEYS = { ArrowLeft: -1, ArrowRight: 1, Home: -Infinity, End: Infinity };
const INFO_KEYS = { ArrowUp: -1, ArrowDown: 1 };

export class CoreEffects {
  #shadow;
  #port;
  #live;
  #menu;
  #panelId = null;
  #panel = null;
  #board = null;
  #boardName = '';
  #forms = new Map();
  #windowCount = 0;
  #node = NO_NODE;
  #comments;
  #layout;
  #barFocus = null;
  #infoFocus = null;
  #nameExtraButtons = () => {};
  #returnFocus = new Map();

  // The panel, the live region that announces the board, the comment area and the popup menu go
  // into `shadow`.
  constructor(shadow, port) {
    this.#shadow = shadow;
    this.#port = port;
    this.#live = document.createElement('div');
    this.#live.className = 'dolmira-live';
    this.#live.setAttribute('aria-live', 'polite');
    shadow.append(this.#live);
    this.#comments = new CommentArea(this.#live, this.#korean);
    this.#menu = new PopupMenu(shadow, port, () => this.#panelId);
    this.#layout = new PanelLayout(shadow);
  }

  #korean = () => isKorean(this.#port.element);

  // Whether the panel's info panel is shown.
  get infoShown() {
    const info = this.#panel && this.#panel.element('PanelInfo');
    return Boolean(info && !info.hidden);
  }

  // Lays the panel out for an element `width` x `height` (CSS pixels; `large`: the page asks for
  // large targets) and returns the panel's size for the core.
  fit(width, height, large) {
    return this.#layout.fit(width, height, this.infoShown, large, this.#korean());
  }

  // The node shown of the record's game tree as the last flush left it: { tree, commented,
  // moveNumber, name, comment, variations: [{ color, x, y, name }] }.
  get node() { return this.#node; }

  // The comment area below the panel.
  get comments() { return this.#comments; }

  // Applies `out`, the viewer's flush. The node shown, when it changed, is told before the
  // core's events, so that a listener of those that changes the node again is told last.
  // Returns whether the info panel was shown or hidden, which may change the layout.
  apply(out) {
    const infoShown = this.infoShown;
    for (const id of out.closed || []) this.#close(id);
    for (const description of out.opened || []) this.#open(description);
    for (const state of out.changed || []) {
      const view = state.form === this.#panelId ? this.#panel : this.#forms.get(state.form);
      if (view) view.update(state);
    }
    if (this.#barFocus && out.changed && out.changed.length) {
      this.#barFocus.refresh();
      this.#infoFocus.refresh();
      this.#nameExtraButtons();
    }
    if (out.node) {
      this.#node = pageNode(out.node);
      this.#comments.show(this.#node);
    }
    for (const board of out.boards || []) this.#paint(board);
    for (const message of out.messages) {
      showMessageBox(this.#shadow, message, document.title || 'Dolmira', this.#korean(), focusedElement());
    }
    if (out.fileDialog !== null && out.fileDialog !== undefined) chooseFile(this.#shadow, this.#port);
    if (out.node && out.node.tree) this.#fireNodeChange(this.#node);
    for (const event of out.events) fireCoreEvent(this.#port.element, event);
    return infoShown !== this.infoShown;
  }

  // Removes a dialog's or window's elements; the focus, if it was in them (or went nowhere),
  // goes back where it was when they opened.
  #close(id) {
    const view = this.#forms.get(id);
    this.#forms.delete(id);
    if (!view) return;
    const focused = focusedElement();
    const lost = !focused || focused === document.body || view.contains(focused);
    view.remove();
    const returnTo = this.#returnFocus.get(id);
    this.#returnFocus.delete(id);
    if (lost && returnTo && returnTo.isConnected) returnTo.focus({ preventScroll: true });
  }

  // `nodechange`: the node shown of a record's game tree changed. The event's variations are a
  // copy, which its listeners may keep.
  #fireNodeChange(node) {
    fireEvent(this.#port.element, 'nodechange', {
      moveNumber: node.moveNumber,
      comment: node.comment,
      variations: copyVariations(node.variations),
    });
  }

  // Removes every form's elements, once the viewer is gone.
  clear() {
    for (const view of this.#forms.values()) view.remove();
    this.#forms.clear();
    this.#returnFocus.clear();
    this.#panel.root.remove();
    this.#layout.detach();
    this.#barFocus = null;
    this.#infoFocus = null;
    this.#nameExtraButtons = () => {};
    this.#panel = null;
    this.#board = null;
    this.#node = NO_NODE;
    this.#comments.show(NO_NODE);
  }

  #open(description) {
    const act = (name, verb, argument) => this.#port.run((viewer) => viewer.act(description.id, name, verb, argument));
    if (description.role === 'panel') {
      this.#panelId = description.id;
      this.#panel = new FormView(description, act, this.#korean);
      this.#panel.root.classList.add('dolmira-panel');
      this.#panel.root.setAttribute('part', 'panel');
      this.#buildBoard();
      this.#buildBarAndInfo();
      this.#shadow.insertBefore(this.#panel.root, this.#live);
      return;
    }
    this.#returnFocus.set(description.id, focusedElement());
    const view = description.role === 'dialog'
      ? new DialogView(description, act, this.#shadow, this.#korean)
      : new WindowView(description, act, this.#shadow, 24 * (this.#windowCount++ % 8), this.#korean);
    this.#forms.set(description.id, view);
  }

  // The bar is one tab stop, its buttons and the delay track bar reached with the arrow keys;
  // the info panel is another, its boxes reached with Up and Down, each named by its caption.
  #buildBarAndInfo() {
    const bar = this.#panel.element('PanelBottom');
    const info = this.#panel.element('PanelInfo');
    if (!bar || !info) return;
    if (this.#panel.menu) {
      this.#nameExtraButtons = addMenuOnlyButtons(bar, this.#panel.menu, this.#menu, this.#korean);
      this.#nameExtraButtons();
    }
    const korean = this.#korean();
    bar.setAttribute('role', 'toolbar');
    bar.setAttribute('aria-label', ownText('bar', korean));
    // The delay track bar keeps Home and End, which set its first and last delay.
    this.#barFocus = new RovingFocus(bar, BAR_KEYS, (target, key) =>
      target.type === 'range' && (key === 'Home' || key === 'End'));
    info.setAttribute('role', 'group');
    info.setAttribute('aria-label', ownText('info', korean));
    this.#infoFocus = new RovingFocus(info, INFO_KEYS);
    this.#barFocus.refresh();
    this.#infoFocus.refresh();
    this.#layout.attach(this.#panel.root, info);
  }

  #buildBoard() {
    const canvas = document.createElement('canvas');
    canvas.setAttribute('part', 'board');
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'img');
    this.#panel.root.prepend(canvas);
    this.#board = new BoardView(canvas);
    this.#wireBoard(canvas, () => this.#panelId);
    wireBoardKeys(canvas, this.#port);
    canvas.addEventListener('keydown', (event) => this.#menuKey(event));
    const bar = this.#panel.element('PanelBottom');
    if (bar) {
      bar.classList.add('dolmira-bar-panel');
      bar.addEventListener('contextmenu', (event) => this.#openMenu(event));
      bar.addEventListener('keydown', (event) => this.#menuKey(event));
    }
  }

  // The context menu key and Shift+F10 open the popup menu from the keyboard.
  #menuKey(event) {
    if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) this.#openMenu(event);
  }

  // The panel's board opens the popup menu on a right click; a window's board opens none.
  #wireBoard(canvas, formId) {
    wireBoard(canvas, this.#port, formId, (event) => {
      if (formId() === this.#panelId) this.#openMenu(event); else event.preventDefault();
    });
  }

  #openMenu(event) {
    this.#menu.open(event, this.#panel && this.#panel.menu, this.#korean());
  }

  #paint(board) {
    if (!board) return;
    if (board.form === this.#panelId) {
      this.#board.blit(this.#port.core(), board);
      const canvas = this.#board.canvas;
      canvas.style.cursor = CSS_CURSORS[board.cursor] || 'default';
      const name = describeBoard(board, this.#korean());
      if (name !== this.#boardName) {
        this.#boardName = name;
        canvas.setAttribute('aria-label', name);
        if (this.#live.textContent !== name) this.#live.textContent = name;
      }
      return;
    }
    const view = this.#forms.get(board.form);
    if (!view || !view.view) return;
    if (!view.wired) {
      view.wired = true;
      this.#wireBoard(view.canvas, () => board.form);
    }
    view.view.blit(this.#port.core(), board);
    view.canvas.style.cursor = CSS_CURSORS[board.cursor] || 'default';
    view.canvas.setAttribute('aria-label', describeBoard(board, this.#korean()));
    view.showTrying(board.trying);
  }
}
