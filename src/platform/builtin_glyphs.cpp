/*
 * Rasterizes text from a fixed 5 x 9 glyph table into an 8-bit coverage mask. GlyphsOf turns the
 * bytes into glyph pointers. Draw sizes the box from the glyph count and font, builds the overlaps
 * of pixels with grid units along each axis with OverlapsOf, and sums the inked area under each
 * pixel. The two public methods only choose which box columns Draw keeps.
 */
#include "platform/builtin_glyphs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace dolmira::platform {
namespace {

constexpr int kGlyphWidth = 5;
// Five inked columns plus a one-unit gap, so n glyphs span 6n - 1 units once the last gap is
// dropped.
constexpr int kAdvance = 6;
constexpr int kRows = 9;
// Units of leading above the 9-unit grid; they move the mask down but hold no ink.
constexpr int kLeadingRows = 2;
// Cap on mask pixels, checked before the coverage buffer is allocated.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

// One glyph: a row of 5 bits per grid row, the leftmost column in bit 4.
using Glyph = std::array<std::uint8_t, kRows>;

// Pairs an ASCII code with its rows; AsciiGlyph finds it by linear scan.
struct Entry {
  char code;
  Glyph rows;
};

constexpr Entry kGlyphs[] = {
    {' ', {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00, 0, 0}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00, 0, 0}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E, 0, 0}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E, 0, 0}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F, 0, 0}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E, 0, 0}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02, 0, 0}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E, 0, 0}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E, 0, 0}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08, 0, 0}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E, 0, 0}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C, 0, 0}},
    {'A', {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0, 0}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E, 0, 0}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E, 0, 0}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C, 0, 0}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F, 0, 0}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10, 0, 0}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F, 0, 0}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0, 0}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E, 0, 0}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C, 0, 0}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11, 0, 0}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F, 0, 0}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11, 0, 0}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0, 0}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E, 0, 0}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10, 0, 0}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D, 0, 0}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11, 0, 0}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E, 0, 0}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0, 0}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E, 0, 0}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04, 0, 0}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A, 0, 0}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11, 0, 0}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0, 0}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F, 0, 0}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F, 0, 0}},
    {'b', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1E, 0, 0}},
    {'c', {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E, 0, 0}},
    {'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F, 0, 0}},
    {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E, 0, 0}},
    {'f', {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08, 0, 0}},
    {'g', {0x00, 0x00, 0x0F, 0x11, 0x11, 0x11, 0x0F, 0x01, 0x0E}},
    {'h', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11, 0, 0}},
    {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E, 0, 0}},
    {'j', {0x02, 0x00, 0x06, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'k', {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12, 0, 0}},
    {'l', {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E, 0, 0}},
    {'m', {0x00, 0x00, 0x1A, 0x15, 0x15, 0x11, 0x11, 0, 0}},
    {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11, 0, 0}},
    {'o', {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E, 0, 0}},
    {'p', {0x00, 0x00, 0x1E, 0x11, 0x11, 0x11, 0x1E, 0x10, 0x10}},
    {'q', {0x00, 0x00, 0x0F, 0x11, 0x11, 0x11, 0x0F, 0x01, 0x01}},
    {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10, 0, 0}},
    {'s', {0x00, 0x00, 0x0F, 0x10, 0x0E, 0x01, 0x1E, 0, 0}},
    {'t', {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06, 0, 0}},
    {'u', {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D, 0, 0}},
    {'v', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04, 0, 0}},
    {'w', {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A, 0, 0}},
    {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0, 0}},
    {'y', {0x00, 0x00, 0x11, 0x11, 0x11, 0x11, 0x0F, 0x01, 0x0E}},
    {'z', {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F, 0, 0}},
};

constexpr Glyph kFilledSquare = {0x00, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x00, 0, 0};
// Drawn for every character the table lacks, ASCII or not.
constexpr Glyph kBox = {0x1F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F, 0, 0};

const Glyph& AsciiGlyph(char code) {
  for (const Entry& entry : kGlyphs) {
    if (entry.code == code) return entry.rows;
  }
  // Any ASCII byte not listed, such as '.', falls through to the box.
  return kBox;
}

// A byte that may start a two-byte code; together with a following trail byte it makes one
// character.
bool IsLeadByte(std::uint8_t b) {
  return b >= 0x81 && b <= 0xFE;
}

bool IsTrailByte(std::uint8_t b) {
  return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE);
}

// The glyphs of `text`, one per character: a two-byte code is one character, and so is a byte
// that starts no complete code.
std::vector<const Glyph*> GlyphsOf(std::string_view text) {
  std::vector<const Glyph*> glyphs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (b < 0x80) {
      glyphs.push_back(&AsciiGlyph(static_cast<char>(b)));
    } else if (IsLeadByte(b) && i + 1 < text.size() &&
               IsTrailByte(static_cast<std::uint8_t>(text[i + 1]))) {
      // The one two-byte code drawn as the filled square; every other complete two-byte code gets
      // the box.
      const bool square = b == 0xA1 && static_cast<std::uint8_t>(text[i + 1]) == 0xE1;
      glyphs.push_back(square ? &kFilledSquare : &kBox);
      // Skips the trail byte consumed with its lead.
      ++i;
    } else {
      // A high byte that is no lead, or a lead at the end or before a non-trail byte, is one box;
      // the byte after it is read on its own.
      glyphs.push_back(&kBox);
    }
  }
  return glyphs;
}

// p / q rounded half up, for p >= 0 and q > 0.
std::int64_t RoundedQuotient(std::int64_t p, std::int64_t q) {
  // For example, 7 / 2 gives (14 + 2) / 4 = 4, and 5 / 4 gives 14 / 8 = 1.
  return (2 * p + q) / (2 * q);
}

// How much of a grid unit one pixel covers, in units x pixels of the axis.
struct Span {
  // Index of the grid unit along the axis.
  std::int64_t unit = 0;
  // Length shared by the pixel and that unit in the scaled coordinates; a pixel's spans add up to
  // `units`.
  std::int64_t overlap = 0;
};

// The grid units pixel p overlaps along an axis of `units` grid units scaled to `pixels` pixels.
// In that scale unit u spans [u x pixels, (u + 1) x pixels) and pixel p spans
// [p x units, (p + 1) x units).
std::vector<Span> OverlapsOf(std::int64_t p, std::int64_t units, std::int64_t pixels) {
  std::vector<Span> spans;
  // Cross-multiplying both scales keeps the arithmetic in integers.
  const std::int64_t from = p * units;
  const std::int64_t to = from + units;
  // Example: 9 units over 6 pixels, pixel 1 spans [9, 18); unit 1 [6, 12) overlaps 3, unit 2 [12,
  // 18) overlaps 6, and unit 3 starts at 18, ending the loop.
  for (std::int64_t u = from / pixels; u * pixels < to; ++u) {
    const std::int64_t overlap = std::min((u + 1) * pixels, to) - std::max(u * pixels, from);
    if (overlap > 0) spans.push_back({u, overlap});
  }
  return spans;
}

// The mask of `text` over the box columns that `columns(box width)` gives as a pair [from, to):
// the rest of the line is not drawn. Masks over 2^24 pixels, and boxes too wide for an int, are
// refused (empty).
template <typename Columns>
TextMask Draw(const FontSpec& font, std::string_view text, Columns columns) {
  TextMask mask;
  // A non-positive height or empty text gives the default, empty mask.
  if (font.height <= 0 || text.empty()) return mask;
  const std::vector<const Glyph*> glyphs = GlyphsOf(text);
  // Width of the line in grid units: 3 glyphs give 17.
  const std::int64_t units = static_cast<std::int64_t>(glyphs.size()) * kAdvance - 1;
  // A unit is height / 9 pixels across, or 2 x averageWidth / 9 (the natural average width is
  // 4.5 units).
  const std::int64_t unitTimesNine =
      font.averageWidth > 0 ? 2 * static_cast<std::int64_t>(font.averageWidth) : font.height;
  const std::int64_t boxWidth =
      std::max<std::int64_t>(1, RoundedQuotient(units * unitTimesNine, 9));
  // Guards the narrowing to int below.
  if (boxWidth > std::numeric_limits<int>::max()) return mask;
  const auto [from, to] = columns(static_cast<int>(boxWidth));
  // The requested window is clamped into the box; a window wholly outside it leaves width 0 and an
  // empty coverage.
  const std::int64_t left = std::clamp<std::int64_t>(from, 0, boxWidth);
  const std::int64_t width = std::clamp<std::int64_t>(to, left, boxWidth) - left;
  const std::int64_t height = font.height;
  if (width * height > kMaxPixels) return mask;

  // Whether grid unit `unit` along the line is ink in grid row `row`: the glyph is unit / 6, its
  // column unit % 6, bit 4 the leftmost, and column 5 the gap.
  const auto inked = [&](std::int64_t unit, std::int64_t row) {
    const Glyph& glyph = *glyphs[static_cast<std::size_t>(unit / kAdvance)];
    const int column = static_cast<int>(unit % kAdvance);
    return column < kGlyphWidth && (glyph[row] >> (kGlyphWidth - 1 - column) & 1) != 0;
  };
  std::vector<std::vector<Span>> rows;
  for (std::int64_t y = 0; y < height; ++y)
    rows.push_back(OverlapsOf(y, kRows, height));
  // A pixel's area in scaled coordinates: `units` across times 9 down, the divisor that turns
  // summed overlaps into a share.
  const std::int64_t pixelArea = units * kRows;
  mask.boxWidth = static_cast<int>(boxWidth);
  mask.left = static_cast<int>(left);
  mask.width = static_cast<int>(width);
  mask.height = static_cast<int>(height);
  // Two ninths of the height, rounded: height 18 gives top 4 and a box height of 22.
  mask.top = static_cast<int>(RoundedQuotient(kLeadingRows * height, kRows));
  mask.boxHeight = mask.height + mask.top;
  mask.coverage.assign(static_cast<std::size_t>(width * height), 0);
  for (std::int64_t x = 0; x < width; ++x) {
    // Uses the absolute box column left + x, so a windowed mask matches those columns of the full
    // one.
    const std::vector<Span> column = OverlapsOf(left + x, units, boxWidth);
    for (std::int64_t y = 0; y < height; ++y) {
      std::int64_t covered = 0;
      for (const Span& row : rows[static_cast<std::size_t>(y)]) {
        for (const Span& c : column) {
          // Adds the area of each inked unit cell that lies under the pixel.
          if (inked(c.unit, row.unit)) covered += row.overlap * c.overlap;
        }
      }
      // The share scaled to 0..255 and rounded, so a pixel wholly over ink gets 255.
      mask.coverage[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint8_t>(RoundedQuotient(covered * 255, pixelArea));
    }
  }
  return mask;
}

}  // namespace

TextMask BuiltinGlyphRasterizer::Rasterize(const FontSpec& font, std::string_view text) {
  return Draw(font, text, [](int boxWidth) {
    // Keeps every column of the box.
    return std::pair{std::int64_t{0}, std::int64_t{boxWidth}};
  });
}

TextMask BuiltinGlyphRasterizer::RasterizeCentred(const FontSpec& font, std::string_view text,
                                                  int width) {
  return Draw(font, text, [width](int boxWidth) {
    // With `start` from CentredBoxLeft, window column w is box column w - start; Draw clamps this
    // range into the box, so only the columns the window shows are computed.
    const std::int64_t start = CentredBoxLeft(width, boxWidth);
    return std::pair{-start, width - start};
  });
}

}  // namespace dolmira::platform
