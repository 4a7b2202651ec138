#include "platform/glyph_rasterizer.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/builtin_glyphs.h"

namespace dolmira::platform {
namespace {

// Stateless, so one serves every thread.
BuiltinGlyphRasterizer builtinGlyphs;
// The rasterizer and its kept masks are the calling thread's: separate boards may be painted on
// separate threads at once, each with the rasterizer its thread installed.
thread_local GlyphRasterizer* installed = nullptr;

struct MaskKey {
  std::string face;
  int height;
  int averageWidth;
  std::string text;

  bool operator<(const MaskKey& other) const {
    return std::tie(height, averageWidth, text, face) <
           std::tie(other.height, other.averageWidth, other.text, other.face);
  }
};

// A board shows a few hundred different labels; past this many the cache starts over.
constexpr std::size_t kMaxCachedMasks = 4096;

std::map<MaskKey, TextMask>& MaskCache() {
  thread_local std::map<MaskKey, TextMask> cache;
  return cache;
}

}  // namespace

bool TextMask::Blank() const {
  return std::all_of(coverage.begin(), coverage.end(), [](std::uint8_t c) { return c == 0; });
}

GlyphRasterizer& CurrentGlyphRasterizer() {
  return installed ? *installed : builtinGlyphs;
}

void InstallGlyphRasterizer(GlyphRasterizer* rasterizer) {
  installed = rasterizer;
  MaskCache().clear();
}

const TextMask& RasterizeCached(const FontSpec& font, std::string_view text) {
  std::map<MaskKey, TextMask>& cache = MaskCache();
  MaskKey key{font.face, font.height, font.averageWidth, std::string(text)};
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  if (cache.size() >= kMaxCachedMasks) cache.clear();
  return cache.emplace(std::move(key), CurrentGlyphRasterizer().Rasterize(font, text))
      .first->second;
}

}  // namespace dolmira::platform
