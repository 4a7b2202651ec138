#include "control/viewer_keys.h"

#include <algorithm>

namespace dolmira::control {
namespace {

constexpr int kPageStep = 10;

// Chooses the variation `step` away from the one the panel's line continues through at the
// node shown; false where the node shown has fewer than two children.
bool ChooseBy(TFrmVanteo& panel, int step) {
  GameLine* line = panel.Line();
  const std::size_t children = line ? line->Tree().ChildCount(line->NodeShown()) : 0;
  if (children < 2) return false;
  const std::size_t chosen = line->ChosenVariation();
  const std::size_t last = children - 1;
  // A line that ends at the node shown (a child beyond the last move number) chose none.
  if (chosen == GameTree::kNone) {
    line->ChooseVariation(step > 0 ? 0 : last);
  } else if ((step < 0 && chosen > 0) || (step > 0 && chosen < last)) {
    line->ChooseVariation(step < 0 ? chosen - 1 : chosen + 1);
  }
  return true;
}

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
    case 38:
      return ViewerKey::Up;
    case 39:
      return ViewerKey::Right;
    case 40:
      return ViewerKey::Down;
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
    case ViewerKey::Up:
      return ChooseBy(panel, -1);
    case ViewerKey::Down:
      return ChooseBy(panel, 1);
    case ViewerKey::None:
      break;
  }
  return false;
}

}  // namespace dolmira::control
