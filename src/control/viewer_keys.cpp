#include "control/viewer_keys.h"

#include <algorithm>

namespace dolmira::control {
namespace {

constexpr int kPageStep = 10;

}  // namespace

ViewerKey ViewerKeyOf(int keyCode) {
  switch (keyCode) {
    case 33:
      return ViewerKey::PageUp;
    case 34:
      return ViewerKey::PageDown;
    case 35:
      return ViewerKey::End;
    case 36:
      return ViewerKey::Home;
    case 37:
      return ViewerKey::Left;
    case 39:
      return ViewerKey::Right;
    default:
      return ViewerKey::None;
  }
}

bool StepByKey(TFrmVanteo& panel, ViewerKey key) {
  ZBadukTable& table = panel.Table();
  switch (key) {
    case ViewerKey::Left:
      panel.GoPrevAction().Execute();
      return true;
    case ViewerKey::Right:
      panel.GoNextAction().Execute();
      return true;
    case ViewerKey::Home:
      panel.GoFirstAction().Execute();
      return true;
    case ViewerKey::End:
      panel.GoLastAction().Execute();
      return true;
    case ViewerKey::PageUp:
    case ViewerKey::PageDown: {
      const int step = key == ViewerKey::PageUp ? -kPageStep : kPageStep;
      const int before = table.StartOrderNo() - 1;
      table.SetOrderNo(
          std::clamp(table.OrderNo() + step, before, std::max(table.OrderNum(), before)));
      return true;
    }
    case ViewerKey::None:
      break;
  }
  return false;
}

}  // namespace dolmira::control
