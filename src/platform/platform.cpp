#include "platform/platform.h"

namespace dolmira::platform {
namespace {

class SilentTimer : public Timer {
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

// Each thread has its own backend: a host may run boards on several threads, each thread with
// the platform it installed.
thread_local SilentPlatform silentPlatform;
thread_local Platform* installed = nullptr;

}  // namespace

std::unique_ptr<Timer> SilentPlatform::CreateTimer() {
  return std::make_unique<SilentTimer>();
}

Platform& CurrentPlatform() {
  return installed ? *installed : silentPlatform;
}

void InstallPlatform(Platform* platform) {
  installed = platform;
}

}  // namespace dolmira::platform
