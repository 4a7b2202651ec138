/*
 * Runs an enabled action's handler; choosing a menu name runs every matching item's action,
 * separators skipped.
 */
#include "platform/widgets/action.h"

namespace dolmira::platform {

void Action::Execute() {
  if (Enabled()) RunEventHandler(onExecute_);
}

void PopupMenu::Choose(const std::string& name) {
  for (const Item& item : items_) {
    if (item.name == name && item.action) item.action->Execute();
  }
}

}  // namespace dolmira::platform
