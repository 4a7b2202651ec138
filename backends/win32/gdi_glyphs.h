#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/glyph_rasterizer.h"

namespace dolmira::win32 {

// Text through GDI: the font made from face, character height and average width as the system
// makes it (under Wine the faces resolve through fontconfig), the line drawn grey-scale
// antialiased into a memory bitmap and read back as coverage. The line's box is the advance
// width GDI measures and the font's cell height (ascent plus descent).
class GdiGlyphRasterizer : public platform::GlyphRasterizer {
 public:
  GdiGlyphRasterizer();
  ~GdiGlyphRasterizer() override;
  GdiGlyphRasterizer(const GdiGlyphRasterizer&) = delete;
  GdiGlyphRasterizer& operator=(const GdiGlyphRasterizer&) = delete;

  // Heights above 4096 pixels and masks over 2^24 pixels are refused (empty).
  platform::TextMask Rasterize(const platform::FontSpec& font, std::string_view text) override;

 private:
  HFONT FontFor(const platform::FontSpec& font);

  HDC dc_;
  std::map<std::tuple<std::string, int, int>, HFONT> fonts_;
};

}  // namespace dolmira::win32
