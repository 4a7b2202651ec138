// <dolmira-viewer>: the control as an element. Members and events keep the control's names;
// strings cross as JS strings. Values written before the core is ready are kept and applied in
// the order INFO, DATA, OPTIONS once it is.
import { MEMBERS } from '@generated/control_interface.js';
import { wireFocusAndGestures } from './board_input.js';
import { CoreEffects, copyVariations } from './core_effects.js';
import { coreMemoryBytes, loadCore, timerListeners } from './core_loader.js';
import { fetchRecord } from './record_fetch.js';
import { STYLE } from './style.js';

const PERSISTENT = MEMBERS.filter((member) => member.persistent).map((member) => member.name);
const ATTRIBUTE_MEMBERS = { info: 'INFO', data: 'DATA', options: 'OPTIONS', move: 'OrderNo' };
const DESIGN_SIZE = [348, 303];

function wellFormed(value) {
  const text = String(value ?? '');
  return text.toWellFormed ? text.toWellFormed() : text;
}

class DolmiraViewer extends HTMLElement {
  static get observedAttributes() {
    return ['src', 'info', 'data', 'options', 'move', 'width', 'height', 'large-targets'];
  }

  #shadow;
  #effects;
  // What the element's parts reach of it: the element, the running viewer (null when there is
  // none), the core, and `run(call)`, which calls the viewer, if there is one, and applies what
  // the core did.
  #port = {
    element: this,
    viewer: () => this.#viewer,
    core: () => this.#core,
    run: (call) => {
      if (!this.#viewer) return;
      call(this.#viewer);
      this.#flush();
    },
  };
  #pending = new Map();
  #values = new Map();
  #viewer = null;
  #core = null;
  #starting = null;
  #sourceLoad = null;
  #sourceLoading = null;
  #ready;
  #resolveReady;
  #resizeObserver = null;
  #ratioQuery = null;
  #ratioChanged = null;
  #coreWidth = 0;
  #coreHeight = 0;
  #ratio = 0;

  constructor() {
    super();
    this.#shadow = this.attachShadow({ mode: 'open' });
    const style = document.createElement('style');
    style.textContent = STYLE;
    this.#shadow.append(style);
    this.#effects = new CoreEffects(this.#shadow, this.#port);
    this.#newReady();
    wireFocusAndGestures(this, this.#shadow, this.#port);
  }

  get ready() { return this.#ready; }

  // Bytes of memory the shared core holds (0 before it loaded); it grows, never shrinks.
  static get coreMemoryBytes() { return coreMemoryBytes(); }

  connectedCallback() {
    // Values a page set on the element before it was defined go through the setters now.
    for (const { name } of MEMBERS) {
      if (Object.prototype.hasOwnProperty.call(this, name)) {
        const value = this[name];
        delete this[name];
        this[name] = value;
      }
    }
    if (this.#viewer || this.#starting) return;
    this.#starting = loadCore().then((core) => this.#start(core), (error) => {
      this.#starting = null;
      this.#report(`the viewer's core did not load: ${error.message}`);
    });
  }

  disconnectedCallback() {
    // A move within the page reconnects at once; only an element that stays out goes.
    queueMicrotask(() => { if (!this.isConnected) this.#destroy(); });
  }

  attributeChangedCallback(name, oldValue, value) {
    if (name === 'width' || name === 'height') {
      const size = value === null ? '' : /^\d+(\.\d+)?$/.test(value.trim()) ? `${value.trim()}px` : value;
      this.style[name] = size;
      return;
    }
    if (name === 'large-targets') {
      this.#followSize();
      return;
    }
    if (value === null) return;
    if (name === 'src') {
      if (this.#viewer) this.#loadSource(value);
      return;
    }
    const member = ATTRIBUTE_MEMBERS[name];
    if (!this.#viewer) {
      this.#keep(member, member === 'OrderNo' ? Number(value) : value);
      return;
    }
    try {
      this[member] = member === 'OrderNo' ? Number(value) : value;
    } catch (error) {
      this.#report(error.message);
    }
  }

  LoadFile(name) {
    return this.#loadFile(String(name ?? ''), null, false);
  }

  // The node shown of the record's game tree: its comment ("" without one, and for a record
  // without a tree), and one entry per child, { color: "black", "white" or "" for a child that
  // plays no move, x, y: the board's column and row from 1, 0 for a pass or no move, name }.
  get comment() { return this.#effects.node.comment; }
  set comment(value) { throw new Error('comment is read-only'); }
  get variations() { return copyVariations(this.#effects.node.variations); }
  set variations(value) { throw new Error('variations is read-only'); }

  // Shows child `index` (0 the first) of the node shown; an index that names no child throws a
  // RangeError and changes nothing.
  selectVariation(index) {
    const count = this.#effects.node.variations.length;
    if (!Number.isInteger(index) || index < 0 || index >= count) {
      throw new RangeError(`the node shown has no variation ${index} (it has ${count})`);
    }
    let shown = false;
    this.#port.run((viewer) => { shown = viewer.selectVariation(index); });
    if (!shown) throw new RangeError(`the node shown has no variation ${index}`);
  }

  // The control's properties, as the table of its interface lists them.
  static {
    for (const member of MEMBERS) {
      Object.defineProperty(this.prototype, member.name, {
        configurable: true,
        enumerable: true,
        get: member.get ? function get() { return this.#get(member); } : undefined,
        set: member.put ? function set(value) { this.#put(member, value); } : function set() {
          throw new Error(`${member.name} is read-only`);
        },
      });
    }
  }

  // ---- Start and end ----

  async #start(core) {
    this.#core = core;
    if (!this.isConnected) {
      // Removed while the core was loading: a later connection starts it.
      this.#starting = null;
      return;
    }
    const [width, height] = this.#size();
    this.#viewer = new core.Viewer(width, height);
    timerListeners.set(this.#viewer.id(), () => this.#flush());
    this.#flush();
    this.#resizeObserver = new ResizeObserver(() => this.#followSize());
    this.#watchRatio();
    this.#resizeObserver.observe(this);
    this.#applyKept();
    const src = this.getAttribute('src');
    if (src !== null) this.#loadSource(src);
    await this.#sourceSettled();
    if (!this.#viewer) return;
    this.#followSize();
    this.#resolveReady(this);
    this.dispatchEvent(new CustomEvent('dolmira-ready', { bubbles: true, composed: true }));
  }

  #destroy() {
    if (!this.#viewer) return;
    const viewer = this.#viewer;
    if (this.#sourceLoad) this.#sourceLoad.abort();
    this.#resizeObserver.disconnect();
    this.#ratioQuery.removeEventListener('change', this.#ratioChanged);
    viewer.close();
    this.#flush();
    this.#effects.clear();
    timerListeners.delete(viewer.id());
    this.#viewer = null;
    this.#starting = null;
    viewer.delete();
    this.#newReady();
  }

  #newReady() {
    this.#ready = new Promise((resolve) => { this.#resolveReady = resolve; });
  }

  // A change of the device pixel ratio (zoom, another screen) lays the board out again.
  #watchRatio() {
    this.#ratioQuery = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    this.#ratioChanged = () => {
      this.#ratioQuery.removeEventListener('change', this.#ratioChanged);
      this.#followSize();
      if (this.#viewer) this.#watchRatio();
    };
    this.#ratioQuery.addEventListener('change', this.#ratioChanged);
  }

  // The panel's size: the element's, without the comment area below it.
  #size() {
    const box = this.getBoundingClientRect();
    const width = Math.round(this.clientWidth || box.width) || DESIGN_SIZE[0];
    const height = Math.round((this.clientHeight || box.height) - this.#effects.comments.room) || DESIGN_SIZE[1];
    return [width, height];
  }

  // Lays the panel out for the element's size (see panel_layout.js) and gives the core the
  // panel's size, when it changed.
  #followSize() {
    if (!this.#viewer) return;
    const [width, height] = this.#size();
    this.#effects.comments.fit(width);
    const ratio = window.devicePixelRatio || 1;
    const [coreWidth, coreHeight] = this.#effects.fit(width, height, this.hasAttribute('large-targets'));
    if (coreWidth === this.#coreWidth && coreHeight === this.#coreHeight && ratio === this.#ratio) return;
    this.#coreWidth = coreWidth;
    this.#coreHeight = coreHeight;
    this.#ratio = ratio;
    this.#viewer.resize(coreWidth, coreHeight, ratio);
    this.#flush();
  }

  // ---- Members ----

  #keep(name, value) {
    this.#pending.delete(name);
    this.#pending.set(name, value);
  }

  #applyKept() {
    const kept = this.#pending;
    this.#pending = new Map();
    const order = [...PERSISTENT, ...[...kept.keys()].filter((name) => !PERSISTENT.includes(name))];
    for (const name of order) {
      if (!kept.has(name)) continue;
      try {
        this[name] = kept.get(name);
      } catch (error) {
        // The control's property bag stops at the first failure as well.
        this.#report(error.message);
        return;
      }
    }
  }

  #get(member) {
    if (!this.#viewer) {
      if (this.#pending.has(member.name)) return String(this.#pending.get(member.name));
      return this.#values.get(member.name) ?? '';
    }
    const result = this.#viewer.call(member.dispId, 'get', undefined);
    this.#flush();
    if (!result.ok) throw new Error(result.message);
    return result.value;
  }

  #put(member, value) {
    const text = typeof value === 'number' || member.type === 'number' ? Number(value) : wellFormed(value);
    if (!this.#viewer) {
      this.#keep(member.name, text);
      return;
    }
    if (typeof text === 'number' && !Number.isFinite(text)) {
      throw new Error(`${member.name} must be a number`);
    }
    const result = this.#viewer.call(member.dispId, 'put', text);
    if (member.persistent) this.#values.set(member.name, text);
    this.#flush();
    if (!result.ok) throw new Error(result.message);
  }

  // Loads the file `name` names, relative to the page, then leaves the board in view mode when
  // `view`. Resolves to false when `signal` aborted the load before the file reached the viewer,
  // true once it did.
  async #loadFile(name, signal, view) {
    if (!this.#viewer) await (this.#starting || this.ready);
    const url = new URL(name, document.baseURI);
    const fileName = decodeURIComponent(url.pathname.split('/').pop() || name);
    let bytes;
    try {
      bytes = await fetchRecord(this.#core, url, name, fileName, signal);
    } catch (error) {
      if (signal && signal.aborted) return false;
      throw error;
    }
    if (signal && signal.aborted) return false;
    if (!this.#viewer) throw new Error(`${name}: the viewer left the page`);
    const result = this.#viewer.loadBytes(fileName, bytes, true, view);
    this.#flush();
    if (!result.ok) throw new Error(result.message);
    return true;
  }

  // A file named by `src` shows its own move once loaded, in view mode as DATA shows a record (a
  // click steps); a `move` attribute beside it wins.
  // Values of `src` are shown in the order they were set: a new one stops the load of the one
  // before, whose file then never replaces it, however late it arrives.
  #loadSource(src) {
    if (this.#sourceLoad) this.#sourceLoad.abort();
    const load = new AbortController();
    this.#sourceLoad = load;
    const loading = this.#loadFile(src, load.signal, true)
      .then((loaded) => {
        const move = this.getAttribute('move');
        if (loaded && move !== null && this.#viewer) this.OrderNo = Number(move);
      })
      .catch((error) => this.#report(error.message))
      .finally(() => {
        if (this.#sourceLoad === load) this.#sourceLoad = null;
      });
    this.#sourceLoading = loading;
    return loading;
  }

  // Until the value of `src` set last is loaded (or failed).
  async #sourceSettled() {
    let loading = null;
    while (loading !== this.#sourceLoading) {
      loading = this.#sourceLoading;
      await loading;
    }
  }

  // A failure no caller can catch (an attribute, a kept value) becomes an error event.
  #report(message) {
    this.dispatchEvent(new ErrorEvent('error', { message, error: new Error(message) }));
  }

  // Applies what the core did in the calls since the last flush; the info panel shown or hidden
  // may change the layout.
  #flush() {
    if (this.#viewer && this.#effects.apply(this.#viewer.flush())) this.#followSize();
  }
}

// Defines the element, once per page, and starts loading the core: a page includes the bundle
// to show viewers, so the core loads while the page is still parsed and the first viewer finds
// it ready or nearly so. A failure reaches each viewer.
export function defineElement() {
  if (customElements.get('dolmira-viewer')) return;
  customElements.define('dolmira-viewer', DolmiraViewer);
  loadCore().catch(() => {});
}
