// A board's canvas: the core's screen bitmap copied in, only the rectangle that changed.
export class BoardView {
  constructor(canvas) {
    this.canvas = canvas;
    // Pages and tests read the board's pixels back; a canvas kept in memory serves both.
    this.context = canvas.getContext('2d', { willReadFrequently: true });
    this.sized = false;
  }

  // `board`: { width, height, pixels (address of the screen's first row), dirty [l, t, r, b] }.
  blit(core, board) {
    const { width, height, pixels } = board;
    if (!pixels || width <= 0 || height <= 0) return;
    let [left, top, right, bottom] = board.dirty;
    if (this.canvas.width !== width || this.canvas.height !== height || !this.sized
      || this.ratio !== board.ratio) {
      this.sized = true;
      this.ratio = board.ratio;
      this.canvas.width = width;
      this.canvas.height = height;
      const ratio = board.ratio || 1;
      this.canvas.style.width = `${width / ratio}px`;
      this.canvas.style.height = `${height / ratio}px`;
      [left, top, right, bottom] = [0, 0, width, height];
    }
    if (right <= left || bottom <= top) return;
    // The core makes the rectangle opaque in one call; the view of it is fresh each time, as
    // the module's memory may have grown and moved.
    const columns = right - left;
    const rows = bottom - top;
    const rect = core.opaqueRect(pixels, width, left, top, right, bottom);
    const image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, rect, columns * rows * 4), columns, rows);
    this.context.putImageData(image, left, top);
  }
}
