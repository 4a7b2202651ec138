/*
 * Checks LibJpegDecoder against the built-in progressive background tile: decoding it gives a 100
 * by 80 warm grey picture, while broken or oversized input returns false and empties the target. A
 * global test environment installs one decoder and loads the built-in pictures before any test
 * runs, so BackBitmap can be compared with a fresh decode.
 */
#include "native/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "render/builtin_pictures.h"
#include "render/resources.h"

namespace dolmira::native {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes are copied into an owned vector so that tests can cut or edit them.
Bytes BlankJpeg() {
  const auto bytes = render::ResourceBytes(render::kJpgBlank);
  return Bytes(bytes.begin(), bytes.end());
}

// Installs the libjpeg decoder before any test runs, as a program does at start-up, so that the
// built-in pictures are decoded with it.
class NativeDecoderEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    platform::InstallJpegDecoder(&decoder_);
    render::LoadBuiltinPictures();
  }
  // Uninstalling keeps no pointer to decoder_ after the environment is gone.
  void TearDown() override { platform::InstallJpegDecoder(nullptr); }

 private:
  LibJpegDecoder decoder_;
};

// Google Test takes ownership of the environment; the variable forces its registration at static
// initialisation.
testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new NativeDecoderEnvironment);

TEST(LibJpegDecoder, DecodesTheProgressiveBackgroundTile) {
  LibJpegDecoder decoder;
  platform::Bitmap picture;
  ASSERT_TRUE(decoder.Decode(BlankJpeg(), picture));
  ASSERT_EQ(picture.Width(), 100);
  ASSERT_EQ(picture.Height(), 80);
  // Per-channel sums; dividing by 8000 = 100 * 80 pixels gives each channel's mean.
  double sum[3] = {0, 0, 0};
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) {
      const platform::Color c = picture.Pixel(x, y);
      sum[0] += platform::RedOf(c);
      sum[1] += platform::GreenOf(c);
      sum[2] += platform::BlueOf(c);
    }
  }
  // A light, warm grey: red above green above blue.
  EXPECT_NEAR(sum[0] / 8000, 226, 4);
  EXPECT_NEAR(sum[1] / 8000, 222, 4);
  EXPECT_NEAR(sum[2] / 8000, 212, 4);
}

TEST(LibJpegDecoder, RefusesBrokenFilesAndLeavesThePictureEmpty) {
  const Bytes whole = BlankJpeg();
  Bytes huge = whole;
  // The frame header's height and width, after SOF2's marker, length and precision.
  const std::uint8_t sof2[] = {0xFF, 0xC2};
  const auto sof = std::search(huge.begin(), huge.end(), std::begin(sof2), std::end(sof2));
  ASSERT_NE(sof, huge.end());
  // Height and width are big-endian at offsets 5 and 7 from the marker; 0x4000 makes each 16384.
  for (int i : {5, 7}) {
    sof[i] = 0x40;
    sof[i + 1] = 0x00;
  }
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"not a JPEG", Bytes(200, 0x42)},
      {"cut in the header", Bytes(whole.begin(), whole.begin() + 100)},
      {"cut in the scans", Bytes(whole.begin(), whole.begin() + whole.size() / 2)},
      {"16384 x 16384 pixels", huge},
  };
  LibJpegDecoder decoder;
  for (const auto& [what, bytes] : cases) {
    // The picture starts non-empty, so Empty afterwards shows that the failed decode cleared it.
    platform::Bitmap picture(4, 4);
    EXPECT_FALSE(decoder.Decode(bytes, picture)) << what;
    EXPECT_TRUE(picture.Empty()) << what;
  }
  platform::Bitmap picture;
  // The same decoder object must still decode after every failure above.
  EXPECT_TRUE(decoder.Decode(whole, picture)) << "usable again after failures";
}

TEST(BuiltinPictures, BackBitmapIsTheDecodedTileOnceADecoderIsInstalled) {
  platform::Bitmap expected;
  LibJpegDecoder decoder;
  ASSERT_TRUE(decoder.Decode(BlankJpeg(), expected));
  // The tile loaded at start-up must equal a direct decode, pixel for pixel.
  EXPECT_EQ(render::BackBitmap(), expected);
  EXPECT_EQ(render::WoodBitmap().Width(), 250);
}

}  // namespace
}  // namespace dolmira::native
