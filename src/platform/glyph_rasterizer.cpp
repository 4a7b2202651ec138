/*
 * Picks the calling thread's text rasterizer, falling back to the built-in glyphs, and keeps
 * centred masks per thread. RasterizeCentredCached looks masks up by face, height, average width,
 * window width and text. On a miss, the current rasterizer's RasterizeCentred runs; by default it
 * rasterizes the whole line and cuts it to the window with CentredBoxLeft and CutColumns.
 * Installing a rasterizer clears that thread's masks, so none from the previous rasterizer is
 * returned.
 */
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
  int width;
  std::string text;

  bool operator<(const MaskKey& other) const {
    return std::tie(height, averageWidth, width, text, face) <
           std::tie(other.height, other.averageWidth, other.width, other.text, other.face);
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

TextMask GlyphRasterizer::RasterizeCentred(const FontSpec& font, std::string_view text, int width) {
  const TextMask whole = Rasterize(font, text);
  // from is the window's left edge in box columns: a width of 10 and a box of 30 give
  // CentredBoxLeft -10, so columns [10, 20) are kept.
  const int from = -CentredBoxLeft(width, whole.boxWidth);
  return CutColumns(whole, from, from + width);
}

int CentredBoxLeft(int width, int boxWidth) {
  const int spare = width - boxWidth;
  // Division truncates toward zero, so the negative case is written to round down: spare -3 gives
  // -2.
  return spare >= 0 ? spare / 2 : -((1 - spare) / 2);
}

TextMask CutColumns(const TextMask& mask, int from, int to) {
  TextMask cut;
  cut.boxWidth = mask.boxWidth;
  cut.boxHeight = mask.boxHeight;
  // Columns are in box coordinates; the cut is the overlap of [left, left + width) with [from,
  // to), and no overlap leaves the coverage empty with the box kept.
  const int left = std::max(mask.left, from);
  const int right = std::min(mask.left + mask.width, to);
  if (right <= left || mask.height <= 0) return cut;
  cut.left = left;
  cut.top = mask.top;
  cut.width = right - left;
  cut.height = mask.height;
  cut.coverage.resize(static_cast<std::size_t>(cut.width) * cut.height);
  for (int y = 0; y < cut.height; ++y) {
    const auto row =
        mask.coverage.begin() + static_cast<std::ptrdiff_t>(y) * mask.width + (left - mask.left);
    std::copy(row, row + cut.width,
              cut.coverage.begin() + static_cast<std::ptrdiff_t>(y) * cut.width);
  }
  return cut;
}

GlyphRasterizer& CurrentGlyphRasterizer() {
  return installed ? *installed : builtinGlyphs;
}

void InstallGlyphRasterizer(GlyphRasterizer* rasterizer) {
  installed = rasterizer;
  MaskCache().clear();
}

const TextMask& RasterizeCentredCached(const FontSpec& font, std::string_view text, int width) {
  std::map<MaskKey, TextMask>& cache = MaskCache();
  MaskKey key{font.face, font.height, font.averageWidth, width, std::string(text)};
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  // A full cache is dropped whole, so earlier references stop being valid at this call.
  if (cache.size() >= kMaxCachedMasks) cache.clear();
  return cache.emplace(std::move(key), CurrentGlyphRasterizer().RasterizeCentred(font, text, width))
      .first->second;
}

}  // namespace dolmira::platform
