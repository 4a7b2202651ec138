// Loading the core module once per page, from the folder this script came from, and the page
// side of its platform: timers, sound and text.
import BLANK_JPEG from '../../../resources/blank.jpg';
import { rasterizeCentred, rasterizeText } from './glyphs.js';
import { OWN_SCRIPT, SCRIPT_URL } from './own_script.js';
import { sound } from './sound.js';

const BUILTIN_GLYPHS = Boolean(OWN_SCRIPT && OWN_SCRIPT.dataset.glyphs === 'builtin');

// Viewer id -> what applies the viewer's output after a timer's tick.
export const timerListeners = new Map();
const timerHandles = new Map();
let corePromise = null;
let loadedCore = null;

// Bytes of memory the core holds (0 before it loaded); it grows, never shrinks.
export function coreMemoryBytes() {
  return loadedCore ? loadedCore.HEAPU8.length : 0;
}

// Bytes of that memory in use (0 before the core loaded).
export function coreUsedBytes() {
  return loadedCore ? loadedCore.usedMemoryBytes() : 0;
}

export function loadCore() {
  if (!corePromise) corePromise = startCore();
  return corePromise;
}

// The module's code is fetched and compiled while its script loads, not after it.
function compileWasm(url) {
  const arrayCompile = () => fetch(url, { credentials: 'same-origin' })
    .then((response) => {
      if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
      return response.arrayBuffer();
    })
    .then((bytes) => WebAssembly.compile(bytes));
  if (typeof WebAssembly.compileStreaming !== 'function') return arrayCompile();
  // A server that sends the module without its media type defeats streaming compilation only.
  return WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' }))
    .catch(arrayCompile);
}

// A file of the core beside this script, asked for with the script's own query: a version a
// page names the script by names the core that came with it too.
function besideScript(name) {
  const url = new URL(name, SCRIPT_URL);
  url.search = new URL(SCRIPT_URL).search;
  return url.href;
}

async function startCore() {
  const blankPicture = decodeJpeg(BLANK_JPEG);
  blankPicture.catch(() => {}); // reported where it is awaited
  const url = besideScript('dolmira-core.mjs');
  const compiled = compileWasm(besideScript('dolmira-core.wasm'));
  compiled.catch(() => {}); // reported through the instantiation below
  let failInstantiation = null;
  const instantiationFailed = new Promise((resolve, reject) => { failInstantiation = reject; });
  const { default: createCore } = await import(url);
  let core = null;
  const host = {
    setTimer(id, running, interval) {
      clearInterval(timerHandles.get(id));
      timerHandles.delete(id);
      if (!running) return;
      timerHandles.set(id, setInterval(() => {
        const flush = timerListeners.get(core.tickTimer(id));
        if (flush) flush();
      }, Math.max(interval, 1)));
    },
    playSound(name) { sound.play(name); },
    rasterize(face, height, averageWidth, text) {
      return rasterizeText(face, height, averageWidth, text);
    },
    rasterizeCentred(face, height, averageWidth, text, width) {
      return rasterizeCentred(face, height, averageWidth, text, width);
    },
  };
  core = await Promise.race([
    createCore({
      host,
      instantiateWasm(imports, receiveInstance) {
        compiled
          .then((module) => WebAssembly.instantiate(module, imports)
            .then((instance) => receiveInstance(instance, module)))
          .catch(failInstantiation);
        return {};
      },
    }),
    instantiationFailed,
  ]);
  const blank = await blankPicture;
  core.addDecodedJpeg('JPG_BLANK', blank.width, blank.height, blank.pixels);
  sound.keep('WAV_SETSTONE', core.resourceBytes('WAV_SETSTONE'));
  core.startCore(BUILTIN_GLYPHS);
  loadedCore = core;
  return core;
}

// The browser decodes the built-in JPEG picture, from the copy this script carries, while the
// core loads; the core gets its pixels before it first needs them.
async function decodeJpeg(base64) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const picture = await createImageBitmap(new Blob([bytes], { type: 'image/jpeg' }),
    { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(picture.width, picture.height);
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.drawImage(picture, 0, 0);
  picture.close();
  const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
  return { width: canvas.width, height: canvas.height, pixels };
}
