#pragma once

#include "platform/glyph_rasterizer.h"

namespace dolmira::web {

// Text drawn by the browser's own text engine (an offscreen canvas on the page side). Faces
// fall back as the page's fonts allow: "Arial" to a metric-compatible sans face, "굴림" to a
// Korean sans face, then to the page's sans-serif. A line is drawn only as far as its window
// shows it, so a long label costs its cell.
class BrowserGlyphRasterizer : public platform::GlyphRasterizer {
 public:
  platform::TextMask Rasterize(const platform::FontSpec& font, std::string_view text) override;
  platform::TextMask RasterizeCentred(const platform::FontSpec& font, std::string_view text,
                                      int width) override;
};

}  // namespace dolmira::web
