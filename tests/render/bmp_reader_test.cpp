#include "render/bmp_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dolmira::render {
namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::Rgb;

void Put16(Bytes& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The fields of a bitmap file that the cases vary.
struct BmpFile {
  int width = 1;
  int height = 1;
  unsigned bits = 24;
  std::uint32_t compression = 0;
  std::uint32_t header_size = 40;
  std::uint32_t palette_count = 0;  // written to the header; 0 means 256 for 8 bits
  std::vector<platform::Color> palette;
  Bytes data;

  Bytes Encode() const {
    const std::uint32_t offset = 14 + header_size + 4 * static_cast<std::uint32_t>(palette.size());
    Bytes out{'B', 'M'};
    Put32(out, offset + static_cast<std::uint32_t>(data.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, header_size);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, compression);
    Put32(out, static_cast<std::uint32_t>(data.size()));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, palette_count);
    Put32(out, 0);
    out.resize(14 + header_size, 0);
    for (platform::Color c : palette) {
      out.insert(out.end(), {std::uint8_t(platform::BlueOf(c)), std::uint8_t(platform::GreenOf(c)),
                             std::uint8_t(platform::RedOf(c)), 0});
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
  }
};

// Palette colour i is (i, 10 * i, 200), so a picture reads back as a diagram of indices.
std::vector<platform::Color> Palette(int count) {
  std::vector<platform::Color> palette;
  for (int i = 0; i < count; ++i)
    palette.push_back(Rgb(i, 10 * i, 200));
  return palette;
}

// One line per row, top row first: the palette index of each pixel as a digit, "?" for a colour
// outside the palette.
std::string Diagram(const platform::Bitmap& b) {
  std::string out;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const platform::Color c = b.Pixel(x, y);
      const int i = platform::RedOf(c);
      out += (i < 10 && c == Rgb(i, 10 * i, 200)) ? static_cast<char>('0' + i) : '?';
    }
    out += '\n';
  }
  return out;
}

BmpFile Rgb24(int width, int height, Bytes data) {
  BmpFile file;
  file.width = width;
  file.height = height;
  file.data = std::move(data);
  return file;
}

BmpFile Indexed8(int width, int height, int colours, Bytes data) {
  BmpFile file = Rgb24(width, height, std::move(data));
  file.bits = 8;
  file.palette_count = static_cast<std::uint32_t>(colours);
  file.palette = Palette(colours);
  return file;
}

BmpFile Rle8(int width, int height, Bytes data) {
  BmpFile file = Indexed8(width, height, 10, std::move(data));
  file.compression = 1;
  return file;
}

// Rows are written bottom row first. Every escape appears: encoded runs, absolute runs of odd
// and even length, end of line, delta, and an end of bitmap in the middle of the top row.
const Bytes kAllEscapes = {
    3, 1, 0, 3, 2, 3, 4, 0, 0, 0,  // run of three 1s, absolute 2 3 4 with its pad, end of line
    0, 4, 5, 6, 7, 8, 1, 9, 0, 0,  // absolute 5 6 7 8 without pad, one 9, end of line
    1, 3, 0, 2, 2, 1, 2, 4,        // one 3, delta 2 right and 1 up, two 4s in the top row
    0, 1,                          // end of bitmap, the rest of the top row untouched
};

TEST(BmpReaderRle8, DecodesEveryEscape) {
  const Bytes bytes = Rle8(6, 4, kAllEscapes).Encode();
  EXPECT_EQ(Diagram(ReadBmp(bytes)),
            "000440\n"
            "300000\n"
            "567890\n"
            "111234\n");
}

TEST(BmpReaderRle8, DropsPixelsBeyondTheRowAndAcceptsAMissingEndAfterTheLastRow) {
  // A run longer than the row does not spill into the next one; a delta past the right edge
  // writes nothing. After both rows have ended, the end-of-bitmap mark may be missing.
  const Bytes bytes = Rle8(3, 2, {5, 7, 0, 0, 0, 2, 9, 0, 2, 2, 0, 0}).Encode();
  EXPECT_EQ(Diagram(ReadBmp(bytes)),
            "000\n"
            "777\n");
}

TEST(BmpReaderRle8, EveryCutOfTheDataIsAnError) {
  const Bytes whole = Rle8(6, 4, kAllEscapes).Encode();
  ASSERT_NO_THROW(ReadBmp(whole));
  for (std::size_t size = 0; size < whole.size(); ++size) {
    // An exact-size copy, so that a read past the end is caught by the sanitizers.
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_THROW(ReadBmp(cut), BmpError) << "cut at " << size;
  }
}

TEST(BmpReader24, BottomUpRowsArePaddedToFourBytes) {
  // 3 x 2 pixels: 9 bytes a row plus 3 bytes of padding; the bottom row comes first.
  const Bytes rows = {1,  2,  3,  4,  5,  6,  7,  8,  9,  0xEE, 0xEE, 0xEE,  // bottom row
                      10, 20, 30, 40, 50, 60, 70, 80, 90, 0,    0,    0};
  const BmpFile file = Rgb24(3, 2, rows);
  const platform::Bitmap b = ReadBmp(file.Encode());
  ASSERT_EQ(b.Width(), 3);
  ASSERT_EQ(b.Height(), 2);
  EXPECT_EQ(b.Pixel(0, 1), Rgb(3, 2, 1));
  EXPECT_EQ(b.Pixel(2, 1), Rgb(9, 8, 7));
  EXPECT_EQ(b.Pixel(0, 0), Rgb(30, 20, 10));
  EXPECT_EQ(b.Pixel(2, 0), Rgb(90, 80, 70));
}

TEST(BmpReader24, TopDownWithALargerHeader) {
  // A negative height stores the top row first; a 124-byte header is read like a 40-byte one.
  BmpFile file = Rgb24(1, -2, {1, 2, 3, 0, 4, 5, 6, 0});
  file.header_size = 124;
  const platform::Bitmap b = ReadBmp(file.Encode());
  EXPECT_EQ(b.Pixel(0, 0), Rgb(3, 2, 1));
  EXPECT_EQ(b.Pixel(0, 1), Rgb(6, 5, 4));
}

TEST(BmpReader8, UncompressedIndicesThroughAShortPalette) {
  // Five pixels a row padded to eight bytes; index 7 lies beyond the three colours and is black.
  const Bytes rows = {0, 1, 2, 1, 0, 0xEE, 0xEE, 0xEE,  // bottom row
                      2, 2, 7, 1, 1, 0,    0,    0};
  const BmpFile file = Indexed8(5, 2, 3, rows);
  const platform::Bitmap b = ReadBmp(file.Encode());
  EXPECT_EQ(Diagram(b),
            "22?11\n"
            "01210\n");
  EXPECT_EQ(b.Pixel(2, 0), Rgb(0, 0, 0));
}

struct Malformed {
  const char* what;
  Bytes bytes;
};

Bytes Patched(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes.at(at) = value;
  return bytes;
}

std::vector<Malformed> MalformedFiles() {
  const Bytes rgb = Rgb24(2, 2, Bytes(16, 0)).Encode();
  BmpFile rle = Rle8(2, 2, {2, 1, 0, 1});
  BmpFile wide = rle;
  wide.width = 20000;
  BmpFile top_down_rle = rle;
  top_down_rle.height = -2;
  BmpFile rle24 = rle;
  rle24.bits = 24;
  BmpFile big_palette = rle;
  big_palette.palette_count = 300;
  BmpFile short_palette = rle;
  short_palette.palette.resize(4);
  short_palette.data.clear();
  return {
      {"empty", {}},
      {"signature", Patched(rgb, 1, 'X')},
      {"old 12-byte header", Patched(rgb, 14, 12)},
      {"zero width", Patched(Patched(rgb, 18, 0), 19, 0)},
      {"zero height", Patched(rgb, 22, 0)},
      {"16 bits", Patched(rgb, 28, 16)},
      {"bit fields", Patched(rgb, 30, 3)},
      {"24 bits RLE8", rle24.Encode()},
      {"RLE8 top-down", top_down_rle.Encode()},
      {"too wide", wide.Encode()},
      {"300 colours", big_palette.Encode()},
      {"palette cut short", short_palette.Encode()},
      {"data offset beyond the file", Patched(rgb, 11, 0x10)},
      {"rows cut short", Bytes(rgb.begin(), rgb.end() - 1)},
      {"RLE8 rows missing", Rle8(2, 2, {2, 1, 0, 0}).Encode()},
      {"RLE8 absolute run without pad", Rle8(4, 1, {0, 3, 1, 2, 3}).Encode()},
      {"RLE8 delta cut short", Rle8(4, 1, {0, 2, 1}).Encode()},
  };
}

TEST(BmpReader, MalformedFilesThrow) {
  for (const Malformed& m : MalformedFiles()) {
    EXPECT_THROW(ReadBmp(m.bytes), BmpError) << m.what;
  }
}

TEST(BmpReader, ErrorsSayWhatIsWrong) {
  const Bytes rows_missing = Rle8(2, 2, {2, 1, 0, 0}).Encode();
  try {
    ReadBmp(rows_missing);
    FAIL() << "no error";
  } catch (const BmpError& e) {
    EXPECT_EQ(std::string(e.what()), "RLE8 data ends before the end of the bitmap");
  }
}

}  // namespace
}  // namespace dolmira::render
