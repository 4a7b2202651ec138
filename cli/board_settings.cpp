#include "board_settings.h"

#include "formats/option_string.h"

namespace dolmira::cli {

void ApplyBoardSettings(ZBadukTable& table, bool userBoard) {
  table.SetShowImageBack(false);
  if (userBoard) {
    table.SetColor(0x7CD2FD);
    table.SetAlignHorizontal(ahCenter);
    table.SetAlignVertical(avCenter);
    table.SetSize(500, 500);
    SetOptionString(table,
                    "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=1;");
  } else {
    table.SetColor(platform::kColorInfoBk);
    table.SetAlignHorizontal(ahLeft);
    table.SetAlignVertical(avBottom);
    table.SetSize(576, 362);
    SetOptionString(table,
                    "BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=0;SoundEnabled=1;");
  }
}

}  // namespace dolmira::cli
