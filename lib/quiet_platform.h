#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace dolmira::library {

// The platform a library board runs on: no screen, no sound, timers that never tick, and no
// record of cursors. A message box a reader shows is kept, so the library can turn it into an
// error; nothing else accumulates, however long a host runs.
class QuietPlatform final : public platform::Platform {
 public:
  std::unique_ptr<platform::Timer> CreateTimer() override;
  void PlaySoundAsync(std::string_view) override {}
  void ShowMessage(platform::MessageKind kind, const std::string& text) override;
  void SetScreenCursor(platform::Cursor cursor) override { cursor_ = cursor; }
  platform::Cursor ScreenCursor() const override { return cursor_; }
  void ChooseFileToOpen(const std::string&,
                        std::function<void(std::optional<std::string>)> done) override {
    done(std::nullopt);
  }
  std::string ClipboardText() override { return ""; }

  // Whether a message box was shown since the last call; forgets it.
  bool TakeMessage();

 private:
  platform::Cursor cursor_ = platform::Cursor::Default;
  bool messageShown_ = false;
};

}  // namespace dolmira::library
