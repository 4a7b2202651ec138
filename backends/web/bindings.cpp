// The module's face to the page: the viewer class and the few functions the page calls once.
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <malloc.h>

#include <cstdint>
#include <vector>

#include "platform/file_stream.h"
#include "platform/glyph_rasterizer.h"
#include "platform/image_decoder.h"
#include "render/builtin_pictures.h"
#include "render/resources.h"
#include "web_glyphs.h"
#include "web_jpeg.h"
#include "web_platform.h"
#include "web_viewer.h"

namespace dolmira::web {
namespace {

using emscripten::val;

BrowserGlyphRasterizer browserGlyphs;
PredecodedJpegDecoder jpegDecoder;

// A copy of the built-in resource's bytes.
val ResourceBytes(const std::string& name) {
  const auto bytes = render::ResourceBytes(name);
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// Keeps the page's decoding (RGBA rows) of the built-in JPEG resource `name`.
void AddDecodedJpeg(const std::string& name, int width, int height, val rgba) {
  const auto pixels = emscripten::convertJSArrayToNumberVector<std::uint8_t>(rgba);
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4)
    return;
  platform::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      picture.SetPixel(x, y, platform::Rgb(p[0], p[1], p[2]));
    }
  }
  const auto bytes = render::ResourceBytes(name);
  jpegDecoder.Add({bytes.begin(), bytes.end()}, std::move(picture));
}

// Installs the browser's platform, its text (unless the built-in glyphs are asked for) and the
// decoded pictures, then loads the built-in pictures.
void StartCore(bool builtinGlyphs) {
  platform::InstallPlatform(&WebPlatform::Instance());
  platform::InstallGlyphRasterizer(builtinGlyphs ? nullptr : &browserGlyphs);
  platform::InstallJpegDecoder(&jpegDecoder);
  render::LoadBuiltinPictures();
}

// The rectangle [left, right) x [top, bottom) of the screen whose first row is at `pixels`
// (`width` pixels a row), as a canvas takes it: its rows one after another, every pixel opaque.
// The copy is kept until the next call.
std::uintptr_t OpaqueRect(std::uintptr_t pixels, int width, int left, int top, int right,
                          int bottom) {
  static std::vector<std::uint32_t> rect;
  const int columns = right - left;
  rect.resize(static_cast<std::size_t>(columns) * (bottom - top));
  const auto* screen = reinterpret_cast<const std::uint32_t*>(pixels);
  std::uint32_t* out = rect.data();
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* row = screen + static_cast<std::size_t>(y) * width + left;
    for (int x = 0; x < columns; ++x)
      *out++ = row[x] | 0xff000000u;
  }
  return reinterpret_cast<std::uintptr_t>(rect.data());
}

// Bytes of the module's memory in use (allocated and not freed).
double UsedMemoryBytes() {
  return static_cast<double>(mallinfo().uordblks);
}

int TickTimer(int id) {
  return WebPlatform::Instance().TickTimer(id);
}

// The largest record file the readers take, for the page to refuse a larger one while it is
// still downloading; and the message the readers give when they refuse one of `size` bytes.
double MaxFileBytes() {
  return static_cast<double>(platform::kMaxReadFileSize);
}

std::string FileTooLargeMessage(const std::string& fileName, double size) {
  return platform::FileTooLargeError(fileName, static_cast<std::int64_t>(size)).what();
}

}  // namespace
}  // namespace dolmira::web

EMSCRIPTEN_BINDINGS(dolmira_web) {
  using dolmira::web::WebViewer;
  emscripten::class_<WebViewer>("Viewer")
      .constructor<int, int>()
      .function("id", &WebViewer::Id)
      .function("call", &WebViewer::Call)
      .function("loadBytes", &WebViewer::LoadBytes)
      .function("resize", &WebViewer::Resize)
      .function("activate", &WebViewer::Activate)
      .function("deactivate", &WebViewer::Deactivate)
      .function("keyPress", &WebViewer::KeyPress)
      .function("mouse", &WebViewer::Mouse)
      .function("selectVariation", &WebViewer::SelectVariation)
      .function("act", &WebViewer::Act)
      .function("paste", &WebViewer::Paste)
      .function("fileChosen", &WebViewer::FileChosen)
      .function("close", &WebViewer::Close)
      .function("flush", &WebViewer::Flush);
  emscripten::function("resourceBytes", &dolmira::web::ResourceBytes);
  emscripten::function("addDecodedJpeg", &dolmira::web::AddDecodedJpeg);
  emscripten::function("startCore", &dolmira::web::StartCore);
  emscripten::function("tickTimer", &dolmira::web::TickTimer);
  emscripten::function("opaqueRect", &dolmira::web::OpaqueRect);
  emscripten::function("usedMemoryBytes", &dolmira::web::UsedMemoryBytes);
  emscripten::function("maxFileBytes", &dolmira::web::MaxFileBytes);
  emscripten::function("fileTooLargeMessage", &dolmira::web::FileTooLargeMessage);
}
