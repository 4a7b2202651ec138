/*
 * Gives the browser its platform services. A WebTimer enters itself in its owner's timers_ map
 * under its id and tells the page to start or stop an interval through the host's "setTimer". The
 * page then calls TickTimer(id), which finds the timer and runs its handler inside a Scope for the
 * viewer that made it. A Scope sets current_ and restores the previous value when it ends, and
 * Client() uses current_ to route message boxes and file dialogs to that viewer.
 */
#include "web_platform.h"

namespace dolmira::web {

// Reads the module's "host" property anew on each call.
emscripten::val Host() {
  return emscripten::val::module_property("host");
}

// A timer the page ticks with setInterval while it is enabled and has a handler.
class WebTimer : public platform::Timer {
 public:
  // The entry in the owner's map is what lets TickTimer find this timer by its id.
  WebTimer(WebPlatform& owner, int id, int viewer) : owner_(owner), id_(id), viewer_(viewer) {
    owner_.timers_[id_] = this;
  }
  ~WebTimer() override {
    owner_.timers_.erase(id_);
    // Only a running timer has an interval on the page to stop.
    if (running_) Host().call<void>("setTimer", id_, false, 0);
  }

  void SetInterval(int milliseconds) override {
    interval_ = milliseconds;
    // A running timer starts its wait anew.
    if (running_) Host().call<void>("setTimer", id_, true, interval_);
  }
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    Update();
  }
  bool Enabled() const override { return enabled_; }
  void SetOnTimer(std::function<void()> handler) override {
    handler_ = std::move(handler);
    Update();
  }

  int Viewer() const { return viewer_; }
  void Tick() {
    if (enabled_ && handler_) handler_();
  }

 private:
  // The page is called only when the running state flips; enabling a timer that already runs, or
  // has no handler, makes no call.
  void Update() {
    const bool run = enabled_ && handler_;
    if (run == running_) return;
    running_ = run;
    Host().call<void>("setTimer", id_, running_, interval_);
  }

  WebPlatform& owner_;
  int id_;
  int viewer_;
  // A timer ticks every 1000 ms until SetInterval is called.
  int interval_ = 1000;
  bool enabled_ = false;
  bool running_ = false;
  std::function<void()> handler_;
};

WebPlatform& WebPlatform::Instance() {
  static WebPlatform instance;
  return instance;
}

// Nested scopes unwind: a Scope(2) inside a Scope(1) gives back viewer 1 when it ends.
WebPlatform::Scope::Scope(int viewerId) : previous_(Instance().current_) {
  Instance().current_ = viewerId;
}

WebPlatform::Scope::~Scope() {
  Instance().current_ = previous_;
}

// Null when no viewer is current (0) or the current viewer has been unregistered.
PlatformClient* WebPlatform::Client() {
  const auto found = clients_.find(current_);
  return found == clients_.end() ? nullptr : found->second;
}

std::unique_ptr<platform::Timer> WebPlatform::CreateTimer() {
  // The timer belongs to the viewer whose call is running now.
  return std::make_unique<WebTimer>(*this, nextTimer_++, current_);
}

int WebPlatform::TickTimer(int id) {
  const auto found = timers_.find(id);
  // A tick for a timer already destroyed does nothing and reports viewer 0.
  if (found == timers_.end()) return 0;
  const int viewer = found->second->Viewer();
  // Messages and dialogs raised by the handler go to the timer's own viewer.
  const Scope scope(viewer);
  found->second->Tick();
  return viewer;
}

void WebPlatform::PlaySoundAsync(std::string_view resourceName) {
  Host().call<void>("playSound", std::string(resourceName));
}

void WebPlatform::ShowMessage(platform::MessageKind kind, const std::string& text) {
  if (PlatformClient* client = Client()) client->ShowMessage(kind, text);
}

void WebPlatform::ChooseFileToOpen(const std::string& filter,
                                   std::function<void(std::optional<std::string>)> done) {
  if (PlatformClient* client = Client()) {
    client->ChooseFileToOpen(filter, std::move(done));
  } else {
    // Without a client the callback is answered at once with no file.
    done(std::nullopt);
  }
}

}  // namespace dolmira::web
