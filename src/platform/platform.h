#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cursor.h"
#include "platform/timer.h"

namespace dolmira::platform {

// The kinds of message box.
enum class MessageKind { Information, Warning, Error };

// The services of the machine the core runs on. A program (test, tool, web module) installs one
// backend on each thread before that thread creates any board; the core reaches it only through
// this interface.
class Platform {
 public:
  virtual ~Platform() = default;

  // A new timer, disabled, with an interval of 1000 milliseconds and no handler.
  virtual std::unique_ptr<Timer> CreateTimer() = 0;

  // Starts playing the named built-in sound and returns at once; a sound that cannot be played
  // is ignored.
  virtual void PlaySoundAsync(std::string_view resourceName) = 0;

  // Shows a message box with an OK button; `text` is code page 949. The call may return before
  // the user closes the box.
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;

  // The application-wide cursor (the busy hourglass while a file loads).
  virtual void SetScreenCursor(Cursor cursor) = 0;
  virtual Cursor ScreenCursor() const = 0;

  // Runs the file-open dialog with a filter of description and pattern pairs joined by "|";
  // `done` receives the chosen file's name as the file system spells it (UTF-8), or nothing
  // when the user cancels. The call may return before the dialog closes.
  virtual void ChooseFileToOpen(const std::string& filter,
                                std::function<void(std::optional<std::string>)> done) = 0;

  // The clipboard's text (code page 949, lines joined by CR LF); empty when it holds none.
  virtual std::string ClipboardText() = 0;
};

// A backend without a screen or sound: timers keep their settings and never tick, message boxes
// go unseen, the file dialog is cancelled at once and the clipboard is empty. Every thread uses
// one until it installs another; hosts derive from it to hear of some of these calls.
class SilentPlatform : public Platform {
 public:
  std::unique_ptr<Timer> CreateTimer() override;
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

// The backend installed on the calling thread. Without one, the thread's SilentPlatform is used.
Platform& CurrentPlatform();

// Installs `platform` for the calling thread only (not owned; it must outlive every object that
// uses it); nullptr restores the silent backend.
void InstallPlatform(Platform* platform);

}  // namespace dolmira::platform
