#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace dolmira::com {

// For its lifetime, the calling thread's platform keeps the message boxes the core shows instead
// of showing them: a scripted call returns the message as its error, where a modal box would block
// the page. Everything else goes to the platform that was installed before.
class MessageCatcher final : public platform::Platform {
 public:
  MessageCatcher();
  ~MessageCatcher() override;
  MessageCatcher(const MessageCatcher&) = delete;
  MessageCatcher& operator=(const MessageCatcher&) = delete;

  // The first message shown since the catcher was made (code page 949), if any.
  const std::optional<std::string>& Caught() const { return caught_; }

  std::unique_ptr<platform::Timer> CreateTimer() override;
  void PlaySoundAsync(std::string_view resourceName) override;
  void ShowMessage(platform::MessageKind kind, const std::string& text) override;
  void SetScreenCursor(platform::Cursor cursor) override;
  platform::Cursor ScreenCursor() const override;
  void ChooseFileToOpen(const std::string& filter,
                        std::function<void(std::optional<std::string>)> done) override;
  std::string ClipboardText() override;

 private:
  platform::Platform& previous_;
  std::optional<std::string> caught_;
};

}  // namespace dolmira::com
