// Writes the built-in pictures and the sound into a folder (the checked-in copies live in
// resources/). Usage: make_resources <output folder>
//
//   table_wood.bmp   250 x 250, 8 bits with a 256-colour palette, RLE8: light wood with grain
//   stone_black.bmp  50 x 50, 24 bits: a slate stone, disc over pixels 1..48
//   stone_white.bmp  50 x 50, 24 bits: a shell stone, disc over pixels 2..49
//   blank.jpg        100 x 80, progressive JFIF 1.01: a quiet paper tile that repeats seamlessly
//   set_stone.wav    8-bit mono PCM at 11025 Hz, 1710 samples: the click of a stone on wood
//
// Every random choice comes from fixed seeds, so running it again gives the same bytes.

#include <cstdio>
#include <string>

#include "generator/art.h"
#include "generator/file_writers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_resources <output folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  using namespace dolmira::resources;
  try {
    WriteRle8Bmp(folder + "/table_wood.bmp", MakeWood());
    WriteBmp24(folder + "/stone_black.bmp", MakeStone(StoneKind::Black));
    WriteBmp24(folder + "/stone_white.bmp", MakeStone(StoneKind::White));
    WriteProgressiveJpeg(folder + "/blank.jpg", MakePaperTile());
    WriteWav8(folder + "/set_stone.wav", MakeStoneClick());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_resources: %s\n", e.what());
    return 1;
  }
  return 0;
}
