/*
 * Hands text drawing to the page: the face and the text are converted from code page 949 to UTF-8
 * and passed to the host's "rasterize" or "rasterizeCentred" function, and the object the page
 * returns is turned into a TextMask.
 */
#include "web_glyphs.h"

#include <emscripten/val.h>

#include "text/codec.h"
#include "web_platform.h"

namespace dolmira::web {
namespace {

// The mask the page drew; empty when its coverage does not match its size.
platform::TextMask MaskOf(const emscripten::val& drawn) {
  // Reads the page object's integer fields and its coverage array, one byte for each pixel, row by
  // row.
  platform::TextMask mask;
  mask.width = drawn["width"].as<int>();
  mask.height = drawn["height"].as<int>();
  mask.left = drawn["left"].as<int>();
  mask.top = drawn["top"].as<int>();
  mask.boxWidth = drawn["boxWidth"].as<int>();
  mask.boxHeight = drawn["boxHeight"].as<int>();
  mask.coverage = emscripten::convertJSArrayToNumberVector<std::uint8_t>(drawn["coverage"]);
  // A 10 x 4 mask needs exactly 40 coverage values; any other count gives an empty mask.
  if (mask.coverage.size() != static_cast<std::size_t>(mask.width) * mask.height) return {};
  return mask;
}

}  // namespace

platform::TextMask BrowserGlyphRasterizer::Rasterize(const platform::FontSpec& font,
                                                     std::string_view text) {
  // Empty text or a height that is not positive returns at once, with no call to the page.
  if (font.height <= 0 || text.empty()) return {};
  return MaskOf(Host().call<emscripten::val>("rasterize", text::Cp949ToUtf8(font.face), font.height,
                                             font.averageWidth, text::Cp949ToUtf8(text)));
}

platform::TextMask BrowserGlyphRasterizer::RasterizeCentred(const platform::FontSpec& font,
                                                            std::string_view text, int width) {
  if (font.height <= 0 || text.empty()) return {};
  // The window width goes to the page, which draws only the part of the line that window shows.
  return MaskOf(Host().call<emscripten::val>("rasterizeCentred", text::Cp949ToUtf8(font.face),
                                             font.height, font.averageWidth,
                                             text::Cp949ToUtf8(text), width));
}

}  // namespace dolmira::web
