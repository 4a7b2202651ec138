#include "gdi_glyphs.h"

#include <algorithm>
#include <cstdint>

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
  platform::TextMask mask;
  if (font.height <= 0 || font.height > kMaxHeight || text.empty() || !dc_) return mask;
  HFONT handle = FontFor(font);
  if (!handle) return mask;
  const std::wstring wide = WideOf(text);
  const HGDIOBJ oldFont = SelectObject(dc_, handle);
  TEXTMETRICW metrics{};
  SIZE extent{};
  GetTextMetricsW(dc_, &metrics);
  GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent);
  mask.boxWidth = extent.cx;
  mask.boxHeight = metrics.tmAscent + metrics.tmDescent;
  // Glyphs may reach past the box (overhangs, italic-like shapes): draw with a margin around it.
  const int margin = font.height / 2 + 2;
  const int width = extent.cx + 2 * margin;
  const int height = mask.boxHeight + 2 * margin;
  if (static_cast<std::int64_t>(width) * height > kMaxPixels) {
    SelectObject(dc_, oldFont);
    return platform::TextMask();
  }
  const MemoryBitmap canvas(dc_, width, height);
  const std::uint32_t* bits = canvas.Bits();
  if (bits) {
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(255, 255, 255));
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutW(dc_, margin, margin, wide.c_str(), static_cast<int>(wide.size()));
    GdiFlush();
  }
  SelectObject(dc_, oldFont);
  if (!bits) return mask;
  // The inked part of the drawing; its grey level is the coverage.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((bits[static_cast<std::size_t>(y) * width + x] & 0xFF00) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return mask;
  mask.left = left - margin;
  mask.top = top - margin;
  mask.width = right - left;
  mask.height = bottom - top;
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const std::uint32_t pixel = bits[static_cast<std::size_t>(top + y) * width + left + x];
      mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
          static_cast<std::uint8_t>((pixel >> 8) & 0xFF);
    }
  }
  return mask;
}

}  // namespace dolmira::win32
