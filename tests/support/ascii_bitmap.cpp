/*
 * Converts bitmaps to text pictures and text pictures back to bitmaps, so tests can compare pixels
 * as strings. AsciiBitmap prints one character per pixel, using either a colour legend or a
 * background/foreground split. Picture and BitmapFromPicture both split their text with Rows,
 * which trims each row and drops blank rows at the start and end. Because of that shared split, an
 * indented raw-string picture compares equal to AsciiBitmap's output.
 */
#include "support/ascii_bitmap.h"

#include <stdexcept>
#include <vector>

namespace dolmira::test {
namespace {

// Strips spaces, tabs and carriage returns from both ends; an all-blank row gives an empty view,
// e.g. "  ab\t" becomes "ab".
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The returned views point into `text`, so callers must use them while that text is alive.
std::vector<std::string_view> Rows(std::string_view text) {
  std::vector<std::string_view> rows;
  while (!text.empty()) {
    const auto end = text.find('\n');
    rows.push_back(Trim(text.substr(0, end)));
    // Text ending in '\n' adds no extra row, since the loop stops once the rest is empty; blank
    // rows in the middle are kept.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  // Dropping blank rows at both ends removes the newline after a raw string's opening and the
  // indented line before its close.
  while (!rows.empty() && rows.front().empty())
    rows.erase(rows.begin());
  while (!rows.empty() && rows.back().empty())
    rows.pop_back();
  return rows;
}

}  // namespace

std::string AsciiBitmap(const platform::Bitmap& bitmap,
                        const std::map<platform::Color, char>& legend) {
  std::string text;
  for (int y = 0; y < bitmap.Height(); ++y) {
    // A newline goes only between rows, none after the last, so a 3-row bitmap has two '\n'.
    if (y > 0) text += '\n';
    for (int x = 0; x < bitmap.Width(); ++x) {
      const auto found = legend.find(bitmap.Pixel(x, y));
      text += found == legend.end() ? '?' : found->second;
    }
  }
  return text;
}

std::string AsciiBitmap(const platform::Bitmap& bitmap, platform::Color background) {
  std::string text;
  for (int y = 0; y < bitmap.Height(); ++y) {
    if (y > 0) text += '\n';
    for (int x = 0; x < bitmap.Width(); ++x)
      text += bitmap.Pixel(x, y) == background ? '.' : '#';
  }
  return text;
}

std::string Picture(std::string_view text) {
  std::string joined;
  for (std::string_view row : Rows(text)) {
    if (!joined.empty()) joined += '\n';
    joined += row;
  }
  return joined;
}

platform::Bitmap BitmapFromPicture(std::string_view text,
                                   const std::map<char, platform::Color>& legend,
                                   platform::PixelFormat format) {
  const std::vector<std::string_view> rows = Rows(text);
  // The first row sets the width; text with no rows gives a 0 x 0 bitmap.
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
  platform::Bitmap bitmap(width, static_cast<int>(rows.size()), format);
  for (int y = 0; y < bitmap.Height(); ++y) {
    // Every row must be as wide as the first, otherwise the picture is rejected.
    if (static_cast<int>(rows[y].size()) != width) throw std::invalid_argument("ragged picture");
    for (int x = 0; x < width; ++x)
      bitmap.SetPixel(x, y, legend.at(rows[y][x]));
  }
  return bitmap;
}

}  // namespace dolmira::test
