#include "platform/glyph_rasterizer.h"

#include <algorithm>

#include "platform/builtin_glyphs.h"

namespace dolmira::platform {
namespace {

BuiltinGlyphRasterizer builtinGlyphs;
GlyphRasterizer* installed = nullptr;

}  // namespace

bool TextMask::Blank() const {
  return std::all_of(coverage.begin(), coverage.end(), [](std::uint8_t c) { return c == 0; });
}

GlyphRasterizer& CurrentGlyphRasterizer() {
  return installed ? *installed : builtinGlyphs;
}

void InstallGlyphRasterizer(GlyphRasterizer* rasterizer) {
  installed = rasterizer;
}

}  // namespace dolmira::platform
