#pragma once

#include <windows.h>

#include "platform/widgets/action.h"

namespace dolmira::win32 {

// Shows `menu` as a system popup menu at the screen point `at` and runs the chosen item's action
// (nothing when the user dismisses it). Items of disabled actions are greyed.
void RunPopupMenu(HWND owner, platform::PopupMenu& menu, POINT at);

}  // namespace dolmira::win32
