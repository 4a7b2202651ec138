#include "gdi_glyphs.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "wide_text.h"

namespace dolmira::win32 {
namespace {

constexpr int kMaxHeight = 4096;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

// A 32-bit top-down memory bitmap selected into a DC while it lives.
class MemoryBitmap {
 public:
  MemoryBitmap(HDC dc, int width, int height) : dc_(dc) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const std::uint32_t*>(bits);
    if (bitmap_) old_ = SelectObject(dc, bitmap_);
  }
  ~MemoryBitmap() {
    if (!bitmap_) return;
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;
  // The pixels, 0x00RRGGBB, row by row; nullptr when the bitmap could not be made.
  const std::uint32_t* Bits() const { return bitmap_ ? bits_ : nullptr; }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  const std::uint32_t* bits_ = nullptr;
};

// A font selected into a DC while it lives.
class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font) : dc_(dc), old_(SelectObject(dc, font)) {}
  ~SelectedFont() { SelectObject(dc_, old_); }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A line measured in the font selected into a DC: its characters, where each one's advance
// ends, its box, and the margin kept around the box where glyphs may reach past their advances
// (overhangs, italic-like shapes).
struct MeasuredLine {
  std::wstring characters;
  std::vector<int> ends;
  int boxWidth = 0;
  int boxHeight = 0;
  int margin = 0;
};

// `text` measured in `font`, selected into `dc`; nothing when its advances pass the range of int.
std::optional<MeasuredLine> Measure(HDC dc, const platform::FontSpec& font, std::string_view text) {
  MeasuredLine line;
  line.characters = WideOf(text);
  line.ends.resize(line.characters.size());
  SIZE extent{};
  if (!GetTextExtentExPointW(dc, line.characters.c_str(), static_cast<int>(line.ends.size()), 0,
                             nullptr, line.ends.data(), &extent) ||
      !std::is_sorted(line.ends.begin(), line.ends.end()) ||
      (!line.ends.empty() && line.ends.front() < 0)) {
    return std::nullopt;
  }
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  line.boxWidth = extent.cx;
  line.boxHeight = metrics.tmAscent + metrics.tmDescent;
  line.margin = font.height / 2 + 2;
  return line;
}

// The coverage of `line` over its box columns from `left` up to `right` (within the margin
// around the box) and its rows with the margin above and below, with the box. Only the
// characters whose ink can reach those columns are drawn, each where the advances before it end,
// so a part of a line has the pixels of the whole. Nothing when that drawing would exceed the
// pixel limit.
std::optional<platform::TextMask> DrawColumns(HDC dc, const MeasuredLine& line, std::int64_t left,
                                              std::int64_t right) {
  platform::TextMask mask;
  mask.boxWidth = line.boxWidth;
  mask.boxHeight = line.boxHeight;
  if (right <= left) return mask;
  const int height = line.boxHeight + 2 * line.margin;
  if ((right - left) * height > kMaxPixels) return std::nullopt;
  const int width = static_cast<int>(right - left);
  // A glyph's ink reaches at most the margin past its advance: the first character drawn is the
  // first ending after the margin left of the columns, the last the one before the first that
  // starts the margin right of them or later.
  const std::vector<int>& ends = line.ends;
  const std::size_t first =
      std::upper_bound(ends.begin(), ends.end(), left - line.margin) - ends.begin();
  const std::size_t beyond =
      std::lower_bound(ends.begin(), ends.end(), right + line.margin) - ends.begin();
  const std::size_t last = std::max(first, std::min(ends.size(), beyond + 1));
  const std::int64_t pen = first == 0 ? 0 : ends[first - 1];
  std::vector<INT> advances(last - first);
  for (std::size_t i = first; i < last; ++i)
    advances[i - first] = ends[i] - (i == 0 ? 0 : ends[i - 1]);

  const MemoryBitmap canvas(dc, width, height);
  const std::uint32_t* bits = canvas.Bits();
  if (!bits) return mask;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  ExtTextOutW(dc, static_cast<int>(pen - left), line.margin, 0, nullptr,
              line.characters.c_str() + first, static_cast<UINT>(last - first), advances.data());
  GdiFlush();
  // The inked part of the drawing; its grey level is the coverage.
  int inkLeft = width, top = height, inkRight = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((bits[static_cast<std::size_t>(y) * width + x] & 0xFF00) == 0) continue;
      inkLeft = std::min(inkLeft, x);
      inkRight = std::max(inkRight, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (inkRight <= inkLeft) return mask;
  mask.left = static_cast<int>(left + inkLeft);
  mask.top = top - line.margin;
  mask.width = inkRight - inkLeft;
  mask.height = bottom - top;
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const std::uint32_t pixel = bits[static_cast<std::size_t>(top + y) * width + inkLeft + x];
      mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
          static_cast<std::uint8_t>((pixel >> 8) & 0xFF);
    }
  }
  return mask;
}

}  // namespace

GdiGlyphRasterizer::GdiGlyphRasterizer() : dc_(CreateCompatibleDC(nullptr)) {}

GdiGlyphRasterizer::~GdiGlyphRasterizer() {
  for (auto& [key, font] : fonts_)
    DeleteObject(font);
  DeleteDC(dc_);
}

HFONT GdiGlyphRasterizer::FontFor(const platform::FontSpec& font) {
  const auto key = std::make_tuple(font.face, font.height, font.averageWidth);
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  LOGFONTW description{};
  // A negative height asks for the character height, the cell without its internal leading.
  description.lfHeight = -font.height;
  description.lfWidth = std::max(0, font.averageWidth);
  description.lfWeight = FW_NORMAL;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_TT_PRECIS;
  description.lfQuality = ANTIALIASED_QUALITY;
  const std::wstring face = WideOf(font.face).substr(0, LF_FACESIZE - 1);
  std::copy(face.begin(), face.end(), description.lfFaceName);
  HFONT made = CreateFontIndirectW(&description);
  fonts_[key] = made;
  return made;
}

platform::TextMask GdiGlyphRasterizer::Rasterize(const platform::FontSpec& font,
                                                 std::string_view text) {
  return RasterizeColumns(font, text, std::nullopt);
}

platform::TextMask GdiGlyphRasterizer::RasterizeCentred(const platform::FontSpec& font,
                                                        std::string_view text, int width) {
  return RasterizeColumns(font, text, width);
}

platform::TextMask GdiGlyphRasterizer::RasterizeColumns(const platform::FontSpec& font,
                                                        std::string_view text,
                                                        std::optional<int> window) {
  if (font.height <= 0 || font.height > kMaxHeight || text.empty() || !dc_) return {};
  HFONT handle = FontFor(font);
  if (!handle) return {};
  const SelectedFont selected(dc_, handle);
  const std::optional<MeasuredLine> line = Measure(dc_, font, text);
  if (!line) return {};
  std::int64_t left = -line->margin;
  std::int64_t right = std::int64_t{line->boxWidth} + line->margin;
  if (window) {
    const std::int64_t from = -platform::CentredBoxLeft(*window, line->boxWidth);
    left = std::max(left, from);
    right = std::min(right, from + *window);
  }
  std::optional<platform::TextMask> mask = DrawColumns(dc_, *line, left, right);
  return mask ? *std::move(mask) : platform::TextMask();
}

}  // namespace dolmira::win32
