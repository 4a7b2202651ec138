#pragma once

// Text as pixels. The painter asks for a font (face, character height, average character width)
// and a single line of code page 949 text, and gets back how much of each pixel the text covers,
// with the box the line occupies, so it can place the line as the platform places a single line
// of text: by its advance width and by its cell height (ascent plus descent of the font).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dolmira::platform {

// A font as text asks for it: normal weight, upright, not underlined.
struct FontSpec {
  // The face name in code page 949 ("Arial", "굴림").
  std::string face;
  // The character height in pixels: the height of the font's cell without its internal leading.
  int height = 0;
  // The average character width in pixels; 0 keeps the face's natural width.
  int averageWidth = 0;
};

// A single line of text: coverage of width x height pixels, row by row (0 none, 255 full),
// placed relative to the line's box, whose top-left corner is the start of the line at the
// top of its cell.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
  // Where the mask's top-left pixel lies relative to the box's top-left corner.
  int left = 0;
  int top = 0;
  // The box: the advance width of the line and the font's ascent plus descent.
  int boxWidth = 0;
  int boxHeight = 0;

  // Coverage of the mask pixel (x, y); 0 outside the mask.
  std::uint8_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return coverage[static_cast<std::size_t>(y) * width + x];
  }
  // Whether no pixel is covered.
  bool Blank() const;
};

// Turns text into coverage masks. A program installs the one its platform offers (natively
// FreeType) on each thread that draws text; without one the built-in glyphs serve. One instance
// is used by one thread at a time.
class GlyphRasterizer {
 public:
  virtual ~GlyphRasterizer() = default;

  // The mask of `text` (code page 949, one line) in `font`. A height of 0 or less, or an empty
  // text, gives an empty mask with an empty box.
  virtual TextMask Rasterize(const FontSpec& font, std::string_view text) = 0;

  // The mask of `text` in `font` as far as it shows in a window `width` pixels wide on which
  // the line is centred (its box starts CentredBoxLeft(width, box width) pixels from the window's
  // left): the whole line's box, coverage only over the window's columns, each pixel there as
  // Rasterize gives it. This default cuts Rasterize's mask; a rasterizer draws only what shows
  // where a line may be far wider than its window, so that a long text costs the window.
  virtual TextMask RasterizeCentred(const FontSpec& font, std::string_view text, int width);
};

// Where a line `boxWidth` pixels wide starts in a window `width` pixels wide when it is centred
// on it: half the spare width, rounded toward minus infinity (before the window's left when the
// line is wider).
int CentredBoxLeft(int width, int boxWidth);

// `mask` with its coverage cut to the box columns from `from` up to `to`; the box is kept.
TextMask CutColumns(const TextMask& mask, int from, int to);

// The rasterizer installed on the calling thread. Without one, the built-in glyphs are used.
GlyphRasterizer& CurrentGlyphRasterizer();

// Installs `rasterizer` for the calling thread only (not owned; it must outlive its use);
// nullptr restores the default.
void InstallGlyphRasterizer(GlyphRasterizer* rasterizer);

// The installed rasterizer's RasterizeCentred mask of `text` in `font` for a window `width`
// pixels wide, kept for later requests of the same font, text and width, so that repainting the
// same labels neither rasterizes nor allocates again. Each thread keeps its own masks; they are
// dropped when the thread installs another rasterizer, and the reference stays valid until then
// or until the thread's next request.
const TextMask& RasterizeCentredCached(const FontSpec& font, std::string_view text, int width);

}  // namespace dolmira::platform
