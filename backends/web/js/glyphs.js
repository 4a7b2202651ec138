// Text for the board, drawn by the browser: one offscreen canvas, a font made of face, character
// height and average character width, and a cache so that a string is drawn once.
const FACE_FAMILIES = new Map([
  ['Arial', '"Arial", "Liberation Sans", sans-serif'],
  ['굴림', '"굴림", "Gulim", "NanumGothic", sans-serif'],
]);
const MAX_CACHED_TEXTS = 4096;
const PAD = 2;
const textCache = new Map();
// CSS font -> the average width of a lower-case letter in it, measured once.
const naturalWidths = new Map();
let textContext = null;

function familyOf(face) {
  return FACE_FAMILIES.get(face) || `"${face.replace(/["\\]/g, '')}", sans-serif`;
}

function rasterizeText(face, height, averageWidth, text) {
  const key = `${face}\u0000${height}\u0000${averageWidth}\u0000${text}`;
  const cached = textCache.get(key);
  if (cached) return cached;
  if (!textContext) {
    textContext = new OffscreenCanvas(64, 64).getContext('2d', { willReadFrequently: true });
  }
  const context = textContext;
  context.setTransform(1, 0, 0, 1, 0, 0);
  const font = `${height}px ${familyOf(face)}`;
  context.font = font;
  let natural = naturalWidths.get(font);
  if (natural === undefined) {
    natural = context.measureText('abcdefghijklmnopqrstuvwxyz').width / 26;
    naturalWidths.set(font, natural);
  }
  const scale = averageWidth > 0 && natural > 0 ? averageWidth / natural : 1;
  const metrics = context.measureText(text);
  const ascent = Math.ceil(metrics.fontBoundingBoxAscent);
  const descent = Math.ceil(metrics.fontBoundingBoxDescent);
  const width = Math.max(1, Math.ceil(metrics.width * scale) + 2 * PAD);
  const rows = Math.max(1, ascent + descent + 2 * PAD);
  const canvas = context.canvas;
  if (canvas.width < width || canvas.height < rows) {
    canvas.width = Math.max(canvas.width, width);
    canvas.height = Math.max(canvas.height, rows);
    context.font = font;
  }
  context.clearRect(0, 0, canvas.width, canvas.height);
  context.setTransform(scale, 0, 0, 1, PAD, 0);
  context.fillStyle = '#000';
  context.textBaseline = 'alphabetic';
  context.fillText(text, 0, PAD + ascent);
  const rgba = context.getImageData(0, 0, width, rows).data;
  const coverage = new Uint8Array(width * rows);
  for (let i = 0; i < coverage.length; i++) coverage[i] = rgba[i * 4 + 3];
  const mask = {
    width, height: rows, left: -PAD, top: -PAD,
    boxWidth: Math.round(metrics.width * scale), boxHeight: ascent + descent, coverage,
  };
  if (textCache.size >= MAX_CACHED_TEXTS) textCache.clear();
  textCache.set(key, mask);
  return mask;
}
