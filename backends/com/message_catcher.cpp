/*
 * Swaps itself in as the current platform when constructed and reinstalls the previous one when
 * destroyed. It keeps only the first message passed to `ShowMessage`, and every other call goes to
 * that previous platform. Because destruction reinstalls whatever was current at construction,
 * nested catchers must be destroyed in reverse order of creation.
 */
#include "message_catcher.h"

#include <utility>

namespace dolmira::com {

MessageCatcher::MessageCatcher() : previous_(platform::CurrentPlatform()) {
  platform::InstallPlatform(this);
}

MessageCatcher::~MessageCatcher() {
  // `previous_` is a reference, so the earlier platform must outlive the catcher.
  platform::InstallPlatform(&previous_);
}

std::unique_ptr<platform::Timer> MessageCatcher::CreateTimer() {
  return previous_.CreateTimer();
}

void MessageCatcher::PlaySoundAsync(std::string_view resourceName) {
  previous_.PlaySoundAsync(resourceName);
}

void MessageCatcher::ShowMessage(platform::MessageKind, const std::string& text) {
  // Only the first message is kept. Later ones are dropped, and none of them reach the previous
  // platform.
  if (!caught_) caught_ = text;
}

void MessageCatcher::SetScreenCursor(platform::Cursor cursor) {
  previous_.SetScreenCursor(cursor);
}

platform::Cursor MessageCatcher::ScreenCursor() const {
  return previous_.ScreenCursor();
}

void MessageCatcher::ChooseFileToOpen(const std::string& filter,
                                      std::function<void(std::optional<std::string>)> done) {
  previous_.ChooseFileToOpen(filter, std::move(done));
}

std::string MessageCatcher::ClipboardText() {
  return previous_.ClipboardText();
}

}  // namespace dolmira::com
