#pragma once

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace dolmira::web {

// What the platform asks of the viewer whose call is running: a message box to show and a file
// to choose. The viewer's page side carries them out once the call has returned.
class PlatformClient {
 public:
  virtual ~PlatformClient() = default;
  virtual void ShowMessage(platform::MessageKind kind, const std::string& text) = 0;
  virtual void ChooseFileToOpen(const std::string& filter,
                                std::function<void(std::optional<std::string>)> done) = 0;
};

// The page's JavaScript side, handed to the module when it is created (its `host` property).
emscripten::val Host();

// The platform in the browser. Timers run on the page's intervals; sounds play through the page;
// message boxes and the file dialog go to the viewer whose call is running (timers remember the
// viewer that was running when they were made); the clipboard holds what the page read for the
// paste command.
class WebPlatform : public platform::Platform {
 public:
  static WebPlatform& Instance();

  std::unique_ptr<platform::Timer> CreateTimer() override;
  void PlaySoundAsync(std::string_view resourceName) override;
  void ShowMessage(platform::MessageKind kind, const std::string& text) override;
  void SetScreenCursor(platform::Cursor cursor) override { cursor_ = cursor; }
  platform::Cursor ScreenCursor() const override { return cursor_; }
  void ChooseFileToOpen(const std::string& filter,
                        std::function<void(std::optional<std::string>)> done) override;
  std::string ClipboardText() override { return clipboard_; }

  // The text the page read from the clipboard (code page 949).
  void SetClipboardText(std::string text) { clipboard_ = std::move(text); }

  // The viewer (by id) whose call runs while a scope lives; 0 for none.
  class Scope {
   public:
    explicit Scope(int viewerId);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    int previous_;
  };
  int CurrentViewer() const { return current_; }
  void RegisterViewer(int id, PlatformClient* client) { clients_[id] = client; }
  void UnregisterViewer(int id) { clients_.erase(id); }

  // One tick of the timer `id` (when it still exists); returns the viewer it belongs to.
  int TickTimer(int id);

 private:
  friend class WebTimer;
  PlatformClient* Client();

  platform::Cursor cursor_ = platform::Cursor::Default;
  std::string clipboard_;
  int current_ = 0;
  std::map<int, PlatformClient*> clients_;
  std::map<int, class WebTimer*> timers_;
  int nextTimer_ = 1;
};

}  // namespace dolmira::web
