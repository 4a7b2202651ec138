/*
 * Builds a temporary system popup menu from the items, turning a null action into a separator,
 * tracks it until the user chooses or dismisses it, then runs the chosen item by name.
 */
#include "popup_menu.h"

#include "wide_text.h"

namespace dolmira::win32 {

void RunPopupMenu(HWND owner, platform::PopupMenu& menu, POINT at) {
  HMENU handle = CreatePopupMenu();
  if (!handle) return;
  const auto& items = menu.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const platform::Action* action = items[i].action;
    if (!action) {
      AppendMenuW(handle, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT flags = MF_STRING | (action->Enabled() ? MF_ENABLED : MF_GRAYED);
    // Command ids are the index plus one, because TPM_RETURNCMD returns 0 when nothing is chosen.
    AppendMenuW(handle, flags, i + 1, WideOf(action->Text()).c_str());
  }
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(handle, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x,
                     at.y, 0, owner, nullptr));
  DestroyMenu(handle);
  // The id maps back to its item: 3 chooses items[2].
  if (chosen >= 1 && chosen <= items.size()) menu.Choose(items[chosen - 1].name);
}

}  // namespace dolmira::win32
