/*
 * Decodes the bytes of a BMP file into a platform Bitmap. ReadHeader checks the file and info
 * headers, the size limits and the supported formats (8-bit palette uncompressed or RLE8, 24-bit
 * uncompressed), and loads the palette. ReadBmp then either fills the bitmap row by row from
 * uncompressed data, or clears it to palette entry 0 and decodes RLE8 runs over it. Malformed or
 * unsupported input throws BmpError.
 */
#include "render/bmp_reader.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace dolmira::render {
namespace {

using platform::Color;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionRle8 = 1;
// Caps each side at 16384 and the pixel count at 2^24 (4096 by 4096), which bounds the bitmap the
// decoder allocates.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

using Bytes = std::span<const std::uint8_t>;

// Little-endian reads; each caller has already checked that the bytes read lie inside the span.
std::uint32_t U16(Bytes b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}

std::uint32_t U32(Bytes b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

// Reinterprets the bits as two's complement, so a negative height, meaning rows stored top-down,
// comes back negative.
std::int32_t S32(Bytes b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

struct Header {
  int width = 0;
  int height = 0;
  bool top_down = false;
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
  std::uint32_t data_offset = 0;
  std::uint32_t data_size = 0;
  std::vector<Color> palette;
};

std::vector<Color> ReadPalette(Bytes b, std::size_t at, std::uint32_t used) {
  // A used count of 0 means a full 256 entries; each entry is 4 bytes in blue, green, red,
  // reserved order.
  const std::uint32_t count = used == 0 ? 256 : used;
  if (count > 256) throw BmpError("palette of " + std::to_string(count) + " colours");
  // Compares the bytes left against the count, so no end offset is computed that could wrap; the
  // first test keeps the subtraction from wrapping.
  if (b.size() < at || (b.size() - at) / 4 < count) throw BmpError("palette truncated");
  std::vector<Color> palette(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t p = at + 4 * i;
    palette[i] = platform::Rgb(b[p + 2], b[p + 1], b[p]);
  }
  return palette;
}

void CheckFormat(const Header& h) {
  const bool palette8 =
      h.bits == 8 && (h.compression == kCompressionNone || h.compression == kCompressionRle8);
  const bool rgb24 = h.bits == 24 && h.compression == kCompressionNone;
  if (!palette8 && !rgb24) {
    throw BmpError(std::to_string(h.bits) + " bits per pixel with compression " +
                   std::to_string(h.compression) + " not supported");
  }
  // The RLE8 decoder only counts rows from the bottom.
  if (h.compression == kCompressionRle8 && h.top_down) {
    throw BmpError("RLE8 bitmap stored top-down");
  }
}

Header ReadHeader(Bytes b) {
  // 54 bytes, the 14-byte file header and the 40-byte info header, cover every fixed field read
  // below.
  if (b.size() < kFileHeaderSize + kInfoHeaderSize) throw BmpError("too short for a bitmap");
  if (b[0] != 'B' || b[1] != 'M') throw BmpError("no bitmap signature");
  const std::uint32_t header_size = U32(b, 14);
  if (header_size < kInfoHeaderSize) {
    throw BmpError("header of " + std::to_string(header_size) + " bytes not supported");
  }
  // Longer info headers are accepted; the palette is read after the whole header.
  if (b.size() - kFileHeaderSize < header_size) throw BmpError("header truncated");
  Header h;
  // Read into 64 bits so that std::abs of the smallest 32-bit value and width * rows cannot
  // overflow.
  const std::int64_t width = S32(b, 18);
  const std::int64_t height = S32(b, 22);
  if (width <= 0 || height == 0) throw BmpError("empty picture");
  h.top_down = height < 0;
  const std::int64_t rows = std::abs(height);
  // Example: 5000 by 4000 passes the side limit but is 20,000,000 pixels, above 16,777,216, and is
  // rejected.
  if (width > kMaxSide || rows > kMaxSide || width * rows > kMaxPixels) {
    throw BmpError("picture too large");
  }
  h.width = static_cast<int>(width);
  h.height = static_cast<int>(rows);
  h.bits = U16(b, 28);
  h.compression = U32(b, 30);
  h.data_offset = U32(b, 10);
  h.data_size = U32(b, 34);
  CheckFormat(h);
  // Offset 46 holds the count of colours used.
  if (h.bits == 8) h.palette = ReadPalette(b, kFileHeaderSize + header_size, U32(b, 46));
  // Only the start is checked here; each pixel reader checks that its own data fits.
  if (h.data_offset > b.size()) throw BmpError("pixel data beyond the end of the file");
  return h;
}

Color PaletteColor(const Header& h, std::uint8_t index) {
  // Indices past a short palette give black instead of reading beyond it.
  return index < h.palette.size() ? h.palette[index] : platform::Rgb(0, 0, 0);
}

void ReadUncompressed(Bytes b, const Header& h, platform::Bitmap& out) {
  // Rows are padded to 4 bytes: width 5 at 24 bits is 15 bytes, rounded up to 16; at 8 bits, 5
  // bytes round up to 8.
  const std::size_t stride = (static_cast<std::size_t>(h.width) * h.bits + 31) / 32 * 4;
  // data_offset was checked against the size, so the subtraction cannot wrap, and division avoids
  // multiplying stride by height.
  if ((b.size() - h.data_offset) / stride < static_cast<std::size_t>(h.height)) {
    throw BmpError("pixel data truncated");
  }
  for (int r = 0; r < h.height; ++r) {
    // Bottom-up files store the lowest picture row first, so file row r lands at y = height - 1 -
    // r.
    const int y = h.top_down ? r : h.height - 1 - r;
    const std::uint8_t* p = b.data() + h.data_offset + r * stride;
    for (int x = 0; x < h.width; ++x) {
      out.SetPixel(x, y,
                   h.bits == 8 ? PaletteColor(h, p[x])
                               : platform::Rgb(p[3 * x + 2], p[3 * x + 1], p[3 * x]));
    }
  }
}

// RLE8 pairs: (count > 0, index) repeats index count times; (0, 0) ends the line, (0, 1) the
// bitmap, (0, 2, dx, dy) moves the position; (0, n >= 3) is followed by n indices, padded to an
// even count. Pixels outside the picture are dropped.
void ReadRle8(Bytes b, const Header& h, platform::Bitmap& out) {
  std::size_t end = b.size();
  // A data size of 0, or one running past the file, falls back to reading until the file ends.
  if (h.data_size != 0 && h.data_size <= end - h.data_offset) end = h.data_offset + h.data_size;
  std::size_t pos = h.data_offset;
  std::int64_t x = 0;
  std::int64_t row = 0;  // counted from the bottom
  // Drops pixels that runs or deltas push past the width or above the top row; x and row are
  // 64-bit, so long runs cannot wrap them.
  auto put = [&](std::int64_t at, std::uint8_t index) {
    if (at < h.width && row < h.height) {
      out.SetPixel(static_cast<int>(at), static_cast<int>(h.height - 1 - row),
                   PaletteColor(h, index));
    }
  };
  while (true) {
    // Every code is two bytes; fewer than two left means the data ran out before an end-of-bitmap
    // mark.
    if (end - pos < 2) {
      if (row >= h.height) return;  // every row ended; only the end-of-bitmap mark is missing
      throw BmpError("RLE8 data ends before the end of the bitmap");
    }
    const std::uint8_t count = b[pos];
    const std::uint8_t value = b[pos + 1];
    pos += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i)
        put(x + i, value);
      x += count;
    } else if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (end - pos < 2) throw BmpError("RLE8 delta truncated");
      // A delta moves right by dx and up by dy rows, since rows count from the bottom.
      x += b[pos];
      row += b[pos + 1];
      pos += 2;
    } else {
      // Absolute runs are padded to an even length: 5 indices take 6 bytes, 4 take 4.
      const std::size_t padded = value + (value & 1);
      if (end - pos < padded) throw BmpError("RLE8 absolute run truncated");
      for (int i = 0; i < value; ++i)
        put(x + i, b[pos + i]);
      x += value;
      pos += padded;
    }
  }
}

}  // namespace

platform::Bitmap ReadBmp(std::span<const std::uint8_t> bytes) {
  const Header h = ReadHeader(bytes);
  platform::Bitmap out(h.width, h.height);
  if (h.compression == kCompressionRle8) {
    // Pixels RLE8 never writes, such as those skipped by deltas or early line ends, keep palette
    // entry 0.
    const Color background = PaletteColor(h, 0);
    for (int y = 0; y < h.height; ++y) {
      for (int x = 0; x < h.width; ++x)
        out.SetPixel(x, y, background);
    }
    ReadRle8(bytes, h, out);
  } else {
    ReadUncompressed(bytes, h, out);
  }
  return out;
}

}  // namespace dolmira::render
