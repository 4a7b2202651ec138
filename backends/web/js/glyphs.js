// Text for the board, drawn by the browser: one offscreen canvas, a font made of face, character
// height and average character width, and a cache so that a string is drawn once.
const FACE_FAMILIES = new Map([
  ['Arial', '"Arial", "Liberation Sans", sans-serif'],
  ['굴림', '"굴림", "Gulim", "NanumGothic", sans-serif'],
]);
const MAX_CACHED_TEXTS = 4096;
const PAD = 2;
// Lines up to this many characters are measured and drawn whole, as the browser lays them out.
// Measuring a longer one whole costs the browser seconds for a megabyte, so its width is summed
// from its characters' advances and only the characters near the shown columns are drawn.
const LONG_LINE = 1024;
// CSS fonts of which the advances of single characters are kept; past this many they start over.
const MAX_MEASURED_FONTS = 64;
const textCache = new Map();
// CSS font -> the average width of a lower-case letter in it, measured once.
const naturalWidths = new Map();
// CSS font -> the advance of each character alone, by UTF-16 unit (NaN until measured).
const measuredAdvances = new Map();
let textContext = null;
// The font the context is set to: setting a font parses it, which costs more than the drawing.
let contextFont = '';

function familyOf(face) {
  return FACE_FAMILIES.get(face) || `"${face.replace(/["\\]/g, '')}", sans-serif`;
}

// The context set to the font, and the font's horizontal scale.
function fontContext(face, height, averageWidth) {
  if (!textContext) {
    textContext = new OffscreenCanvas(64, 64).getContext('2d', { willReadFrequently: true });
  }
  const context = textContext;
  context.setTransform(1, 0, 0, 1, 0, 0);
  const font = `${height}px ${familyOf(face)}`;
  if (font !== contextFont) {
    context.font = font;
    contextFont = font;
  }
  let natural = naturalWidths.get(font);
  if (natural === undefined) {
    natural = context.measureText('abcdefghijklmnopqrstuvwxyz').width / 26;
    naturalWidths.set(font, natural);
  }
  const scale = averageWidth > 0 && natural > 0 ? averageWidth / natural : 1;
  return { context, font, scale };
}

// Coverage of `columns` x `rows` pixels of `text` drawn from x = `origin` (canvas pixels) on the
// baseline `PAD + ascent`, narrowed by `scale`.
function drawCoverage({ context, font, scale }, text, origin, ascent, columns, rows) {
  const canvas = context.canvas;
  if (canvas.width < columns || canvas.height < rows) {
    canvas.width = Math.max(canvas.width, columns);
    canvas.height = Math.max(canvas.height, rows);
    context.font = font;
  }
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.clearRect(0, 0, canvas.width, canvas.height);
  context.setTransform(scale, 0, 0, 1, origin, 0);
  context.fillStyle = '#000';
  context.textBaseline = 'alphabetic';
  context.fillText(text, 0, PAD + ascent);
  return alphaOf(context.getImageData(0, 0, columns, rows).data, columns, 0, columns, rows);
}

// The alpha of `columns` x `rows` pixels of RGBA rows `stride` pixels wide, from row `top`.
function alphaOf(rgba, stride, top, columns, rows) {
  const coverage = new Uint8Array(columns * rows);
  for (let y = 0; y < rows; y++) {
    const from = ((top + y) * stride) * 4 + 3;
    for (let x = 0; x < columns; x++) coverage[y * columns + x] = rgba[from + x * 4];
  }
  return coverage;
}

export function rasterizeText(face, height, averageWidth, text) {
  const key = `${face}\u0000${height}\u0000${averageWidth}\u0000${text}`;
  const cached = textCache.get(key);
  if (cached) return cached;
  const line = fontContext(face, height, averageWidth);
  const metrics = line.context.measureText(text);
  const ascent = Math.ceil(metrics.fontBoundingBoxAscent);
  const descent = Math.ceil(metrics.fontBoundingBoxDescent);
  const width = Math.max(1, Math.ceil(metrics.width * line.scale) + 2 * PAD);
  const rows = Math.max(1, ascent + descent + 2 * PAD);
  const mask = {
    width, height: rows, left: -PAD, top: -PAD,
    boxWidth: Math.round(metrics.width * line.scale), boxHeight: ascent + descent,
    coverage: drawCoverage(line, text, PAD, ascent, width, rows),
  };
  if (textCache.size >= MAX_CACHED_TEXTS) textCache.clear();
  textCache.set(key, mask);
  return mask;
}

// The advance of a character alone in the context's font, measured once per font.
function advanceOf({ context, font }, unit) {
  let advances = measuredAdvances.get(font);
  if (!advances) {
    if (measuredAdvances.size >= MAX_MEASURED_FONTS) measuredAdvances.clear();
    advances = new Float64Array(65536).fill(NaN);
    measuredAdvances.set(font, advances);
  }
  if (Number.isNaN(advances[unit])) advances[unit] = context.measureText(String.fromCharCode(unit)).width;
  return advances[unit];
}

// The advances of a long line's characters by UTF-16 unit, and their sum: printable ASCII is
// measured each; any other character is taken as wide as the first character of its block of
// 256 codes in the line (the font engine takes a third of a millisecond for each new Korean
// syllable or ideograph, which are as wide as the others of their block).
function lineAdvances(line, text) {
  const advances = new Float64Array(65536).fill(NaN);
  const blocks = new Float64Array(256).fill(NaN);
  let sum = 0;
  for (let i = 0; i < text.length; i++) {
    const unit = text.charCodeAt(i);
    let advance = advances[unit];
    if (advance !== advance) {
      if (unit >= 0x20 && unit < 0x7f) {
        advance = advanceOf(line, unit);
      } else {
        if (Number.isNaN(blocks[unit >> 8])) blocks[unit >> 8] = advanceOf(line, unit);
        advance = blocks[unit >> 8];
      }
      advances[unit] = advance;
    }
    sum += advance;
  }
  return { advances, sum };
}

// Where a line `boxWidth` pixels wide starts in a window `width` pixels wide when it is centred
// on it: half the spare width, rounded toward minus infinity, as the core places it.
function centredBoxLeft(width, boxWidth) {
  return Math.floor((width - boxWidth) / 2);
}

// The mask of `text` as far as it shows in a window `width` pixels wide on which the line is
// centred: the whole line's box, coverage only over the window's columns. A line that can fit
// is drawn whole, so these columns hold the very pixels rasterizeText gives; a longer one is
// drawn from the characters that reach the window, so that it costs the window.
export function rasterizeCentred(face, height, averageWidth, text, width) {
  if (NUMBER.test(text)) {
    const mask = numberMask(face, height, averageWidth, text, width);
    if (mask) return mask;
  }
  const line = fontContext(face, height, averageWidth);
  const long = text.length > LONG_LINE;
  const { advances, sum } = long ? lineAdvances(line, text) : {};
  const advance = long ? sum : line.context.measureText(text).width;
  const boxWidth = Math.round(advance * line.scale);
  // The window's columns, in box columns, as far as the whole line's mask reaches.
  const from = -centredBoxLeft(width, boxWidth);
  const left = Math.max(-PAD, from);
  const right = Math.min(Math.ceil(advance * line.scale) + PAD, from + width);
  let shown = text;
  let shownStart = 0;
  if (long && right > left) {
    // The characters whose ink may reach the window: those advancing within two character
    // heights of it, and one more on each side for the shaping of the edges.
    const margin = (2 * height) / line.scale;
    let first = 0;
    let x = 0;
    while (first < text.length && x + advances[text.charCodeAt(first)] <= left / line.scale - margin) {
      x += advances[text.charCodeAt(first)];
      first += 1;
    }
    if (first > 0) {
      first -= 1;
      x -= advances[text.charCodeAt(first)];
    }
    let last = first;
    for (let end = x; last < text.length && end <= right / line.scale + margin; last++) {
      end += advances[text.charCodeAt(last)];
    }
    shown = text.slice(first, Math.min(text.length, last + 1));
    shownStart = x * line.scale;
  }
  const metrics = line.context.measureText(long ? shown.slice(0, 1) : text);
  const ascent = Math.ceil(metrics.fontBoundingBoxAscent);
  const descent = Math.ceil(metrics.fontBoundingBoxDescent);
  const mask = {
    width: 0, height: 0, left: 0, top: 0, boxWidth, boxHeight: ascent + descent,
    coverage: new Uint8Array(0),
  };
  if (right <= left) return mask;
  const rows = Math.max(1, ascent + descent + 2 * PAD);
  mask.width = right - left;
  mask.height = rows;
  mask.left = left;
  mask.top = -PAD;
  mask.coverage = drawCoverage(line, shown, shownStart - left, ascent, mask.width, rows);
  return mask;
}

// Move numbers: a board asks for up to hundreds of them at once, each in the same face, size and
// cell. Drawing and reading each alone costs a read of the canvas apiece, so the numbers of a
// block of NUMBER_BLOCK are drawn together, each in a band of its own of one canvas at the very
// offsets rasterizeCentred draws it at (so with the same pixels), and read back at once.
const NUMBER = /^[1-9][0-9]{0,5}$/;
const NUMBER_BLOCK = 256;
const MAX_NUMBER_BLOCKS = 32;
// `${face}\0${height}\0${averageWidth}\0${width}\0${block}` -> Map(text -> mask)
const numberBlocks = new Map();

function numberMask(face, height, averageWidth, text, width) {
  const block = Math.floor(Number(text) / NUMBER_BLOCK);
  const key = `${face}\u0000${height}\u0000${averageWidth}\u0000${width}\u0000${block}`;
  let masks = numberBlocks.get(key);
  if (!masks) {
    if (numberBlocks.size >= MAX_NUMBER_BLOCKS) numberBlocks.clear();
    masks = drawNumbers(face, height, averageWidth, width, block);
    numberBlocks.set(key, masks);
  }
  return masks.get(text);
}

function drawNumbers(face, height, averageWidth, width, block) {
  const line = fontContext(face, height, averageWidth);
  const items = [];
  let columns = 1;
  let rows = 0;
  for (let n = Math.max(1, block * NUMBER_BLOCK); n < (block + 1) * NUMBER_BLOCK; n++) {
    const text = String(n);
    // As rasterizeCentred lays out a line that is drawn whole.
    const metrics = line.context.measureText(text);
    const boxWidth = Math.round(metrics.width * line.scale);
    const from = -centredBoxLeft(width, boxWidth);
    const left = Math.max(-PAD, from);
    const right = Math.min(Math.ceil(metrics.width * line.scale) + PAD, from + width);
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent);
    const descent = Math.ceil(metrics.fontBoundingBoxDescent);
    const mask = {
      width: 0, height: 0, left: 0, top: 0, boxWidth, boxHeight: ascent + descent,
      coverage: new Uint8Array(0),
    };
    const item = { text, mask, ascent, top: rows };
    if (right > left) {
      mask.width = right - left;
      mask.height = Math.max(1, ascent + descent + 2 * PAD);
      mask.left = left;
      mask.top = -PAD;
      columns = Math.max(columns, mask.width);
      rows += mask.height;
    }
    items.push(item);
  }
  const masks = new Map(items.map(({ text, mask }) => [text, mask]));
  if (rows === 0) return masks;
  const context = new OffscreenCanvas(columns, rows).getContext('2d', { willReadFrequently: true });
  context.font = line.font;
  context.fillStyle = '#000';
  context.textBaseline = 'alphabetic';
  for (const { text, mask, ascent, top } of items) {
    if (!mask.width) continue;
    context.setTransform(line.scale, 0, 0, 1, -mask.left, top);
    context.fillText(text, 0, PAD + ascent);
  }
  const rgba = context.getImageData(0, 0, columns, rows).data;
  for (const { mask, top } of items) {
    if (mask.width) mask.coverage = alphaOf(rgba, columns, top, mask.width, mask.height);
  }
  return masks;
}
