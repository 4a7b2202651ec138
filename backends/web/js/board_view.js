// A board's canvas: the core's screen bitmap copied in, only the rectangle that changed.
export class BoardView {
  constructor(canvas) {
    this.canvas = canvas;
    // Pages and tests read the board's pixels back; a canvas kept in memory serves both.
    this.context = canvas.getContext('2d', { willReadFrequently: true });
    this.image = null;
  }

  // `board`: { width, height, pixels (address of the screen's first row), dirty [l, t, r, b] }.
  blit(core, board) {
    const { width, height, pixels } = board;
    if (!pixels || width <= 0 || height <= 0) return;
    let [left, top, right, bottom] = board.dirty;
    if (this.canvas.width !== width || this.canvas.height !== height || !this.image
      || this.ratio !== board.ratio) {
      this.ratio = board.ratio;
      this.canvas.width = width;
      this.canvas.height = height;
      const ratio = board.ratio || 1;
      this.canvas.style.width = `${width / ratio}px`;
      this.canvas.style.height = `${height / ratio}px`;
      this.image = this.context.createImageData(width, height);
      [left, top, right, bottom] = [0, 0, width, height];
    }
    if (right <= left || bottom <= top) return;
    // A fresh view each time: the module's memory may have grown and moved.
    const source = new Uint32Array(core.HEAPU8.buffer, pixels, width * height);
    const target = new Uint32Array(this.image.data.buffer);
    for (let y = top; y < bottom; y++) {
      const end = y * width + right;
      for (let i = y * width + left; i < end; i++) target[i] = source[i] | 0xff000000;
    }
    this.context.putImageData(this.image, 0, 0, left, top, right - left, bottom - top);
  }
}
