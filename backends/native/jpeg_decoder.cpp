#include "native/jpeg_decoder.h"

// jpeglib.h needs the definitions of <cstdio> first.
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace dolmira::native {
namespace {

constexpr unsigned long kMaxPixels = 1ul << 24;

// libjpeg reports fatal errors by calling error_exit, which must not return: it jumps back to
// Decode. Warnings (corrupt or missing data) are counted by libjpeg and not printed.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void OnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void OnMessage(j_common_ptr) {}

}  // namespace

// Every object with a destructor lives before the setjmp, so the jump skips none.
bool LibJpegDecoder::Decode(std::span<const std::uint8_t> bytes, platform::Bitmap& picture) {
  picture = platform::Bitmap();
  std::vector<JSAMPLE> row;
  jpeg_decompress_struct cinfo;
  ErrorManager error;
  cinfo.err = jpeg_std_error(&error.pub);
  error.pub.error_exit = OnError;
  error.pub.output_message = OnMessage;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&cinfo);
    picture = platform::Bitmap();
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), bytes.size());
  jpeg_read_header(&cinfo, TRUE);
  if (static_cast<unsigned long>(cinfo.image_width) * cinfo.image_height > kMaxPixels) {
    std::longjmp(error.jump, 1);
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int width = static_cast<int>(cinfo.output_width);
  picture.SetSize(width, static_cast<int>(cinfo.output_height));
  row.resize(static_cast<std::size_t>(width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < width; ++x) {
      picture.SetPixel(x, y, platform::Rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
  }
  jpeg_finish_decompress(&cinfo);
  const bool clean = error.pub.num_warnings == 0;
  jpeg_destroy_decompress(&cinfo);
  if (!clean) picture = platform::Bitmap();
  return clean;
}

}  // namespace dolmira::native
