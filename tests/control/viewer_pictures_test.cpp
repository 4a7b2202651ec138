/*
 * Checks that the viewer's action and bar-button pictures are square bitmaps of the expected size.
 * Each must use only black and the ground colour, with the ground as its transparent colour and at
 * least one pixel of each colour. No two pictures in a set may be the same.
 */
#include "control/viewer_panel_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dolmira::control::test {
namespace {

// The picture as rows of '#' (black) and '.' (ground); '?' for any other colour.
std::string Rows(const platform::Bitmap& picture) {
  std::string rows;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const platform::Color c = picture.Pixel(x, y);
      rows += c == platform::Rgb(0, 0, 0) ? '#' : c == kPictureGround ? '.' : '?';
    }
    rows += '\n';
  }
  return rows;
}

// Each picture's row string is compared with all those before it, so any two equal pictures fail.
// An all-ground or all-black bitmap fails the two find checks.
void ExpectCleanDistinctPictures(const std::vector<platform::Bitmap>& pictures, int size) {
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const platform::Bitmap& p = pictures[i];
    ASSERT_EQ(p.Width(), size) << i;
    ASSERT_EQ(p.Height(), size) << i;
    EXPECT_TRUE(p.Transparent()) << i;
    EXPECT_EQ(p.TransparentColor(), kPictureGround) << i;
    const std::string rows = Rows(p);
    EXPECT_EQ(rows.find('?'), std::string::npos) << i << "\n" << rows;
    EXPECT_NE(rows.find('#'), std::string::npos) << i;
    EXPECT_NE(rows.find('.'), std::string::npos) << i;
    for (const std::string& other : seen)
      EXPECT_NE(rows, other) << i << "\n" << rows;
    seen.push_back(rows);
  }
}

TEST(ViewerPicturesTest, NineActionPicturesAreDistinctBlackShapesOnATransparentGround) {
  ExpectCleanDistinctPictures(ActionPictures(), 16);
}

TEST(ViewerPicturesTest, SevenBarPicturesAreDistinctBlackShapesOnATransparentGround) {
  std::vector<platform::Bitmap> pictures;
  // The bar pictures are 7 pixels square, against 16 for the action pictures; the loop lists every
  // BarPicture value these tests cover.
  for (BarPicture which : {BarPicture::First, BarPicture::Prev, BarPicture::AutoPlay,
                           BarPicture::GoTo, BarPicture::Next, BarPicture::Last, BarPicture::Plus})
    pictures.push_back(BarButtonPicture(which));
  ExpectCleanDistinctPictures(pictures, 7);
}

}  // namespace
}  // namespace dolmira::control::test
