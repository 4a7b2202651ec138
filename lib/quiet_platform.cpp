#include "quiet_platform.h"

#include <utility>

namespace dolmira::library {
namespace {

// A timer that keeps its settings and never fires: library boards have no running clock.
class StillTimer final : public platform::Timer {
 public:
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetOnTimer(std::function<void()>) override {}

 private:
  int interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace

std::unique_ptr<platform::Timer> QuietPlatform::CreateTimer() {
  return std::make_unique<StillTimer>();
}

void QuietPlatform::ShowMessage(platform::MessageKind, const std::string&) {
  messageShown_ = true;
}

bool QuietPlatform::TakeMessage() {
  return std::exchange(messageShown_, false);
}

}  // namespace dolmira::library
