/*
 * Implements the screenless platform. Each ManualTimer adds itself to its owner's list when built
 * and removes itself when destroyed, so TickAll reaches only live timers. Sounds, messages and
 * cursor changes are appended only while recording. The file-open dialog keeps its callback until
 * PickFile or CancelFileDialog answers it. HeadlessSurface collects changed rectangles and paints
 * controls into its bitmap.
 */
#include "headless/headless_platform.h"

#include <algorithm>

namespace dolmira::headless {

ManualTimer::ManualTimer(HeadlessPlatform& owner) : owner_(owner) {
  // The owner must outlive every timer it creates, since the destructor erases through owner_.
  owner_.timers_.push_back(this);
}

ManualTimer::~ManualTimer() {
  std::erase(owner_.timers_, this);
}

void ManualTimer::Tick() {
  if (enabled_ && handler_) handler_();
}

HeadlessPlatform::HeadlessPlatform() {
  platform::InstallPlatform(this);
}

HeadlessPlatform::~HeadlessPlatform() {
  // Uninstalls only while it is still the current platform, so a platform installed after it stays
  // installed.
  if (&platform::CurrentPlatform() == this) platform::InstallPlatform(nullptr);
}

std::unique_ptr<platform::Timer> HeadlessPlatform::CreateTimer() {
  return std::make_unique<ManualTimer>(*this);
}

void HeadlessPlatform::PlaySoundAsync(std::string_view resourceName) {
  if (recording_) sounds_.emplace_back(resourceName);
}

void HeadlessPlatform::ShowMessage(platform::MessageKind kind, const std::string& text) {
  if (recording_) messages_.push_back({kind, text});
}

void HeadlessPlatform::SetScreenCursor(platform::Cursor cursor) {
  cursor_ = cursor;
  if (recording_) cursorHistory_.push_back(cursor);
}

void HeadlessSurface::ScreenChanged(const platform::Rect& pixels) {
  // With 64 rectangles kept, the 65th merges with them into one bounding rectangle, and appending
  // then resumes until 64 are kept again.
  if (changed_.size() < kMaxChanged) {
    changed_.push_back(pixels);
    return;
  }
  platform::Rect bounds = pixels;
  for (const platform::Rect& r : changed_) {
    bounds = {std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top),
              std::max(bounds.Right, r.Right), std::max(bounds.Bottom, r.Bottom)};
  }
  changed_.assign(1, bounds);
}

void HeadlessSurface::PaintNow(platform::Control& control) {
  if (screen_.Width() != control.Width() || screen_.Height() != control.Height()) {
    screen_.SetSize(control.Width(), control.Height());
  }
  control.Paint();
}

void HeadlessPlatform::ChooseFileToOpen(const std::string& filter,
                                        std::function<void(std::optional<std::string>)> done) {
  fileDialogFilter_ = filter;
  fileDialogDone_ = std::move(done);
}

void HeadlessPlatform::PickFile(const std::string& fileName) {
  // The callback is moved out and the slot cleared before the call, so the callback may open a new
  // dialog. With no dialog open, nothing is called.
  auto done = std::move(fileDialogDone_);
  fileDialogDone_ = nullptr;
  if (done) done(fileName);
}

void HeadlessPlatform::CancelFileDialog() {
  auto done = std::move(fileDialogDone_);
  fileDialogDone_ = nullptr;
  if (done) done(std::nullopt);
}

void HeadlessPlatform::TickAll() {
  // A handler may create or destroy timers; tick a snapshot.
  const std::vector<ManualTimer*> snapshot = timers_;
  for (ManualTimer* timer : snapshot) {
    // A timer destroyed by an earlier handler in this pass has left timers_ and is skipped. A
    // timer created during the pass first ticks on the next call.
    if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) timer->Tick();
  }
}

}  // namespace dolmira::headless
