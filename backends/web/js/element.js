// <dolmira-viewer>: the control as an element. Members and events keep the control's names;
// strings cross as JS strings. Values written before the core is ready are kept and applied in
// the order INFO, DATA, OPTIONS once it is.
const MEMBERS = [
  { name: 'INFO', dispId: 15, get: true, put: true },
  { name: 'DATA', dispId: 16, get: true, put: true },
  { name: 'OPTIONS', dispId: 17, get: true, put: true },
  { name: 'OrderNo', dispId: 18, get: false, put: true },
  { name: 'MarkNo', dispId: 19, get: false, put: true },
  { name: 'ObjectHTML', dispId: 1, get: true, put: false },
];
const LOAD_FILE = 2;
const ON_KEY_PRESS = 11;
const PERSISTENT = ['INFO', 'DATA', 'OPTIONS'];
const ATTRIBUTE_MEMBERS = { info: 'INFO', data: 'DATA', options: 'OPTIONS', move: 'OrderNo' };
const DESIGN_SIZE = [348, 303];
// Keys that reach OnKeyPress as the control's window would get them: navigation keys by their
// virtual key codes, characters by their codes.
const NAVIGATION_KEYS = { PageUp: 33, PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowRight: 39 };
// Actions that the design reaches only through the popup menu get a bar button as well, so that
// every action has one.
const MENU_ONLY_ACTIONS = ['ActionLoadFile', 'ActionPasteFIle'];
const PASTE_ACTION = 'ActionPasteFIle';

function wellFormed(value) {
  const text = String(value ?? '');
  return text.toWellFormed ? text.toWellFormed() : text;
}

function fireEvent(target, name, fields) {
  const event = new CustomEvent(name, { detail: fields, bubbles: true, composed: true });
  for (const [key, value] of Object.entries(fields)) {
    Object.defineProperty(event, key, {
      get: () => fields[key],
      set: (v) => { fields[key] = v; },
      enumerable: true,
    });
  }
  target.dispatchEvent(event);
  return fields;
}

class DolmiraViewer extends HTMLElement {
  static get observedAttributes() { return ['src', 'info', 'data', 'options', 'move', 'width', 'height']; }

  constructor() {
    super();
    this._shadow = this.attachShadow({ mode: 'open' });
    const style = document.createElement('style');
    style.textContent = STYLE;
    this._live = document.createElement('div');
    this._live.className = 'dolmira-live';
    this._live.setAttribute('aria-live', 'polite');
    this._menu = document.createElement('div');
    this._menu.className = 'dolmira-menu';
    this._menu.setAttribute('role', 'menu');
    this._menu.hidden = true;
    this._shadow.append(style, this._live, this._menu);
    this._pending = new Map();
    this._values = new Map();
    this._viewer = null;
    this._core = null;
    this._sourceLoad = null;
    this._sourceLoading = null;
    this._forms = new Map();
    this._panel = null;
    this._board = null;
    this._boardName = '';
    this._focused = false;
    this._windowCount = 0;
    this._ready = new Promise((resolve) => { this._resolveReady = resolve; });
    this._wireFocusAndGestures();
  }

  get ready() { return this._ready; }

  // Bytes of memory the shared core holds (0 before it loaded); it grows, never shrinks.
  static get coreMemoryBytes() { return loadedCore ? loadedCore.HEAPU8.length : 0; }

  connectedCallback() {
    // Values a page set on the element before it was defined go through the setters now.
    for (const { name } of MEMBERS) {
      if (Object.prototype.hasOwnProperty.call(this, name)) {
        const value = this[name];
        delete this[name];
        this[name] = value;
      }
    }
    if (this._viewer || this._starting) return;
    this._starting = loadCore().then((core) => this._start(core), (error) => {
      this._starting = null;
      this._report(`the viewer's core did not load: ${error.message}`);
    });
  }

  disconnectedCallback() {
    // A move within the page reconnects at once; only an element that stays out goes.
    queueMicrotask(() => { if (!this.isConnected) this._destroy(); });
  }

  attributeChangedCallback(name, oldValue, value) {
    if (name === 'width' || name === 'height') {
      const size = value === null ? '' : /^\d+(\.\d+)?$/.test(value.trim()) ? `${value.trim()}px` : value;
      this.style[name] = size;
      return;
    }
    if (value === null) return;
    if (name === 'src') {
      if (this._viewer) this._loadSource(value);
      return;
    }
    const member = ATTRIBUTE_MEMBERS[name];
    if (!this._viewer) {
      this._keep(member, member === 'OrderNo' ? Number(value) : value);
      return;
    }
    try {
      this[member] = member === 'OrderNo' ? Number(value) : value;
    } catch (error) {
      this._report(error.message);
    }
  }

  LoadFile(name) {
    return this._loadFile(String(name ?? ''));
  }

  // ---- Start and end ----

  async _start(core) {
    this._core = core;
    if (!this.isConnected) {
      // Removed while the core was loading: a later connection starts it.
      this._starting = null;
      return;
    }
    const [width, height] = this._size();
    this._viewer = new core.Viewer(width, height);
    liveViewers.set(this._viewer.id(), this);
    this._flush();
    this._resizeObserver = new ResizeObserver(() => this._followSize());
    this._watchRatio();
    this._resizeObserver.observe(this);
    this._applyKept();
    const src = this.getAttribute('src');
    if (src !== null) this._loadSource(src);
    await this._sourceSettled();
    if (!this._viewer) return;
    this._followSize();
    this._resolveReady(this);
    this.dispatchEvent(new CustomEvent('dolmira-ready', { bubbles: true, composed: true }));
  }

  _destroy() {
    if (!this._viewer) return;
    const viewer = this._viewer;
    if (this._sourceLoad) this._sourceLoad.abort();
    this._resizeObserver.disconnect();
    this._ratioQuery.removeEventListener('change', this._ratioChanged);
    viewer.close();
    this._flush();
    for (const view of this._forms.values()) view.remove();
    this._forms.clear();
    this._panel.root.remove();
    this._panel = null;
    this._board = null;
    liveViewers.delete(viewer.id());
    this._viewer = null;
    this._starting = null;
    viewer.delete();
    this._ready = new Promise((resolve) => { this._resolveReady = resolve; });
  }

  // A change of the device pixel ratio (zoom, another screen) lays the board out again.
  _watchRatio() {
    this._ratioQuery = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    this._ratioChanged = () => {
      this._ratioQuery.removeEventListener('change', this._ratioChanged);
      this._followSize();
      if (this._viewer) this._watchRatio();
    };
    this._ratioQuery.addEventListener('change', this._ratioChanged);
  }

  _size() {
    const box = this.getBoundingClientRect();
    const width = Math.round(this.clientWidth || box.width) || DESIGN_SIZE[0];
    const height = Math.round(this.clientHeight || box.height) || DESIGN_SIZE[1];
    return [width, height];
  }

  _followSize() {
    if (!this._viewer) return;
    const [width, height] = this._size();
    const ratio = window.devicePixelRatio || 1;
    if (width === this._width && height === this._height && ratio === this._ratio) return;
    this._width = width;
    this._height = height;
    this._ratio = ratio;
    this._viewer.resize(width, height, ratio);
    this._flush();
  }

  // ---- Members ----

  _keep(name, value) {
    this._pending.delete(name);
    this._pending.set(name, value);
  }

  _applyKept() {
    const kept = this._pending;
    this._pending = new Map();
    const order = [...PERSISTENT, ...[...kept.keys()].filter((name) => !PERSISTENT.includes(name))];
    for (const name of order) {
      if (!kept.has(name)) continue;
      try {
        this[name] = kept.get(name);
      } catch (error) {
        // The control's property bag stops at the first failure as well.
        this._report(error.message);
        return;
      }
    }
  }

  _get(member) {
    if (!this._viewer) {
      if (this._pending.has(member.name)) return String(this._pending.get(member.name));
      return this._values.get(member.name) ?? '';
    }
    const result = this._viewer.call(member.dispId, 'get', undefined);
    this._flush();
    if (!result.ok) throw new Error(result.message);
    return result.value;
  }

  _put(member, value) {
    const text = typeof value === 'number' || member.name === 'OrderNo' || member.name === 'MarkNo'
      ? Number(value) : wellFormed(value);
    if (!this._viewer) {
      this._keep(member.name, text);
      return;
    }
    if (typeof text === 'number' && !Number.isFinite(text)) {
      throw new Error(`${member.name} must be a number`);
    }
    const result = this._viewer.call(member.dispId, 'put', text);
    if (PERSISTENT.includes(member.name)) this._values.set(member.name, text);
    this._flush();
    if (!result.ok) throw new Error(result.message);
  }

  // Loads the file `name` names, relative to the page. Resolves to false when `signal` aborted
  // the load before the file reached the viewer, true once it did.
  async _loadFile(name, signal) {
    if (!this._viewer) await (this._starting || this.ready);
    const url = new URL(name, document.baseURI);
    const fileName = decodeURIComponent(url.pathname.split('/').pop() || name);
    let bytes;
    try {
      bytes = await fetchRecord(this._core, url, name, fileName, signal);
    } catch (error) {
      if (signal && signal.aborted) return false;
      throw error;
    }
    if (signal && signal.aborted) return false;
    if (!this._viewer) throw new Error(`${name}: the viewer left the page`);
    const result = this._viewer.loadBytes(fileName, bytes, true);
    this._flush();
    if (!result.ok) throw new Error(result.message);
    return true;
  }

  // A file named by `src` shows its own move once loaded; a `move` attribute beside it wins.
  // Values of `src` are shown in the order they were set: a new one stops the load of the one
  // before, whose file then never replaces it, however late it arrives.
  _loadSource(src) {
    if (this._sourceLoad) this._sourceLoad.abort();
    const load = new AbortController();
    this._sourceLoad = load;
    const loading = this._loadFile(src, load.signal)
      .then((loaded) => {
        const move = this.getAttribute('move');
        if (loaded && move !== null && this._viewer) this.OrderNo = Number(move);
      })
      .catch((error) => this._report(error.message))
      .finally(() => {
        if (this._sourceLoad === load) this._sourceLoad = null;
      });
    this._sourceLoading = loading;
    return loading;
  }

  // Until the value of `src` set last is loaded (or failed).
  async _sourceSettled() {
    let loading = null;
    while (loading !== this._sourceLoading) {
      loading = this._sourceLoading;
      await loading;
    }
  }

  // A failure no caller can catch (an attribute, a kept value) becomes an error event.
  _report(message) {
    this.dispatchEvent(new ErrorEvent('error', { message, error: new Error(message) }));
  }

  // ---- After every call of the core ----

  _act(formId, name, verb, argument) {
    if (!this._viewer) return;
    this._viewer.act(formId, name, verb, argument);
    this._flush();
  }

  _flush() {
    const viewer = this._viewer;
    if (!viewer) return;
    const out = viewer.flush();
    for (const id of out.closed || []) {
      const view = this._forms.get(id);
      if (view) view.remove();
      this._forms.delete(id);
    }
    for (const description of out.opened || []) this._open(description);
    for (const state of out.changed || []) {
      const view = state.form === this._panelId ? this._panel : this._forms.get(state.form);
      if (view) view.update(state);
    }
    for (const board of out.boards || []) this._paint(board);
    for (const message of out.messages) showMessageBox(this._shadow, message, document.title || 'Dolmira');
    if (out.fileDialog !== null && out.fileDialog !== undefined) this._chooseFile();
    for (const event of out.events) this._fire(event);
  }

  _fire({ dispId, args }) {
    const entry = this._core.eventsByDispId.get(dispId);
    if (!entry) return;
    const fields = { dispid: dispId };
    entry.params.forEach((param, i) => { fields[param] = args[i]; });
    fireEvent(this, entry.name, fields);
  }

  _open(description) {
    const act = (name, verb, argument) => this._act(description.id, name, verb, argument);
    if (description.role === 'panel') {
      this._panelId = description.id;
      this._panel = new FormView(description, act);
      this._panel.root.classList.add('dolmira-panel');
      this._panel.root.setAttribute('part', 'panel');
      this._buildBoard();
      this._buildBarExtras();
      this._shadow.insertBefore(this._panel.root, this._live);
      return;
    }
    const view = description.role === 'dialog'
      ? new DialogView(description, act, this._shadow)
      : new WindowView(description, act, this._shadow, 24 * (this._windowCount++ % 8));
    this._forms.set(description.id, view);
  }

  _buildBoard() {
    const canvas = document.createElement('canvas');
    canvas.setAttribute('part', 'board');
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'img');
    this._panel.root.prepend(canvas);
    this._board = new BoardView(canvas);
    this._wireBoard(canvas, () => this._panelId);
    canvas.addEventListener('keydown', (event) => this._boardKey(event));
    const bar = this._panel.element('PanelBottom');
    if (bar) {
      bar.classList.add('dolmira-bar-panel');
      bar.addEventListener('contextmenu', (event) => this._openMenu(event));
    }
  }

  _buildBarExtras() {
    const bar = this._panel.element('PanelBottom');
    const menu = this._panel.menu;
    if (!bar || !menu) return;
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
      button.addEventListener('click', () => this._runMenuItem(item));
      bar.append(button);
      left += 18;
    }
  }

  _paint(board) {
    if (!board) return;
    if (board.form === this._panelId) {
      this._board.blit(this._core, board);
      const canvas = this._board.canvas;
      canvas.style.cursor = CSS_CURSORS[board.cursor] || 'default';
      const name = describeBoard(board, pageIsKorean(this));
      if (name !== this._boardName) {
        this._boardName = name;
        canvas.setAttribute('aria-label', name);
        if (this._live.textContent !== name) this._live.textContent = name;
      }
      return;
    }
    const view = this._forms.get(board.form);
    if (!view || !view.view) return;
    if (!view.wired) {
      view.wired = true;
      this._wireBoard(view.canvas, () => board.form);
    }
    view.view.blit(this._core, board);
    view.canvas.style.cursor = CSS_CURSORS[board.cursor] || 'default';
    view.canvas.setAttribute('aria-label', describeBoard(board, pageIsKorean(this)));
  }

  // ---- Mouse, keys, focus ----

  _wireBoard(canvas, formId) {
    const point = (event) => {
      const box = canvas.getBoundingClientRect();
      return [Math.floor((event.clientX - box.left) * canvas.width / (box.width || 1)),
        Math.floor((event.clientY - box.top) * canvas.height / (box.height || 1))];
    };
    const keys = (event, left) => (left ? 1 : 0) | (event.buttons & 2 ? 2 : 0)
      | (event.shiftKey ? 4 : 0) | (event.ctrlKey ? 8 : 0);
    const mouse = (kind, event, left) => {
      if (!this._viewer) return;
      const [x, y] = point(event);
      this._viewer.mouse(formId(), kind, x, y, keys(event, left));
      this._flush();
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
    canvas.addEventListener('contextmenu', (event) => {
      if (formId() === this._panelId) this._openMenu(event); else event.preventDefault();
    });
  }

  _boardKey(event) {
    if (!this._viewer || event.altKey || event.metaKey || event.ctrlKey) return;
    const navigation = NAVIGATION_KEYS[event.key];
    const character = event.key.length === 1 ? event.key.charCodeAt(0) : 0;
    const key = navigation || (character > 0 && character < 256 ? character : 0);
    if (!key) return;
    if (navigation) event.preventDefault();
    const answer = fireEvent(this, 'OnKeyPress', { dispid: ON_KEY_PRESS, Key: key, replaceable: true });
    const answered = Number(answer.Key) | 0;
    this._viewer.keyPress(key, navigation ? answered : answered & 0xff, Boolean(navigation));
    this._flush();
  }

  _wireFocusAndGestures() {
    this.addEventListener('focusin', () => {
      if (this._focused || !this._viewer) return;
      this._focused = true;
      this._viewer.activate();
      this._flush();
    });
    this.addEventListener('focusout', (event) => {
      const next = event.relatedTarget;
      if (next && (next === this || this.contains(next))) return;
      queueMicrotask(() => {
        if (!this._focused || this._shadow.activeElement || !this._viewer) return;
        this._focused = false;
        this._viewer.deactivate();
        this._flush();
      });
    });
    const unlock = () => sound.unlock();
    this.addEventListener('pointerdown', unlock);
    this.addEventListener('keydown', unlock);
    this.addEventListener('paste', (event) => {
      if (!this._viewer || !event.clipboardData) return;
      event.preventDefault();
      this._viewer.paste(event.clipboardData.getData('text/plain'));
      this._flush();
    });
  }

  // ---- Popup menu, file dialog, paste ----

  _openMenu(event) {
    event.preventDefault();
    const menu = this._panel && this._panel.menu;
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
        this._closeMenu();
        this._runMenuItem(item);
      });
      return button;
    });
    this._menu.replaceChildren(...items);
    this._menu.hidden = false;
    const box = this._menu.getBoundingClientRect();
    this._menu.style.left = `${Math.min(event.clientX, window.innerWidth - box.width - 2)}px`;
    this._menu.style.top = `${Math.min(event.clientY, window.innerHeight - box.height - 2)}px`;
    const first = this._menu.querySelector('button:not(:disabled)');
    if (first) first.focus();
    const close = (e) => {
      if (e.type === 'keydown' && e.key !== 'Escape') return;
      if (e.type === 'pointerdown' && e.composedPath().includes(this._menu)) return;
      this._closeMenu();
    };
    this._menuCloser = close;
    window.addEventListener('pointerdown', close, true);
    window.addEventListener('keydown', close, true);
    window.addEventListener('blur', close);
  }

  _closeMenu() {
    this._menu.hidden = true;
    if (!this._menuCloser) return;
    window.removeEventListener('pointerdown', this._menuCloser, true);
    window.removeEventListener('keydown', this._menuCloser, true);
    window.removeEventListener('blur', this._menuCloser);
    this._menuCloser = null;
  }

  _runMenuItem(item) {
    if (item.action === PASTE_ACTION) {
      this._pasteFromClipboard();
      return;
    }
    this._act(this._panelId, 'PopupMenu', 'choose', item.name);
  }

  async _pasteFromClipboard() {
    let text;
    try {
      text = await navigator.clipboard.readText();
    } catch {
      // The browser refused; the paste event of the focused element (Ctrl+V) serves instead.
      return;
    }
    if (!this._viewer) return;
    this._viewer.paste(text);
    this._flush();
  }

  _chooseFile() {
    const input = document.createElement('input');
    input.type = 'file';
    input.hidden = true;
    const done = async () => {
      input.remove();
      const file = input.files && input.files[0];
      if (!this._viewer) return;
      if (!file) {
        this._viewer.fileChosen(null, null);
      } else {
        const bytes = new Uint8Array(await file.arrayBuffer());
        if (!this._viewer) return;
        this._viewer.fileChosen(file.name, bytes);
      }
      this._flush();
    };
    input.addEventListener('change', done, { once: true });
    input.addEventListener('cancel', done, { once: true });
    this._shadow.append(input);
    input.click();
  }
}

for (const member of MEMBERS) {
  Object.defineProperty(DolmiraViewer.prototype, member.name, {
    configurable: true,
    enumerable: true,
    get: member.get ? function get() { return this._get(member); } : undefined,
    set: member.put ? function set(value) { this._put(member, value); } : function set() {
      throw new Error(`${member.name} is read-only`);
    },
  });
}

if (!customElements.get('dolmira-viewer')) {
  customElements.define('dolmira-viewer', DolmiraViewer);
  // A page includes the bundle to show viewers: the core loads while the page is still parsed,
  // so that the first viewer finds it ready or nearly so. A failure reaches each viewer.
  loadCore().catch(() => {});
}
