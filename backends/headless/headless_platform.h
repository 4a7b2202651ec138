#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/platform.h"

namespace dolmira::headless {

// A timer that ticks only when a test or program says so.
class ManualTimer : public platform::Timer {
 public:
  explicit ManualTimer(class HeadlessPlatform& owner);
  ~ManualTimer() override;

  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }

  // Delivers one tick when the timer is enabled and has a handler.
  void Tick();

 private:
  HeadlessPlatform& owner_;
  int interval_ = 1000;
  bool enabled_ = false;
  std::function<void()> handler_;
};

// The platform without a screen: timers advance by hand, sounds are not played. Sounds, message
// boxes and cursors are recorded for a test only after SetRecording(true); a program that runs
// for long leaves recording off, so nothing grows with the work it does. Installs itself for its
// lifetime.
class HeadlessPlatform : public platform::Platform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  std::unique_ptr<platform::Timer> CreateTimer() override;
  void PlaySoundAsync(std::string_view resourceName) override;
  void ShowMessage(platform::MessageKind kind, const std::string& text) override;
  void SetScreenCursor(platform::Cursor cursor) override;
  platform::Cursor ScreenCursor() const override { return cursor_; }
  void ChooseFileToOpen(const std::string& filter,
                        std::function<void(std::optional<std::string>)> done) override;
  std::string ClipboardText() override { return clipboard_; }

  // The user's side of the file-open dialog: whether one is open, its filter, and the answer.
  bool FileDialogOpen() const { return static_cast<bool>(fileDialogDone_); }
  const std::string& FileDialogFilter() const { return fileDialogFilter_; }
  // Picks `fileName` in the open dialog (nothing when none is open).
  void PickFile(const std::string& fileName);
  // Cancels the open dialog.
  void CancelFileDialog();

  // What the clipboard holds (code page 949).
  void SetClipboardText(const std::string& text) { clipboard_ = text; }

  // Ticks every enabled timer once, in creation order.
  void TickAll();

  // Whether sounds, message boxes and cursors are recorded from now on; off at first. The
  // current cursor is kept either way.
  void SetRecording(bool on) { recording_ = on; }
  bool Recording() const { return recording_; }

  // Every sound started while recording, by resource name.
  const std::vector<std::string>& SoundsPlayed() const { return sounds_; }
  void ClearSounds() { sounds_.clear(); }

  struct Message {
    platform::MessageKind kind;
    std::string text;  // code page 949
    bool operator==(const Message&) const = default;
  };
  // Every message box shown while recording, in order.
  const std::vector<Message>& Messages() const { return messages_; }
  // Every cursor set while recording, in order.
  const std::vector<platform::Cursor>& CursorHistory() const { return cursorHistory_; }

 private:
  friend class ManualTimer;
  std::vector<ManualTimer*> timers_;
  bool recording_ = false;
  std::vector<std::string> sounds_;
  std::vector<Message> messages_;
  platform::Cursor cursor_ = platform::Cursor::Default;
  std::vector<platform::Cursor> cursorHistory_;
  std::string fileDialogFilter_;
  std::function<void(std::optional<std::string>)> fileDialogDone_;
  std::string clipboard_;
};

// A parent window without a screen: it counts the repaints requested of it and keeps the
// control's screen pixels in a bitmap, which a paint writes and a test reads.
class HeadlessSurface : public platform::Surface {
 public:
  // How many changed rectangles it keeps apart; past that they become one.
  static constexpr std::size_t kMaxChanged = 64;

  void Invalidate() override { ++invalidations_; }
  int Invalidations() const { return invalidations_; }
  platform::Bitmap* Screen() override { return &screen_; }
  // Keeps the rectangle; when kMaxChanged are kept already, they and it make way for the one
  // rectangle that bounds them all, so a long run of drawing keeps a bounded list.
  void ScreenChanged(const platform::Rect& pixels) override;
  // The rectangles reported as drawn onto the screen since the last call.
  std::vector<platform::Rect> TakeChanged() { return std::exchange(changed_, {}); }

  // Sizes the screen to the control and paints the control onto it, as a paint request does.
  void PaintNow(platform::Control& control);

 private:
  int invalidations_ = 0;
  platform::Bitmap screen_;
  std::vector<platform::Rect> changed_;
};

}  // namespace dolmira::headless
