/*
 * Keeps only the fact that a message box was shown; TakeMessage reports it once and clears it.
 */
#include "quiet_platform.h"

#include <utility>

namespace dolmira::library {

void QuietPlatform::ShowMessage(platform::MessageKind, const std::string&) {
  messageShown_ = true;
}

bool QuietPlatform::TakeMessage() {
  return std::exchange(messageShown_, false);
}

}  // namespace dolmira::library
