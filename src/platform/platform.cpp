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

class SilentPlatform : public Platform {
 public:
  std::unique_ptr<Timer> CreateTimer() override { return std::make_unique<SilentTimer>(); }
  void PlaySoundAsync(std::string_view) override {}
  void ShowMessage(MessageKind, const std::string&) override {}
  void SetScreenCursor(Cursor cursor) override { cursor_ = cursor; }
  Cursor ScreenCursor() const override { return cursor_; }
  void ChooseFileToOpen(const std::string&,
                        std::function<void(std::optional<std::string>)> done) override {
    done(std::nullopt);
  }
  std::string ClipboardText() override { return ""; }

 private:
  Cursor cursor_ = Cursor::Default;
};

// Each thread has its own backend: a host may run boards on several threads, each thread with
// the platform it installed.
thread_local SilentPlatform silentPlatform;
thread_local Platform* installed = nullptr;

}  // namespace

Platform& CurrentPlatform() {
  return installed ? *installed : silentPlatform;
}

void InstallPlatform(Platform* platform) {
  installed = platform;
}

}  // namespace dolmira::platform
