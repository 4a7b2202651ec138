/*
 * WritePng and ReadPng must give back a small picture exactly, and every failure, from a missing
 * file, text that is no PNG, a missing folder or an empty picture, must throw PngError with the
 * path in its message. ExpectPngError fails the test when the call returns normally.
 */
#include "native/png_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace dolmira::native {
namespace {

std::string TempPath(const std::string& name) {
  // The name is appended to the temporary directory as is, which relies on TempDir ending in a
  // separator.
  return testing::TempDir() + name;
}

// Expects `call` to throw a PngError whose message names `path`.
template <typename Call>
void ExpectPngError(Call call, const std::string& path) {
  try {
    call();
    ADD_FAILURE() << "no error for " << path;
  } catch (const PngError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

TEST(PngFile, WritesAndReadsBackEveryPixel) {
  // Each channel varies with x, y or their product, so swapped axes or channels would show; the
  // largest values, 216, 240 and 231, stay within 0 to 255.
  platform::Bitmap picture(7, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x)
      picture.SetPixel(x, y, platform::Rgb(x * 36, y * 60, 255 - x * y));
  }
  const std::string path = TempPath("dolmira_png_round_trip.png");
  WritePng(picture, path);
  EXPECT_EQ(ReadPng(path), picture);
}

TEST(PngFile, ErrorsNameTheFile) {
  const std::string missing = TempPath("dolmira_no_such_file.png");
  ExpectPngError([&] { ReadPng(missing); }, missing);

  const std::string text = TempPath("dolmira_not_a_png.png");
  // The temporary stream is closed at the end of this statement, before ReadPng opens the file.
  std::ofstream(text) << "this is no picture";
  ExpectPngError([&] { ReadPng(text); }, text);

  const std::string no_folder = TempPath("dolmira_no_such_folder/picture.png");
  ExpectPngError([&] { WritePng(platform::Bitmap(2, 2), no_folder); }, no_folder);

  const std::string empty = TempPath("dolmira_empty.png");
  ExpectPngError([&] { WritePng(platform::Bitmap(), empty); }, empty);
}

}  // namespace
}  // namespace dolmira::native
