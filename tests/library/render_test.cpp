/*
 * Exercises the library's drawing entry points: a RenderContext built with built-in or system
 * glyphs turns a Position, taken from a Game, into an RGBA Image shaped by RenderOptions. Most
 * tests flip one switch of the options (look, colour, numbers, coordinates, view, marker) and
 * compare whole rgba buffers for equality or difference, so they hold whatever shapes the glyphs
 * have. Other tests cover the Error thrown for sizes or positions that cannot be drawn, PNG
 * output, leaving the thread's installed platform and rasterizer as they were, and four threads
 * drawing at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "dolmira/dolmira.h"
#include "library/library_paths.h"
#include "platform/glyph_rasterizer.h"
#include "platform/platform.h"

namespace dolmira {
namespace {

using test::SamplePath;

// The colour of the picture's pixel (x, y) as 0xRRGGBB.
std::uint32_t PixelAt(const Image& image, int x, int y) {
  // The buffer holds 4 bytes per pixel, row by row; in a 190-wide picture, pixel (2, 1) starts at
  // (1 * 190 + 2) * 4 = 768.
  const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
  // The fourth byte, alpha, is left out, so the result fits 0xRRGGBB.
  return (image.rgba[at] << 16) | (image.rgba[at + 1] << 8) | image.rgba[at + 2];
}

TEST(LibraryRender, DrawsThePositionAsTheSwitchesSay) {
  const RenderContext context(Glyphs::Builtin);
  const Game game = Game::fromFile(SamplePath("sample.sgf"));
  const Position position = game.positionAt(1);
  RenderOptions options;
  options.width = 190;
  options.height = 190;
  const Image wood = context.render(position, options);
  ASSERT_EQ(wood.width, 190);
  // The length width * height * 4 confirms the layout that PixelAt reads.
  ASSERT_EQ(wood.rgba.size(), 190u * 190u * 4u);
  // Cells of 10 pixels: move 1 at (16, 4) is a dark stone; the empty point (3, 3) is not.
  EXPECT_LT(PixelAt(wood, 15 * 10 + 2, 3 * 10 + 2) & 0xFF, 0x60u);
  // Only the low byte, blue, is compared: it stays low on the dark stone and high on the light
  // board.
  EXPECT_GT(PixelAt(wood, 2 * 10 + 2, 2 * 10 + 2) & 0xFF, 0x60u);

  options.look = BoardLook::Plain;
  options.color = 0x00FF00;
  const Image plain = context.render(position, options);
  // With the plain look an empty point is painted in exactly options.color, so the whole colour is
  // compared, not one channel.
  EXPECT_EQ(PixelAt(plain, 2 * 10 + 2, 2 * 10 + 2), 0x00FF00u);

  // Numbers from a later move hide move 1's number: the same picture as no numbers at all.
  options.look = BoardLook::Wood;
  // All three pictures below share this size, so they are compared only with each other, not with
  // the earlier pictures.
  options.width = options.height = 380;
  const Image numbered = context.render(position, options);
  // The position is at move 1, so numbering from move 2 leaves no stone with a number.
  options.numbersFrom = 2;
  const Image fromTwo = context.render(position, options);
  options.numbers = false;
  const Image none = context.render(position, options);
  EXPECT_NE(numbered.rgba, fromTwo.rgba);
  EXPECT_EQ(fromTwo.rgba, none.rgba);

  options.coordinates = true;
  EXPECT_NE(context.render(position, options).rgba, none.rgba);
  options.coordinates = false;
  // Any view other than the default also changes the picture, even with coordinates off.
  options.view = Window{10, 1, 19, 10};
  EXPECT_NE(context.render(position, options).rgba, none.rgba);
}

TEST(LibraryRender, NumbersStonesOfMovesNumberedZeroAndBelow) {
  // A record whose first move is numbered -1: moves -1, 0 and 1 carry their numbers.
  const Game game = Game::fromRecordText("P=B,-1;O-1=B,4,4;O0=W,16,4;O1=B,16,16;");
  const Position position = game.position();
  EXPECT_TRUE(position.at(4, 4).numbered);
  EXPECT_EQ(position.at(4, 4).number, -1);
  EXPECT_TRUE(position.at(16, 4).numbered);
  EXPECT_EQ(position.at(16, 4).number, 0);
  EXPECT_FALSE(position.at(10, 10).numbered);

  const RenderContext context(Glyphs::Builtin);
  RenderOptions options;
  options.width = options.height = 380;
  // The marker stays off for every picture below, so numbered and bare differ in the numbers
  // switch alone.
  options.marker = false;
  const Image numbered = context.render(position, options);
  options.numbers = false;
  const Image bare = context.render(position, options);
  // Only the stone of move 0 shows its number: the pictures differ there.
  Position onlyZero = position;
  for (PointState& point : onlyZero.points)
    if (point.number != 0) {
      // Points already holding 0 keep their flag as it is, so only the stone of move 0 stays
      // numbered.
      point.numbered = false;
      point.number = 0;
    }
  options.numbers = true;
  const Image zeroOnly = context.render(onlyZero, options);
  EXPECT_NE(numbered.rgba, bare.rgba);
  // A picture differing from bare shows that the number 0 is drawn rather than skipped as zero.
  EXPECT_NE(zeroOnly.rgba, bare.rgba);
}

// A node's triangle over a stone and the letters of its variations on empty points draw as the
// position's own mark on that stone and labels on those points would.
TEST(LibraryRender, TheNodeShownDrawsItsMarksAndVariationLetters) {
  // At node 2 the shown node carries the triangle on cc and has three variations; the last, B[],
  // is a pass and so puts no letter on the board.
  Game game = Game::fromBytes("(;SZ[9];B[cc];W[gg]TR[cc](;B[gc])(;B[ge])(;B[]))", Format::Sgf);
  game.goTo(2);
  const Position shown = game.position();
  Position own = shown;
  Position bare = shown;
  // Two copies: own moves the node's marks and labels into the position's own fields, bare drops
  // them.
  for (Position* position : {&own, &bare}) {
    for (PointState& point : position->points) {
      if (position == &own) {
        // A point's own mark is replaced only where the node has one.
        if (point.nodeMark != Mark::None) point.mark = point.nodeMark;
        // The node label is appended to any label the point already had.
        point.label += point.nodeLabel;
      }
      point.nodeMark = Mark::None;
      point.nodeLabel.clear();
    }
  }
  // The SGF letters are 1-based here: cc is (3, 3), gc is (7, 3) and ge is (7, 5).
  ASSERT_EQ(own.at(3, 3).mark, Mark::Triangle);
  ASSERT_EQ(own.at(7, 3).label, "A");
  ASSERT_EQ(own.at(7, 5).label, "B");
  const RenderContext context(Glyphs::Builtin);
  RenderOptions options;
  options.width = options.height = 270;
  const Image picture = context.render(shown, options);
  EXPECT_EQ(picture.rgba, context.render(own, options).rgba);
  EXPECT_NE(picture.rgba, context.render(bare, options).rgba);
}

TEST(LibraryRender, RefusesSizesAndPositionsItCannotDraw) {
  const RenderContext context(Glyphs::Builtin);
  const Position position = Game().position();
  // Zero width, negative height and an oversized width must each throw.
  for (const auto& [width, height] : {std::pair{0, 10}, {10, -1}, {5000, 10}}) {
    RenderOptions options;
    options.width = width;
    options.height = height;
    EXPECT_THROW(context.render(position, options), Error);
  }
  Position broken = position;
  // A position one point short of its board must be refused.
  broken.points.pop_back();
  EXPECT_THROW(context.render(broken), Error);
  // An empty Image cannot be written.
  EXPECT_THROW(writePng(Image{}, "x.png"), Error);
}

TEST(LibraryRender, LeavesNothingInstalledOnTheThread) {
  // The thread's current rasterizer and platform are taken before rendering; both must be the same
  // objects afterwards.
  platform::GlyphRasterizer& glyphs = platform::CurrentGlyphRasterizer();
  platform::Platform& host = platform::CurrentPlatform();
  const RenderContext context(Glyphs::Builtin);
  context.render(Game().position());
  // Moving through a game must also leave them as they were.
  Game().goTo(0);
  EXPECT_EQ(&platform::CurrentGlyphRasterizer(), &glyphs);
  EXPECT_EQ(&platform::CurrentPlatform(), &host);
}

TEST(LibraryRender, WritesPngFiles) {
  // The process id in the name keeps test runs at the same time from sharing one file.
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("dolmira-render-" + std::to_string(getpid()) + ".png");
  const RenderContext context(Glyphs::Builtin);
  context.renderPng(Game::fromFile(SamplePath("sample.bdt")).position(), path.string());
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file begins with one byte followed by the letters "PNG".
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::filesystem::remove(path);
  // Writing into a folder that does not exist throws rather than failing silently.
  EXPECT_THROW(context.renderPng(Game().position(), "/nonexistent-folder/x.png"), Error);
}

TEST(LibraryRender, SystemFontsDrawTheKoreanLabels) {
  const RenderContext context;  // on a machine without fonts this throws FontMissing instead
  const Position diagram = Game::fromFile(SamplePath("sample.bdt")).position();
  // A different picture from the built-in glyphs shows that the system fonts, not the built-in
  // ones, drew the labels.
  EXPECT_NE(context.render(diagram).rgba, RenderContext(Glyphs::Builtin).render(diagram).rgba);
}

// Four threads, each with its own games and context, start their fonts at once and draw what
// one thread alone draws afterwards.
TEST(LibraryRender, FourThreadsDrawTheirOwnGamesAtOnce) {
  const char* files[] = {"sample.sgf", "sample.bdt", "sample.b02", "sample.bdl"};
  constexpr int kRounds = 5;
  std::vector<std::vector<Image>> drawn(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Each thread writes only drawn[t], so the threads need no lock between them.
    threads.emplace_back([&, t] {
      const RenderContext context(Glyphs::System);
      Game game = Game::fromFile(SamplePath(files[t]));
      for (int round = 0; round < kRounds; ++round) {
        // Each round draws the final position, then goes back to the first, so later rounds replay
        // the same moves.
        game.last();
        drawn[t].push_back(context.render(game.position()));
        game.first();
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  for (int t = 0; t < 4; ++t) {
    // A fresh context on the joined main thread gives the reference picture for each file.
    const Image alone =
        RenderContext(Glyphs::System).render(Game::fromFile(SamplePath(files[t])).position());
    // Fewer pictures would mean a thread stopped early.
    ASSERT_EQ(drawn[t].size(), static_cast<std::size_t>(kRounds));
    for (const Image& image : drawn[t])
      EXPECT_EQ(image.rgba, alone.rgba) << files[t];
  }
}

}  // namespace
}  // namespace dolmira
