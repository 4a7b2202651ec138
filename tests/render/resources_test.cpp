/*
 * Checks the built-in resources byte by byte against the formats they claim (the BMP headers, the
 * WAV header and samples, the JPEG marker layout) and checks the decoded pictures by their pixels.
 * Small little- and big-endian readers pull header fields straight out of the resource spans.
 * FormatOf and LayoutOf gather the fields that each test compares. The JPEG loading tests install
 * a fake decoder in SetUp and remove it in TearDown, so every other test starts with no decoder
 * installed.
 */
#include "render/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/image_decoder.h"
#include "render/bmp_reader.h"
#include "render/builtin_pictures.h"

namespace dolmira::render {
namespace {

using Bytes = std::span<const std::uint8_t>;
using platform::Rgb;

// Reads two bytes, low byte first: the bytes 0x34, 0x12 give 0x1234. The bytes are promoted to int
// before the shift, so shifting by 8 keeps the high byte.
std::uint32_t Le16(Bytes b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}
// Joins two 16-bit halves, the low half at at and the high half at at + 2. The caller must leave
// four readable bytes from at.
std::uint32_t Le32(Bytes b, std::size_t at) {
  return Le16(b, at) | (Le16(b, at + 2) << 16);
}
// Big-endian, the order JPEG uses for its lengths and sizes: the bytes FF D8 read as 0xFFD8.
std::uint32_t Be16(Bytes b, std::size_t at) {
  return (b[at] << 8) | b[at + 1];
}
// Copies n raw bytes as text, zero bytes included, so the JFIF identifier compares whole with its
// trailing zero.
std::string Text(Bytes b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + at, b.begin() + at + n);
}

// The flat colour around the stone discs. A pixel counts as part of a stone only when it differs
// from this colour.
constexpr platform::Color kStoneBackground = Rgb(255, 208, 128);

// A name that is near a known one, or empty, must give an empty span, the sign of an unknown
// resource.
TEST(Resources, KnownByTheirExactNamesOnly) {
  for (std::string_view name :
       {kJpgBlank, kBmpTableWood, kBmpStoneBlack, kBmpStoneWhite, kWavSetStone}) {
    EXPECT_FALSE(ResourceBytes(name).empty()) << name;
  }
  for (std::string_view name : {"", "jpg_blank", "BMP_TABLEWOOD ", "BMP_STONEBLACK"}) {
    EXPECT_TRUE(ResourceBytes(name).empty()) << name;
  }
}

// The fields of a bitmap's headers that describe its format.
struct BmpFormat {
  std::int32_t width, height;
  std::uint32_t bits, compression, colours;
};

// The offsets follow the 14-byte BMP file header and the info header after it: 18 is the width, 22
// the height, 28 the bits per pixel, 30 the compression and 46 the colours used. Byte 2 holds the
// whole file size, which must equal the span's length.
BmpFormat FormatOf(Bytes b) {
  EXPECT_EQ(Text(b, 0, 2), "BM");
  EXPECT_EQ(Le32(b, 2), b.size());
  return {static_cast<std::int32_t>(Le32(b, 18)), static_cast<std::int32_t>(Le32(b, 22)),
          Le16(b, 28), Le32(b, 30), Le32(b, 46)};
}

TEST(Resources, TableWoodIsA250PixelRle8PaletteBitmap) {
  const BmpFormat f = FormatOf(ResourceBytes(kBmpTableWood));
  EXPECT_EQ(f.width, 250);
  EXPECT_EQ(f.height, 250);
  EXPECT_EQ(f.bits, 8u);
  EXPECT_EQ(f.compression, 1u);
  // A colour count of zero means the full 256 entries at 8 bits per pixel, so both values describe
  // the same palette.
  EXPECT_TRUE(f.colours == 256 || f.colours == 0) << f.colours;
}

TEST(Resources, TableWoodIsLightWoodWithGrainAlongTheBoard) {
  const platform::Bitmap& wood = WoodBitmap();
  ASSERT_EQ(wood.Width(), 250);
  ASSERT_EQ(wood.Height(), 250);
  // The sums are divided by all 62,500 pixels to give the mean of each channel.
  double sum[3] = {0, 0, 0};
  double across = 0;  // change from one row to the next
  double along = 0;   // change from one column to the next
  for (int y = 0; y < 250; ++y) {
    for (int x = 0; x < 250; ++x) {
      const platform::Color c = wood.Pixel(x, y);
      sum[0] += platform::RedOf(c);
      sum[1] += platform::GreenOf(c);
      sum[2] += platform::BlueOf(c);
      // Grain is measured on green alone. The row-to-row differences must be more than twice the
      // column-to-column ones, and along must stay above zero, so the picture is not flat along
      // each row.
      if (y > 0) across += std::abs(platform::GreenOf(c) - platform::GreenOf(wood.Pixel(x, y - 1)));
      if (x > 0) along += std::abs(platform::GreenOf(c) - platform::GreenOf(wood.Pixel(x - 1, y)));
    }
  }
  EXPECT_NEAR(sum[0] / (250 * 250), 253, 1.5);
  EXPECT_NEAR(sum[1] / (250 * 250), 211, 1.5);
  EXPECT_NEAR(sum[2] / (250 * 250), 121, 1.5);
  EXPECT_GT(across, 2 * along) << "grain lines should run from left to right";
  EXPECT_GT(along, 0);
}

struct StoneCase {
  std::string_view name;
  // The same pair bounds both axes, so the disc's box is square.
  int first, last;  // the disc's extent on each axis
};

class StonePicture : public testing::TestWithParam<StoneCase> {};

TEST_P(StonePicture, IsA24BitDiscOnTheFlatBackground) {
  const Bytes bytes = ResourceBytes(GetParam().name);
  const BmpFormat f = FormatOf(bytes);
  EXPECT_EQ(f.width, 50);
  EXPECT_EQ(f.height, 50);
  EXPECT_EQ(f.bits, 24u);
  EXPECT_EQ(f.compression, 0u);

  const platform::Bitmap stone = ReadBmp(bytes);
  // The top-left 8 x 8 block and the other three corner pixels must all be background, so the disc
  // never reaches a corner.
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(stone.Pixel(x, y), kStoneBackground) << x << "," << y;
  }
  for (auto [x, y] : {std::pair{49, 0}, {0, 49}, {49, 49}}) {
    EXPECT_EQ(stone.Pixel(x, y), kStoneBackground) << x << "," << y;
  }
  // The box starts inverted (left 50, right -1), so the first stone pixel sets all four edges. A
  // picture with no stone pixel would leave 50 and -1.
  int left = 50, right = -1, top = 50, bottom = -1;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      if (stone.Pixel(x, y) == kStoneBackground) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(left, GetParam().first);
  EXPECT_EQ(top, GetParam().first);
  EXPECT_EQ(right, GetParam().last);
  EXPECT_EQ(bottom, GetParam().last);
}

// The black disc spans 1 to 48 and the white one 2 to 49 on both axes, one pixel apart.
INSTANTIATE_TEST_SUITE_P(Resources, StonePicture,
                         testing::Values(StoneCase{kBmpStoneBlack, 1, 48},
                                         StoneCase{kBmpStoneWhite, 2, 49}));

// The integer mean of the three channels: (30, 60, 90) gives 60.
int Brightness(platform::Color c) {
  return (platform::RedOf(c) + platform::GreenOf(c) + platform::BlueOf(c)) / 3;
}

TEST(BuiltinPictures, StonesAreTheDecodedResources) {
  EXPECT_EQ(BlackStoneBitmap(), ReadBmp(ResourceBytes(kBmpStoneBlack)));
  EXPECT_EQ(WhiteStoneBitmap(), ReadBmp(ResourceBytes(kBmpStoneWhite)));
  EXPECT_EQ(BlackStoneBitmap().Pixel(0, 0), kStoneBackground);
  EXPECT_EQ(WhiteStoneBitmap().Pixel(0, 0), kStoneBackground);
  // The sample points, 25,25 for black and 26,26 for white, each lie near the middle of their
  // disc's extent.
  EXPECT_LT(Brightness(BlackStoneBitmap().Pixel(25, 25)), 80);
  EXPECT_GT(Brightness(WhiteStoneBitmap().Pixel(26, 26)), 180);
}

TEST(Resources, SetStoneIsA1710Byte8BitMonoWave) {
  const Bytes b = ResourceBytes(kWavSetStone);
  ASSERT_GE(b.size(), 44u);
  EXPECT_EQ(Text(b, 0, 4), "RIFF");
  // The RIFF size counts every byte after the first 8. With a 16-byte fmt chunk the data header
  // ends at byte 44, so 1710 samples make a 1754-byte file.
  EXPECT_EQ(Le32(b, 4), b.size() - 8);
  EXPECT_EQ(Text(b, 8, 8), "WAVEfmt ");
  EXPECT_EQ(Le32(b, 16), 16u);
  EXPECT_EQ(Le16(b, 20), 1u);  // PCM
  EXPECT_EQ(Le16(b, 22), 1u);  // channels
  EXPECT_EQ(Le32(b, 24), 11025u);
  EXPECT_EQ(Le32(b, 28), 11025u);  // bytes per second
  EXPECT_EQ(Le16(b, 32), 1u);      // bytes per sample frame
  EXPECT_EQ(Le16(b, 34), 8u);
  EXPECT_EQ(Text(b, 36, 4), "data");
  EXPECT_EQ(Le32(b, 40), 1710u);
  EXPECT_EQ(b.size(), 44u + 1710u);
}

TEST(Resources, SetStoneIsAShortClickWithoutOffsetOrClipping) {
  // The samples are unsigned 8-bit, with silence at 128.
  const Bytes samples = ResourceBytes(kWavSetStone).subspan(44);
  ASSERT_EQ(samples.size(), 1710u);
  double sum = 0;
  int loudest_at = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i];
    // 0 and 255 are the limits of 8-bit audio, so a sample at either counts as clipped.
    EXPECT_TRUE(samples[i] > 0 && samples[i] < 255) << "clipped at " << i;
    if (std::abs(samples[i] - 128) > std::abs(samples[loudest_at] - 128)) loudest_at = int(i);
  }
  // A mean within 0.5 of 128 means the wave carries no offset from silence.
  EXPECT_NEAR(sum / samples.size(), 128, 0.5);
  // At 11025 samples per second, 110 samples last about 10 ms.
  EXPECT_LT(loudest_at, 110) << "the loudest moment should come in the first 10 ms";
  EXPECT_GT(std::abs(samples[loudest_at] - 128), 64);
  // The last 20 samples stay within 1 of silence, so the click dies away before the data ends.
  for (std::size_t i = samples.size() - 20; i < samples.size(); ++i) {
    EXPECT_NEAR(samples[i], 128, 1) << i;
  }
}

// The markers of a JPEG file up to its first scan, and the number of scans.
struct JpegLayout {
  std::vector<int> markers;
  std::string jfif;
  int jfif_major = 0, jfif_minor = 0;
  int width = 0, height = 0, components = 0;
  int scans = 0;
};

JpegLayout LayoutOf(Bytes b) {
  JpegLayout l;
  // The walk starts just after SOI. Each segment is FF, a marker byte, a big-endian length that
  // counts itself but not the marker, then its data, so the next segment begins at pos + 2 +
  // length. The walk stops at the first FF DA, at a byte that is not FF, or when fewer than four
  // bytes remain.
  std::size_t pos = 2;
  while (pos + 4 <= b.size() && b[pos] == 0xFF && b[pos + 1] != 0xDA) {
    const int marker = b[pos + 1];
    const std::size_t length = Be16(b, pos + 2);
    const std::size_t data = pos + 4;
    l.markers.push_back(marker);
    // Only the first APP0 is read: five identifier bytes, then the major and minor version.
    if (marker == 0xE0 && l.jfif.empty()) {
      l.jfif = Text(b, data, 5);
      l.jfif_major = b[data + 5];
      l.jfif_minor = b[data + 6];
    }
    // Frame markers run from C0 to CF, except C4 (Huffman tables) and CC (arithmetic
    // conditioning). After the precision byte their data holds the height, the width and the
    // component count.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
      l.height = int(Be16(b, data + 1));
      l.width = int(Be16(b, data + 3));
      l.components = b[data + 5];
    }
    pos += 2 + length;
  }
  // Entropy-coded data escapes every 0xFF, so FF DA occurs only as a start-of-scan marker.
  for (std::size_t i = 0; i + 1 < b.size(); ++i)
    l.scans += b[i] == 0xFF && b[i + 1] == 0xDA;
  return l;
}

TEST(Resources, BlankIsAProgressiveJfif101ColourJpeg) {
  const Bytes b = ResourceBytes(kJpgBlank);
  ASSERT_GT(b.size(), 4u);
  EXPECT_EQ(Be16(b, 0), 0xFFD8u);
  EXPECT_EQ(Be16(b, b.size() - 2), 0xFFD9u);
  const JpegLayout l = LayoutOf(b);
  ASSERT_FALSE(l.markers.empty());
  EXPECT_EQ(l.markers.front(), 0xE0);
  EXPECT_EQ(l.jfif, std::string("JFIF\0", 5));
  EXPECT_EQ(l.jfif_major, 1);
  EXPECT_EQ(l.jfif_minor, 1);
  EXPECT_NE(std::find(l.markers.begin(), l.markers.end(), 0xC2), l.markers.end())
      << "a progressive frame";
  // There is no baseline frame alongside the progressive one.
  EXPECT_EQ(std::find(l.markers.begin(), l.markers.end(), 0xC0), l.markers.end());
  EXPECT_EQ(l.width, 100);
  EXPECT_EQ(l.height, 80);
  EXPECT_EQ(l.components, 3);
  // A progressive file spreads its image over several scans, so FF DA occurs more than once.
  EXPECT_GT(l.scans, 1);
}

// A decoder that records what it was given and answers as told.
class FakeJpegDecoder : public platform::JpegDecoder {
 public:
  // Fills in a 3 x 2 bitmap even when it reports failure, so an empty picture after a failed load
  // shows that the loader cleared it itself.
  bool Decode(std::span<const std::uint8_t> bytes, platform::Bitmap& picture) override {
    given = bytes;
    ++calls;
    picture = platform::Bitmap(3, 2);
    return succeed;
  }

  bool succeed = true;
  int calls = 0;
  // Keeps only a view, so comparing data() shows whether the loader handed over the resource's own
  // bytes.
  std::span<const std::uint8_t> given;
};

class LoadJpegResourceTest : public testing::Test {
 protected:
  void SetUp() override { platform::InstallJpegDecoder(&decoder_); }
  // The decoder is installed globally. Clearing it here keeps it from reaching tests outside this
  // fixture.
  void TearDown() override { platform::InstallJpegDecoder(nullptr); }

  FakeJpegDecoder decoder_;
};

TEST_F(LoadJpegResourceTest, HandsTheResourceBytesToTheInstalledDecoder) {
  platform::Bitmap picture;
  EXPECT_TRUE(LoadJpegResource(picture, kJpgBlank));
  EXPECT_EQ(decoder_.given.data(), ResourceBytes(kJpgBlank).data());
  EXPECT_EQ(decoder_.given.size(), ResourceBytes(kJpgBlank).size());
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(picture.Height(), 2);
}

TEST_F(LoadJpegResourceTest, LeavesTheBitmapEmptyWhenItCannot) {
  platform::Bitmap picture(5, 5);
  // An unknown name fails before the decoder is reached, so calls stays 0.
  EXPECT_FALSE(LoadJpegResource(picture, "JPG_NONE"));
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(decoder_.calls, 0);

  // Next, a known name with a failing decoder: the picture must still end up empty.
  decoder_.succeed = false;
  picture = platform::Bitmap(5, 5);
  EXPECT_FALSE(LoadJpegResource(picture, kJpgBlank));
  EXPECT_TRUE(picture.Empty());
}

TEST(LoadJpegResource, WithoutADecoderTheBitmapIsEmpty) {
  platform::Bitmap picture(5, 5);
  EXPECT_FALSE(LoadJpegResource(picture, kJpgBlank));
  EXPECT_TRUE(picture.Empty());
}

}  // namespace
}  // namespace dolmira::render
