/*
 * Implements the platform for one thread on Win32. A hidden message-only window receives timer
 * ticks and the message that runs deferred tasks. The constructor installs this object as the
 * current platform and JPEG decoder, and installs the GDI glyph rasterizer unless
 * DOLMIRA_BUILTIN_GLYPHS is "1"; the destructor restores or clears each of them. Timers register
 * by id and hold a system timer only while their conditions allow it. Message boxes and file
 * dialogs are owned by dialogOwner_.
 */
#include "win32_platform.h"

#include <commdlg.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/glyph_rasterizer.h"
#include "platform/image_decoder.h"
#include "render/resources.h"
#include "wide_text.h"

namespace dolmira::win32 {
namespace {

// A private message in the WM_APP range that tells the message window to run the queued tasks.
constexpr UINT kRunDeferred = WM_APP + 1;
// Each thread has its own current platform; nested platforms stack through previous_.
thread_local Win32Platform* current = nullptr;

// The longest file name the file dialog hands back, in wide characters.
constexpr std::size_t kFileNameChars = 32768;

// The filter of the file dialog: the pairs separated by NUL instead of "|", ending in two NULs.
std::wstring DialogFilter(const std::string& filter) {
  std::wstring wide = WideOf(filter);
  // "Text|*.txt" becomes "Text\0*.txt" and then gets two more NULs.
  std::replace(wide.begin(), wide.end(), L'|', L'\0');
  wide.append(2, L'\0');
  return wide;
}

}  // namespace

// ---- Timers ----

Win32Timer::Win32Timer(Win32Platform& owner) : owner_(owner), id_(owner.nextTimerId_++) {
  // The id comes from a per-platform counter, is used as the SetTimer id, and lets
  // MessageWindowProc find the timer.
  owner_.timers_[id_] = this;
}

Win32Timer::~Win32Timer() {
  // Clearing enabled_ makes Apply kill a running system timer before the entry is removed.
  enabled_ = false;
  Apply();
  owner_.timers_.erase(id_);
}

void Win32Timer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  // A new interval starts the wait anew.
  if (running_) {
    // Clearing running_ makes Apply set the timer again, so a change from 1000 to 500 ms waits a
    // full 500 ms.
    KillTimer(owner_.messageWindow_, id_);
    running_ = false;
  }
  Apply();
}

void Win32Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Apply();
}

void Win32Timer::SetOnTimer(std::function<void()> handler) {
  handler_ = std::move(handler);
  Apply();
}

void Win32Timer::Apply() {
  // A zero or negative interval, a missing handler or no message window all stop the timer.
  const bool run = enabled_ && handler_ && interval_ > 0 && owner_.messageWindow_;
  // The system is called only when the running state changes.
  if (run == running_) return;
  running_ = run;
  if (run) {
    SetTimer(owner_.messageWindow_, id_, static_cast<UINT>(interval_), nullptr);
  } else if (owner_.messageWindow_) {
    KillTimer(owner_.messageWindow_, id_);
  }
}

void Win32Timer::Tick() {
  // A WM_TIMER that arrives after the timer stopped is ignored.
  if (running_ && handler_) handler_();
}

// ---- The platform ----

Win32Platform::Win32Platform() {
  const HINSTANCE module = ThisModule();
  messageClass_ =
      std::make_unique<WindowClass>(module, L"DolmiraMessageWindow", &MessageWindowProc);
  handlerClass_ = std::make_unique<WindowClass>(module, kHandlerClass, &DispatchToHandler);
  messageWindow_ = CreateWindowExW(0, messageClass_->Name(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                   nullptr, module, nullptr);
  // The static window procedure finds this object through this pointer.
  SetWindowLongPtrW(messageWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const char* builtin = std::getenv("DOLMIRA_BUILTIN_GLYPHS");
  previous_ = current;
  current = this;
  platform::InstallPlatform(this);
  platform::InstallJpegDecoder(&jpegDecoder_);
  UseBuiltinGlyphs(builtin && std::string(builtin) == "1");
}

Win32Platform::~Win32Platform() {
  // System timers are killed and marked stopped before the message window goes.
  for (auto& [id, timer] : timers_) {
    KillTimer(messageWindow_, id);
    timer->running_ = false;
  }
  if (messageWindow_) DestroyWindow(messageWindow_);
  messageWindow_ = nullptr;
  // Each global is reset only while it still points here, so a later installation is left as it
  // is.
  if (&platform::CurrentPlatform() == this) platform::InstallPlatform(previous_);
  if (&platform::CurrentJpegDecoder() == &jpegDecoder_) platform::InstallJpegDecoder(nullptr);
  if (&platform::CurrentGlyphRasterizer() == &gdiGlyphs_) platform::InstallGlyphRasterizer(nullptr);
  current = previous_;
}

Win32Platform* Win32Platform::Current() {
  return current;
}

void Win32Platform::UseBuiltinGlyphs(bool builtin) {
  builtinGlyphs_ = builtin;
  platform::InstallGlyphRasterizer(builtin ? nullptr : &gdiGlyphs_);
}

std::unique_ptr<platform::Timer> Win32Platform::CreateTimer() {
  return std::make_unique<Win32Timer>(*this);
}

int Win32Platform::RunningTimers() const {
  return static_cast<int>(std::count_if(timers_.begin(), timers_.end(),
                                        [](const auto& entry) { return entry.second->running_; }));
}

LRESULT CALLBACK Win32Platform::MessageWindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<Win32Platform*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // wParam carries the id that was given to SetTimer.
  if (self && message == WM_TIMER) {
    const auto found = self->timers_.find(static_cast<UINT_PTR>(w));
    if (found != self->timers_.end()) found->second->Tick();
    return 0;
  }
  if (self && message == kRunDeferred) {
    self->RunDeferred();
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

void Win32Platform::Defer(std::function<void()> task) {
  const bool first = deferred_.empty();
  deferred_.push_back(std::move(task));
  // Only a task that finds the queue empty posts the message; one message serves the whole batch.
  if (first) PostMessageW(messageWindow_, kRunDeferred, 0, 0);
}

void Win32Platform::RunDeferred() {
  // A task may defer more; those wait for the next message.
  const auto tasks = std::exchange(deferred_, {});
  for (const auto& task : tasks)
    task();
  if (!deferred_.empty()) PostMessageW(messageWindow_, kRunDeferred, 0, 0);
}

// ---- Sound, messages, cursor ----

void Win32Platform::PlaySoundAsync(std::string_view resourceName) {
  // The resource's bytes live as long as the program, so the system may read them while the
  // call has long returned.
  const auto bytes = render::ResourceBytes(resourceName);
  if (bytes.empty()) return;
  // SND_MEMORY reads the pointer as an in-memory sound image, and SND_NODEFAULT plays nothing if
  // it cannot be played.
  PlaySoundW(reinterpret_cast<LPCWSTR>(bytes.data()), nullptr,
             SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

void Win32Platform::ShowMessage(platform::MessageKind kind, const std::string& text) {
  UINT icon = MB_ICONINFORMATION;
  if (kind == platform::MessageKind::Warning) icon = MB_ICONWARNING;
  if (kind == platform::MessageKind::Error) icon = MB_ICONERROR;
  // With MB_TASKMODAL and no owner, all top-level windows of the thread are disabled while the box
  // is open.
  MessageBoxW(dialogOwner_, WideOf(text).c_str(), L"Dolmira", MB_OK | icon | MB_TASKMODAL);
}

HCURSOR Win32Platform::CursorHandle(platform::Cursor cursor) {
  switch (cursor) {
    case platform::Cursor::HourGlass:
      return LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT));
    case platform::Cursor::HandPoint:
      return LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND));
    case platform::Cursor::Default:
      break;
  }
  return LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
}

void Win32Platform::SetScreenCursor(platform::Cursor cursor) {
  screenCursor_ = cursor;
  // The busy cursor shows at once; back to the default, the window under the mouse chooses.
  if (cursor != platform::Cursor::Default) {
    SetCursor(CursorHandle(cursor));
  } else {
    POINT at;
    // Setting the cursor to where it already is prompts a mouse move, so the window beneath sets
    // its own cursor.
    if (GetCursorPos(&at)) SetCursorPos(at.x, at.y);
  }
}

// ---- File dialog and clipboard ----

void Win32Platform::ChooseFileToOpen(const std::string& filter,
                                     std::function<void(std::optional<std::string>)> done) {
  const std::wstring wideFilter = DialogFilter(filter);
  // nMaxFile counts the whole buffer, terminator included.
  std::wstring name(kFileNameChars, L'\0');
  OPENFILENAMEW request{};
  request.lStructSize = sizeof(request);
  request.hwndOwner = dialogOwner_;
  request.lpstrFilter = wideFilter.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = name.data();
  request.nMaxFile = static_cast<DWORD>(name.size());
  request.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetOpenFileNameW(&request)) {
    // A cancel and a failure both report no file.
    done(std::nullopt);
    return;
  }
  // c_str stops at the first NUL, which ends the chosen name inside the buffer.
  done(FileNameOf(name.c_str()));
}

std::string Win32Platform::ClipboardText() {
  // An empty text results when the clipboard cannot be opened or holds no Unicode text.
  if (!OpenClipboard(nullptr)) return "";
  std::string text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The converted copy is made before GlobalUnlock, while the locked pointer is still valid.
      text = Cp949Of(wide);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace dolmira::win32
