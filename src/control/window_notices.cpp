/*
 * Tracks which dialogs and user board windows are showing, and on each Take reports those that
 * opened or closed since the last call. Dialogs enter by being claimed, from Run's body or
 * ClaimOpenDialogs. They are reported only if Take still finds them open. User boards come from
 * the panel's list.
 */
#include "control/window_notices.h"

#include <algorithm>
#include <utility>

#include "windows/user_board.h"

namespace dolmira::control {
namespace {

bool IsOpenDialog(const platform::Form* form) {
  const auto& dialogs = platform::Form::OpenDialogs();
  return std::find(dialogs.begin(), dialogs.end(), form) != dialogs.end();
}

}  // namespace

void WindowNotices::Run(const std::function<void()>& body) {
  // A snapshot before the body runs, so that only the dialogs the body opened are claimed.
  const std::vector<platform::Form*> before = platform::Form::OpenDialogs();
  body();
  for (platform::Form* dialog : platform::Form::OpenDialogs()) {
    if (std::find(before.begin(), before.end(), dialog) == before.end())
      claimed_.push_back({dialog, dialog->Lifetime(), Kind::Dialog});
  }
}

void WindowNotices::ClaimOpenDialogs() {
  for (platform::Form* dialog : platform::Form::OpenDialogs())
    claimed_.push_back({dialog, dialog->Lifetime(), Kind::Dialog});
}

bool WindowNotices::Shown(const platform::Form& form) const {
  return std::any_of(shown_.begin(), shown_.end(),
                     [&](const Entry& entry) { return entry.form == &form; });
}

WindowNotices::Notices WindowNotices::Take() {
  Notices notices;
  const auto& boards = panel_.UserBoards();
  std::erase_if(shown_, [&](const Entry& entry) {
    // The lifetime is checked first, so a destroyed form is never asked whether it is showing. A
    // closed entry's pointer may name a form that is already gone, and serves only to identify it.
    bool open = !entry.alive.expired() && entry.form->Showing();
    if (open && entry.kind == Kind::Dialog) open = IsOpenDialog(entry.form);
    if (open && entry.kind == Kind::UserBoard) {
      open = std::any_of(boards.begin(), boards.end(),
                         [&](const auto& board) { return board.get() == entry.form; });
    }
    if (!open) notices.closed.push_back(entry.form);
    return !open;
  });
  for (const auto& board : boards) {
    if (!board->Showing() || Shown(*board)) continue;
    shown_.push_back({board.get(), board->Lifetime(), Kind::UserBoard});
    notices.opened.push_back({board.get(), Kind::UserBoard});
  }
  // claimed_ is emptied on every Take; a claimed dialog that has already closed is dropped without
  // any notice.
  for (const Entry& dialog : std::exchange(claimed_, {})) {
    if (dialog.alive.expired() || !IsOpenDialog(dialog.form) || Shown(*dialog.form)) continue;
    shown_.push_back(dialog);
    notices.opened.push_back({dialog.form, Kind::Dialog});
  }
  return notices;
}

}  // namespace dolmira::control
