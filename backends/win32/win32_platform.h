#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdi_glyphs.h"
#include "platform/platform.h"
#include "stb_jpeg_decoder.h"
#include "window_class.h"

namespace dolmira::win32 {

class Win32Platform;

// A timer of the thread's message loop (SetTimer on the platform's message window). It ticks
// while it is enabled, has a handler and an interval above 0; a new interval starts the wait anew.
class Win32Timer : public platform::Timer {
 public:
  explicit Win32Timer(Win32Platform& owner);
  ~Win32Timer() override;

  void SetInterval(int milliseconds) override;
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void SetOnTimer(std::function<void()> handler) override;

 private:
  friend class Win32Platform;
  // Starts, restarts or stops the system timer to match the state.
  void Apply();
  void Tick();

  Win32Platform& owner_;
  UINT_PTR id_;
  int interval_ = 1000;
  bool enabled_ = false;
  bool running_ = false;
  std::function<void()> handler_;
};

// The platform on Windows: timers of the thread's message loop, the click sound played by the
// system from the resource's bytes, message boxes, the cursor, the file-open dialog and the
// clipboard of the system; text through GDI and JPEG through the stb decoder. It installs itself,
// its glyph rasterizer and its JPEG decoder for its lifetime and must be made and used on the
// user-interface thread.
class Win32Platform : public platform::Platform {
 public:
  // Registers the backend's window classes in the module that holds this code (the DLL or the
  // program that links the backend) until it goes. The environment variable
  // DOLMIRA_BUILTIN_GLYPHS=1 selects the built-in glyphs instead of GDI's text (for tests whose
  // pictures must not depend on the machine's fonts).
  Win32Platform();
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // The platform made for the calling thread, or nullptr.
  static Win32Platform* Current();

  std::unique_ptr<platform::Timer> CreateTimer() override;
  void PlaySoundAsync(std::string_view resourceName) override;
  void ShowMessage(platform::MessageKind kind, const std::string& text) override;
  void SetScreenCursor(platform::Cursor cursor) override;
  platform::Cursor ScreenCursor() const override { return screenCursor_; }
  void ChooseFileToOpen(const std::string& filter,
                        std::function<void(std::optional<std::string>)> done) override;
  std::string ClipboardText() override;

  // Test switch: the built-in glyphs (true) or GDI's text (false) from now on.
  void UseBuiltinGlyphs(bool builtin);
  bool BuiltinGlyphs() const { return builtinGlyphs_; }

  // The window message boxes and the file dialog belong to; nullptr for none.
  void SetDialogOwner(HWND owner) { dialogOwner_ = owner; }
  // Runs `task` from the message loop once the current message is done (never inside the call).
  void Defer(std::function<void()> task);
  // How many timers run in the system now.
  int RunningTimers() const;

  // The system cursor of a cursor of the design.
  static HCURSOR CursorHandle(platform::Cursor cursor);

 private:
  friend class Win32Timer;
  static LRESULT CALLBACK MessageWindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  void RunDeferred();

  std::unique_ptr<WindowClass> messageClass_;
  std::unique_ptr<WindowClass> handlerClass_;
  HWND messageWindow_ = nullptr;
  std::map<UINT_PTR, Win32Timer*> timers_;
  UINT_PTR nextTimerId_ = 1;
  std::vector<std::function<void()>> deferred_;
  platform::Cursor screenCursor_ = platform::Cursor::Default;
  HWND dialogOwner_ = nullptr;
  bool builtinGlyphs_ = false;
  GdiGlyphRasterizer gdiGlyphs_;
  StbJpegDecoder jpegDecoder_;
  Win32Platform* previous_ = nullptr;
};

}  // namespace dolmira::win32
