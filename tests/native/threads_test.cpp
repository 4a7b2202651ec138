// Separate boards used, drawn and rendered on separate threads at once, each thread with its own
// platform, glyphs and JPEG decoder, give exactly what the same work gives on one thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "board/go_board.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "native/freetype_glyphs.h"
#include "native/jpeg_decoder.h"
#include "platform/glyph_rasterizer.h"
#include "platform/image_decoder.h"
#include "render/builtin_pictures.h"
#include "render/table_painter.h"
#include "support/generated_game.h"

namespace dolmira::test {
namespace {

constexpr unsigned kThreads = 4;

struct Rendered {
  std::string recordText;
  std::vector<platform::Bitmap> pictures;
};

// Plays the generated game of `seed`, writes its record text and paints every fifth position:
// the JPEG background, the wooden board and stones scaled to a size of the seed's own, move
// numbers and coordinates in FreeType's glyphs. Installs for the calling thread only.
Rendered RenderGame(unsigned seed) {
  headless::HeadlessPlatform host;
  native::FreeTypeGlyphRasterizer glyphs;
  native::LibJpegDecoder decoder;
  platform::InstallGlyphRasterizer(&glyphs);
  platform::InstallJpegDecoder(&decoder);
  render::LoadBuiltinPictures();

  Rendered rendered;
  {
    headless::HeadlessSurface window;
    ZBadukTable board;
    board.SetParent(&window);
    board.SetPainter(std::make_unique<render::TablePainter>(board));
    board.SetShowRuller(true);
    board.SetSize(180 + 37 * static_cast<int>(seed), 200 + 23 * static_cast<int>(seed));
    board.SetBoardSize(kGeneratedGameSize);
    GenerateGame(board, seed);
    rendered.recordText = GetRecordText(board);
    for (int n = board.StartOrderNo() - 1; n <= board.OrderNum(); n += 5) {
      board.SetOrderNo(n);
      window.PaintNow(board);
      rendered.pictures.push_back(*window.Screen());
    }
  }
  platform::InstallGlyphRasterizer(nullptr);
  platform::InstallJpegDecoder(nullptr);
  return rendered;
}

TEST(ThreadsTest, FourThreadsRenderWhatOneThreadRenders) {
  // The threads go first, so that they also race for the first load of the built-in pictures.
  std::vector<Rendered> together(kThreads);
  {
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < kThreads; ++i)
      threads.emplace_back([&together, i] { together[i] = RenderGame(i + 1); });
  }
  ASSERT_FALSE(render::BackBitmap().Empty()) << "the background needs a JPEG decoder";
  for (unsigned i = 0; i < kThreads; ++i) {
    SCOPED_TRACE("game " + std::to_string(i + 1));
    const Rendered alone = RenderGame(i + 1);
    ASSERT_GT(alone.pictures.size(), 2u);
    EXPECT_EQ(together[i].recordText, alone.recordText);
    ASSERT_EQ(together[i].pictures.size(), alone.pictures.size());
    for (std::size_t p = 0; p < alone.pictures.size(); ++p)
      EXPECT_TRUE(together[i].pictures[p] == alone.pictures[p]) << "picture " << p;
  }
  // Different games on boards of different sizes: no thread could pass by drawing another's.
  EXPECT_NE(together[0].recordText, together[1].recordText);
  EXPECT_NE(together[0].pictures.back().Width(), together[1].pictures.back().Width());
}

}  // namespace
}  // namespace dolmira::test
