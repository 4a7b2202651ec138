#pragma once

#include <string>

#include "platform/platform.h"

namespace dolmira::library {

// The platform a library board runs on: no screen, no sound, timers that never tick, and no
// record of cursors. A message box a reader shows is kept, so the library can turn it into an
// error; nothing else accumulates, however long a host runs.
class QuietPlatform final : public platform::SilentPlatform {
 public:
  void ShowMessage(platform::MessageKind kind, const std::string& text) override;

  // Whether a message box was shown since the last call; forgets it.
  bool TakeMessage();

 private:
  bool messageShown_ = false;
};

}  // namespace dolmira::library
