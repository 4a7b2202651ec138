// Pictures of positions: a board of its own per picture, painted onto a surface without a
// screen with the context's fonts and pictures in place.
#include "dolmira/render.h"

#include <mutex>

#include "dolmira/error.h"
#include "headless/headless_platform.h"
#include "native/freetype_glyphs.h"
#include "native/jpeg_decoder.h"
#include "native/png_file.h"
#include "platform/builtin_glyphs.h"
#include "position_reading.h"
#include "render/builtin_pictures.h"
#include "render/table_painter.h"
#include "text/codec.h"
#include "thread_installs.h"

namespace dolmira {
namespace {

constexpr int kMaxPictureSide = 4096;

// The face the painter asks for, and a check that it and its Korean fallback are on the machine.
// fontconfig builds process-wide tables and locks the first time a configuration is loaded and
// hands them to other threads through atomics of its own; contexts start their fonts one at a
// time, so that a thread starting later finds them complete through this lock.
std::unique_ptr<platform::GlyphRasterizer> SystemGlyphs() {
  static std::mutex starting;
  const std::lock_guard lock(starting);
  std::unique_ptr<native::FreeTypeGlyphRasterizer> glyphs;
  try {
    glyphs = std::make_unique<native::FreeTypeGlyphRasterizer>();
  } catch (const native::FontError& error) {
    throw Error(ErrorKind::FontMissing, std::string("fonts cannot be used: ") + error.what());
  }
  if (glyphs->Resolve("Arial").family.empty()) {
    throw Error(ErrorKind::FontMissing, "no font found for the face Arial");
  }
  if (glyphs->ResolveFallback("Arial").family.empty()) {
    throw Error(ErrorKind::FontMissing, "no font with Korean characters found");
  }
  return glyphs;
}

void CheckRequest(const Position& position, const RenderOptions& options) {
  if (options.width < 1 || options.height < 1 || options.width > kMaxPictureSide ||
      options.height > kMaxPictureSide) {
    throw Error(ErrorKind::InvalidArgument, "a picture is 1 to 4096 pixels wide and high, not " +
                                                std::to_string(options.width) + " x " +
                                                std::to_string(options.height));
  }
  const int size = position.boardSize;
  if (size < ZBadukTable::kMinBoardSize || size > ZBadukTable::kMaxBoardSize ||
      position.points.size() != static_cast<std::size_t>(size) * size) {
    throw Error(ErrorKind::InvalidArgument, "the position's points do not fill its board");
  }
}

// Puts what a point shows onto its cell: stone, then mark, then label, as the cell keeps them.
void SetUpCell(ZBadukStone& cell, const PointState& point, const RenderOptions& options) {
  if (point.stone != Stone::None) cell.SetStoneType(library::StoneTypeOf(point.stone));
  if (point.mark != Mark::None) cell.SetStoneShape(library::ShapeOf(point.mark));
  if (!point.label.empty()) cell.SetStoneChar(text::Utf8ToCp949(point.label));
  if ((point.numbered || point.number > 0) && point.number >= options.numbersFrom) {
    // A stone is placed with its number, which it shows even when that is 0 or below.
    if (point.stone != Stone::None) {
      cell.PlaceStone(library::StoneTypeOf(point.stone), point.number);
    } else {
      cell.SetStoneOrderNo(point.number);
    }
  }
}

void SetUpBoard(ZBadukTable& table, const Position& position, const RenderOptions& options) {
  const bool wood = options.look == BoardLook::Wood;
  table.SetSoundEnabled(false);
  table.SetShowImageBack(false);
  table.SetShowImageTable(wood);
  table.SetShowImageStone(wood);
  table.SetColor(platform::Rgb((options.color >> 16) & 0xFF, (options.color >> 8) & 0xFF,
                               options.color & 0xFF));
  table.SetShowOrderNo(options.numbers);
  table.SetShowMarkingNo(options.marker);
  table.SetShowRuller(options.coordinates);
  table.SetAlignHorizontal(ahCenter);
  table.SetAlignVertical(avCenter);
  table.SetBoardSize(position.boardSize);
  std::vector<ZPointMark> nodeMarks;
  for (int y = 1; y <= position.boardSize; ++y) {
    for (int x = 1; x <= position.boardSize; ++x) {
      const PointState& point = position.at(x, y);
      SetUpCell(*table.Cell(x, y), point, options);
      if (point.nodeMark != Mark::None || !point.nodeLabel.empty()) {
        nodeMarks.push_back(
            {x, y, library::ShapeOf(point.nodeMark), text::Utf8ToCp949(point.nodeLabel)});
      }
    }
  }
  // Drawn over the points as the board draws the marks of the node it shows.
  table.SetShownMarks(std::move(nodeMarks));
  if (position.lastMove) {
    if (ZBadukStone* marked = table.StoneAt(position.lastMove->x, position.lastMove->y)) {
      marked->SetStoneMark(true);
    }
  }
}

Image ImageOf(const platform::Bitmap& screen) {
  Image image;
  image.width = screen.Width();
  image.height = screen.Height();
  image.rgba.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const platform::Color color = screen.Pixel(x, y);
      image.rgba.push_back(static_cast<std::uint8_t>(platform::RedOf(color)));
      image.rgba.push_back(static_cast<std::uint8_t>(platform::GreenOf(color)));
      image.rgba.push_back(static_cast<std::uint8_t>(platform::BlueOf(color)));
      image.rgba.push_back(255);
    }
  }
  return image;
}

}  // namespace

struct RenderContext::Impl {
  platform::SilentPlatform platform;
  std::unique_ptr<platform::GlyphRasterizer> glyphs;
  native::LibJpegDecoder jpeg;
};

RenderContext::RenderContext(Glyphs glyphs) : impl_(std::make_unique<Impl>()) {
  if (glyphs == Glyphs::System) {
    impl_->glyphs = SystemGlyphs();
  } else {
    impl_->glyphs = std::make_unique<platform::BuiltinGlyphRasterizer>();
  }
  const library::ThreadInstalls installs(impl_->platform, impl_->glyphs.get(), &impl_->jpeg);
  render::LoadBuiltinPictures();
}

RenderContext::~RenderContext() = default;
RenderContext::RenderContext(RenderContext&&) noexcept = default;
RenderContext& RenderContext::operator=(RenderContext&&) noexcept = default;

Image RenderContext::render(const Position& position, const RenderOptions& options) const {
  CheckRequest(position, options);
  const library::ThreadInstalls installs(impl_->platform, impl_->glyphs.get(), &impl_->jpeg);
  // The surface outlives the board placed on it.
  headless::HeadlessSurface surface;
  ZBadukTable table;
  SetUpBoard(table, position, options);
  table.SetParent(&surface);
  table.SetPainter(std::make_unique<render::TablePainter>(table));
  table.SetSize(options.width, options.height);
  const Window view = options.view.value_or(position.view);
  table.SetViewRect({view.left, view.top, view.right, view.bottom});
  surface.PaintNow(table);
  return ImageOf(*surface.Screen());
}

void RenderContext::renderPng(const Position& position, const std::string& path,
                              const RenderOptions& options) const {
  writePng(render(position, options), path);
}

void writePng(const Image& image, const std::string& path) {
  if (image.width < 1 || image.height < 1 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    throw Error(ErrorKind::InvalidArgument, "the image holds no picture to write");
  }
  platform::Bitmap bitmap(image.width, image.height);
  const std::uint8_t* pixel = image.rgba.data();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x, pixel += 4) {
      bitmap.SetPixel(x, y, platform::Rgb(pixel[0], pixel[1], pixel[2]));
    }
  }
  try {
    native::WritePng(bitmap, path);
  } catch (const native::PngError& error) {
    throw Error(ErrorKind::WriteFailed, error.what());
  }
}

}  // namespace dolmira
