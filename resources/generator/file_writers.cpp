/*
 * Writes generated pictures and sounds as BMP, JPEG and WAV files. Small helpers append
 * little-endian integers and ASCII tags to a byte vector, and the BMP and WAV writers build the
 * whole file in memory before handing it to Save. The JPEG writer instead streams rows through
 * libjpeg into a stdio file. Both BMP writers encode the pixel data first, because BmpHeaders
 * needs its final size and the palette to fill in the sizes and offsets.
 */
#include "generator/file_writers.h"

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace dolmira::resources {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Least significant byte first, as BMP and WAV expect; bits above the low 16 are dropped.
void Put16(Bytes& out, unsigned v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

// 0x12345678 becomes the bytes 78 56 34 12.
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutText(Bytes& out, const char* text) {
  while (*text)
    out.push_back(static_cast<std::uint8_t>(*text++));
}

void Save(const std::string& path, const Bytes& bytes) {
  // Truncates any existing file; an open failure also leaves the stream failed, so the single
  // check below covers both opening and writing.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

// File header and BITMAPINFOHEADER of a bottom-up bitmap whose pixel data follows `palette`.
Bytes BmpHeaders(int width, int height, int bits, int compression, const Bytes& palette,
                 std::size_t data_size) {
  // Pixel data follows the 14-byte file header, the 40-byte info header and the palette: with 256
  // four-byte entries that is 14 + 40 + 1024 = 1078.
  const std::uint32_t data_offset = 14 + 40 + static_cast<std::uint32_t>(palette.size());
  Bytes out;
  PutText(out, "BM");
  Put32(out, data_offset + static_cast<std::uint32_t>(data_size));
  Put32(out, 0);
  Put32(out, data_offset);
  Put32(out, 40);
  Put32(out, width);
  // A positive height marks the rows as stored bottom-up.
  Put32(out, height);
  Put16(out, 1);
  Put16(out, bits);
  // Callers pass 0 for uncompressed and 1 for RLE8.
  Put32(out, compression);
  Put32(out, static_cast<std::uint32_t>(data_size));
  Put32(out, 0);
  Put32(out, 0);
  // The number of palette colours, at four bytes each; this is 0 for the 24-bit file, which has no
  // palette.
  Put32(out, static_cast<std::uint32_t>(palette.size() / 4));
  Put32(out, 0);
  out.insert(out.end(), palette.begin(), palette.end());
  return out;
}

// Counts how many pixels from `from` onward equal row[from]. It is at least 1, stops at the row
// end and stops at 255 so the count fits a byte; for the row 5 5 5 7 it returns 3 from 0.
int RunLength(const std::uint8_t* row, int from, int width) {
  int n = 1;
  while (from + n < width && n < 255 && row[from + n] == row[from])
    ++n;
  return n;
}

// One row in RLE8: runs of three or more equal pixels as encoded runs, the stretches between
// them as absolute runs (at least three pixels, padded to a 16-bit boundary).
void EncodeRle8Row(Bytes& out, const std::uint8_t* row, int width) {
  int x = 0;
  while (x < width) {
    const int run = RunLength(row, x, width);
    if (run >= 3) {
      // An encoded run is a count byte followed by the value it repeats.
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(row[x]);
      x += run;
      continue;
    }
    int end = x;
    // Grows the literal stretch up to the next point where a run of three starts, and to at most
    // 255 pixels; for 1 2 3 4 4 4 it stops at 3.
    while (end < width && end - x < 255 && RunLength(row, end, width) < 3)
      ++end;
    const int count = end - x;
    // An escape byte 0 followed by a count of 0, 1 or 2 means end of line, end of bitmap or delta,
    // so stretches shorter than three are written as runs of one.
    if (count < 3) {
      for (; x < end; ++x) {
        out.push_back(1);
        out.push_back(row[x]);
      }
      continue;
    }
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(count));
    out.insert(out.end(), row + x, row + end);
    // Absolute runs must end on a 16-bit boundary, so an odd count gets a pad byte.
    if (count % 2 == 1) out.push_back(0);
    x = end;
  }
}

}  // namespace

void WriteRle8Bmp(const std::string& path, const IndexedImage& image) {
  Bytes palette;
  for (const Rgb8& c : image.palette) {
    // BMP palette entries are blue, green, red, reserved.
    palette.insert(palette.end(), {c.b, c.g, c.r, 0});
  }
  Bytes data;
  for (int y = image.height - 1; y >= 0; --y) {
    EncodeRle8Row(data, image.indices.data() + static_cast<std::size_t>(y) * image.width,
                  image.width);
    // Each row ends with the escape 0 0 (end of line); the last row written, y == 0, ends with 0 1
    // (end of bitmap) instead.
    data.insert(data.end(), {0, y == 0 ? std::uint8_t{1} : std::uint8_t{0}});
  }
  Bytes out = BmpHeaders(image.width, image.height, 8, 1, palette, data.size());
  out.insert(out.end(), data.begin(), data.end());
  Save(path, out);
}

void WriteBmp24(const std::string& path, const Image24& image) {
  // Rows are padded to a multiple of 4 bytes: a width of 50 gives 150 bytes and a stride of 152.
  const int stride = (image.width * 3 + 3) / 4 * 4;
  Bytes data;
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb8& c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      data.insert(data.end(), {c.b, c.g, c.r});
    }
    data.resize(data.size() + stride - image.width * 3, 0);
  }
  Bytes out = BmpHeaders(image.width, image.height, 24, 0, {}, data.size());
  out.insert(out.end(), data.begin(), data.end());
  Save(path, out);
}

void WriteProgressiveJpeg(const std::string& path, const Image24& image) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr error;
  cinfo.err = jpeg_std_error(&error);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);
  cinfo.image_width = image.width;
  cinfo.image_height = image.height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // jpeg_set_defaults picks its settings from in_color_space, so it has to come after the input
  // fields are set.
  jpeg_set_defaults(&cinfo);
  // TRUE keeps the quantization tables within baseline limits.
  jpeg_set_quality(&cinfo, 92, TRUE);
  cinfo.dct_method = JDCT_ISLOW;
  cinfo.write_JFIF_header = TRUE;
  cinfo.JFIF_major_version = 1;
  cinfo.JFIF_minor_version = 1;
  // Selects a progressive scan script; it must come after the defaults and before
  // jpeg_start_compress.
  jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    // jpeg_write_scanlines advances next_scanline, which ends the loop after image_height rows;
    // the same buffer holds each row in turn, in RGB order.
    const Rgb8* pixel = image.pixels.data() + std::size_t{cinfo.next_scanline} * image.width;
    for (int x = 0; x < image.width; ++x) {
      row[3 * x] = pixel[x].r;
      row[3 * x + 1] = pixel[x].g;
      row[3 * x + 2] = pixel[x].b;
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Buffered write errors can first appear on fclose, so its result is checked.
  if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
}

void WriteWav8(const std::string& path, const Sound8& sound) {
  const auto count = static_cast<std::uint32_t>(sound.samples.size());
  Bytes out;
  PutText(out, "RIFF");
  // The RIFF size covers "WAVE" (4 bytes), the fmt chunk (24), the data header (8), the samples
  // and the pad byte; 1710 samples give 1746.
  Put32(out, 36 + count + count % 2);
  PutText(out, "WAVEfmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, sound.rate);
  // The byte rate equals the sample rate because each mono frame is a single byte.
  Put32(out, sound.rate);
  Put16(out, 1);
  Put16(out, 8);
  PutText(out, "data");
  Put32(out, count);
  out.insert(out.end(), sound.samples.begin(), sound.samples.end());
  // Chunks are padded to an even length; the pad byte counts in the RIFF size but not in the data
  // size.
  if (count % 2 == 1) out.push_back(0);
  Save(path, out);
}

}  // namespace dolmira::resources
