#include "web_glyphs.h"

#include <emscripten/val.h>

#include "text/codec.h"
#include "web_platform.h"

namespace dolmira::web {

platform::TextMask BrowserGlyphRasterizer::Rasterize(const platform::FontSpec& font,
                                                     std::string_view text) {
  platform::TextMask mask;
  if (font.height <= 0 || text.empty()) return mask;
  const emscripten::val drawn =
      Host().call<emscripten::val>("rasterize", text::Cp949ToUtf8(font.face), font.height,
                                   font.averageWidth, text::Cp949ToUtf8(text));
  mask.width = drawn["width"].as<int>();
  mask.height = drawn["height"].as<int>();
  mask.left = drawn["left"].as<int>();
  mask.top = drawn["top"].as<int>();
  mask.boxWidth = drawn["boxWidth"].as<int>();
  mask.boxHeight = drawn["boxHeight"].as<int>();
  mask.coverage = emscripten::convertJSArrayToNumberVector<std::uint8_t>(drawn["coverage"]);
  if (mask.coverage.size() != static_cast<std::size_t>(mask.width) * mask.height) return {};
  return mask;
}

}  // namespace dolmira::web
