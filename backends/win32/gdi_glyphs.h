#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/glyph_rasterizer.h"

namespace dolmira::win32 {

// Text through GDI: the font made from face, character height and average width as the system
// makes it (under Wine the faces resolve through fontconfig), the line drawn grey-scale
// antialiased into a memory bitmap and read back as coverage. The line's box is the advance
// width GDI measures and the font's cell height (ascent plus descent); each character is drawn
// where the advances measured before it end, so the glyphs fill the box as measured (Wine places
// unmeasured text at advances of its own) and any part of a line has the pixels of the whole.
class GdiGlyphRasterizer : public platform::GlyphRasterizer {
 public:
  GdiGlyphRasterizer();
  ~GdiGlyphRasterizer() override;
  GdiGlyphRasterizer(const GdiGlyphRasterizer&) = delete;
  GdiGlyphRasterizer& operator=(const GdiGlyphRasterizer&) = delete;

  // Heights above 4096 pixels and masks over 2^24 pixels are refused (empty).
  platform::TextMask Rasterize(const platform::FontSpec& font, std::string_view text) override;
  // Measures the whole line but draws only the characters that reach the window, so a long line
  // costs its measure and the window; each pixel is Rasterize's.
  platform::TextMask RasterizeCentred(const platform::FontSpec& font, std::string_view text,
                                      int width) override;

 private:
  HFONT FontFor(const platform::FontSpec& font);
  // The mask of `text` over the columns a window `window` pixels wide shows of it when the line
  // is centred on the window, or over the whole line without a window.
  platform::TextMask RasterizeColumns(const platform::FontSpec& font, std::string_view text,
                                      std::optional<int> window);

  HDC dc_;
  std::map<std::tuple<std::string, int, int>, HFONT> fonts_;
};

}  // namespace dolmira::win32
