#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "control/viewer_panel.h"

namespace dolmira::control {

// What a face shows of a viewer panel besides the panel itself: the panel's user board windows
// and its dialogs, each in a window (or page element) of the face's own. The face runs its calls
// into the panel through Run, so that the dialogs they open count as the panel's, and looks now
// and then (Take): which of those windows opened and which closed since its last look.
class WindowNotices {
 public:
  enum class Kind { UserBoard, Dialog };
  struct Opened {
    platform::Form* form;
    Kind kind;
  };
  struct Notices {
    // User boards first, then dialogs, each oldest first.
    std::vector<Opened> opened;
    // Windows reported opened before that have closed since; a closed form may have been freed
    // already, so these are only to be compared with.
    std::vector<const platform::Form*> closed;
  };

  explicit WindowNotices(TFrmVanteo& panel) : panel_(panel) {}

  // Runs `body`, a call of the face into the panel: the dialogs it opens are the panel's.
  void Run(const std::function<void()>& body);
  // Takes every dialog open now as the panel's: for a face whose dialogs also open outside its
  // calls (from input into windows of their own).
  void ClaimOpenDialogs();
  // What opened and closed since the last look. A window is closed once it was freed, hidden, no
  // longer among the open dialogs (a dialog) or no longer among the panel's user boards (a user
  // board); a dialog opened when it is the panel's and still open.
  Notices Take();

 private:
  struct Entry {
    platform::Form* form;
    std::weak_ptr<const bool> alive;
    Kind kind;
  };
  bool Shown(const platform::Form& form) const;

  TFrmVanteo& panel_;
  std::vector<Entry> claimed_;  // dialogs that became the panel's since the last look
  std::vector<Entry> shown_;    // windows reported opened and not yet closed
};

}  // namespace dolmira::control
