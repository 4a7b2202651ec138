/*
 * Turns the command line's choice of picture into a board's settings, then lays the user's display
 * switches over them. PictureOf picks the picture, and ApplyBoardSettings sets the colour,
 * alignment, size and a base option string for it. ApplyDisplayFlags is to run after
 * ApplyBoardSettings, because the plain board reads back the colour that ApplyBoardSettings set.
 */
#include "board_settings.h"

#include <cstdio>

#include "formats/option_string.h"
#include "text/codec.h"

namespace dolmira::cli {
namespace {

// The flat wood tone of the user board window, also around the board alone.
constexpr platform::ColorValue kWoodTone = 0x7CD2FD;

const char* OnOff(bool on) {
  return on ? "1" : "0";
}

}  // namespace

// Viewer is checked first, so it wins if both flags are set.
Picture PictureOf(const Options& options) {
  if (options.viewer) return Picture::Viewer;
  if (options.userBoard) return Picture::UserBoard;
  return Picture::Board;
}

void ApplyBoardSettings(ZBadukTable& table, Picture picture) {
  table.SetShowImageBack(false);
  switch (picture) {
    case Picture::Board:
    case Picture::UserBoard:
      table.SetColor(kWoodTone);
      table.SetAlignHorizontal(ahCenter);
      table.SetAlignVertical(avCenter);
      table.SetSize(500, 500);
      SetOptionString(
          table, "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;");
      break;
    case Picture::Viewer:
      table.SetColor(platform::kColorInfoBk);
      table.SetAlignHorizontal(ahLeft);
      table.SetAlignVertical(avBottom);
      table.SetSize(576, 362);
      SetOptionString(
          table, "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=0;SoundEnabled=1;");
      break;
  }
}

void ApplyDisplayFlags(ZBadukTable& table, const DisplayFlags& flags) {
  // The raw option string goes first, so any switch given below overrides a key it also sets.
  if (flags.rawOptions) SetOptionString(table, text::Utf8ToCp949(*flags.rawOptions));
  std::string options;
  if (flags.numbers) options += std::string("ShowOrderNo=") + OnOff(*flags.numbers) + ";";
  if (flags.coordinates) options += std::string("ShowRuller=") + OnOff(*flags.coordinates) + ";";
  if (flags.woodBoard && *flags.woodBoard) options += "BoardColor=WoodColor;";
  // A plain board takes the table's current colour as "$" and six hex digits; 0x7CD2FD, for
  // example, becomes "$7CD2FD".
  if (flags.woodBoard && !*flags.woodBoard) {
    char colour[16];
    std::snprintf(colour, sizeof colour, "$%06X", static_cast<unsigned>(table.Color()));
    options += std::string("BoardColor=") + colour + ";";
  }
  // Only the keys of switches that were given are written; with no switches the string is empty.
  SetOptionString(table, options);
  if (flags.stoneImages) table.SetShowImageStone(*flags.stoneImages);
  if (flags.marker) table.SetShowMarkingNo(*flags.marker);
  if (flags.view) table.SetViewRect(*flags.view);
}

}  // namespace dolmira::cli
