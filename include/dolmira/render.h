#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dolmira/export.h"
#include "dolmira/types.h"

namespace dolmira {

// Where the texts on the board (move numbers, labels, coordinates) come from.
enum class Glyphs {
  System,   // the fonts installed on the machine, through fontconfig
  Builtin,  // the library's own small pixel font: the same pixels on every machine
};

// How a board and its stones look.
enum class BoardLook {
  Wood,   // the wood texture and shaded stones
  Plain,  // a flat colour (RenderOptions::color) and drawn stones
};

// The display switches of one picture.
struct RenderOptions {
  int width = 500;  // picture size in pixels, 1 to 4096 each
  int height = 500;
  bool numbers = true;         // move numbers on the stones
  int numbersFrom = std::numeric_limits<int>::min();  // stones of moves below this show no number
  bool coordinates = false;    // the ruler of column and row numbers beside the board
  bool marker = true;          // the marker on the last move's stone
  std::optional<Window> view;  // the part of the board to show; the position's own when empty
  BoardLook look = BoardLook::Wood;
  std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB: around the board, and the plain board itself
};

// A picture: width x height pixels, row by row from the top, 4 bytes each (red, green, blue,
// alpha; alpha is always 255).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Draws positions. A context owns everything drawing needs (its fonts, its picture decoder, the
// board pictures) and puts it in place on the calling thread only while it draws, so nothing
// has to be installed beforehand and nothing is left behind. One thread at a time may use a
// context; separate contexts may draw on separate threads at once.
class DOLMIRA_API RenderContext {
 public:
  // A context with the given glyphs. Throws Error (FontMissing) when Glyphs::System finds no
  // font for the board's Latin texts or no Korean one, rather than drawing with another.
  explicit RenderContext(Glyphs glyphs = Glyphs::System);
  ~RenderContext();
  RenderContext(RenderContext&&) noexcept;
  RenderContext& operator=(RenderContext&&) noexcept;
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  // Draws `position` as `options` say. Throws Error (InvalidArgument) for a size outside 1 to
  // 4096 or a position whose points do not match its board size.
  Image render(const Position& position, const RenderOptions& options = {}) const;
  // Draws `position` and writes it to `path` as a PNG file. Throws Error as render does, and
  // WriteFailed when the file cannot be written.
  void renderPng(const Position& position, const std::string& path,
                 const RenderOptions& options = {}) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes `image` to `path` as a PNG file. Throws Error: InvalidArgument for an empty image,
// WriteFailed when the file cannot be written.
DOLMIRA_API void writePng(const Image& image, const std::string& path);

}  // namespace dolmira
