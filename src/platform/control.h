#pragma once

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/cursor.h"
#include "platform/rect.h"

namespace dolmira::platform {

// A control's colour value: red in the lowest byte, then green, then blue; a negative value names
// a system colour (0x80000000 | index), resolved to pixels by ResolveColor.
using ColorValue = std::int32_t;

// The system colour of buttons and dialog faces, the colour a control takes from its window.
constexpr ColorValue kColorBtnFace = static_cast<ColorValue>(0x8000000F);
// The system colour of tooltip backgrounds.
constexpr ColorValue kColorInfoBk = static_cast<ColorValue>(0x80000018);

// The window a control is placed in. It owns the screen side of the control: a request to repaint
// the whole control goes to it and is carried out later by a paint.
class Surface {
 public:
  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  // Detaches every control still placed in the window, so that none of them reaches a window
  // that is gone: a control may outlive its window, and a window its controls.
  virtual ~Surface();
  virtual void Invalidate() = 0;
  // The window's colour, which its controls follow until their own is written.
  virtual ColorValue Color() const { return kColorBtnFace; }
  // The pixels of the control on the screen, its top-left corner at (0, 0); nullptr while the
  // control cannot be drawn on.
  virtual Bitmap* Screen() { return nullptr; }
  // Whoever drew straight onto Screen() says which pixels it touched, so that a window that
  // shows the screen elsewhere copies only those.
  virtual void ScreenChanged(const Rect& /*pixels*/) {}

 private:
  friend class Control;
  std::vector<class Control*> controls_;  // the controls placed in this window
};

// Base of every window control of the core: whether it is placed in a parent window, and its
// size in pixels.
class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  // Leaves its window.
  virtual ~Control();

  // The window the control is placed in; nullptr while it has none.
  Surface* Parent() const { return parent_; }
  bool HasParent() const { return parent_ != nullptr; }
  // Places the control in `parent` (not owned), leaving the window it was in; nullptr leaves it.
  void SetParent(Surface* parent);

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);

  // Requests a repaint of the whole control; nothing happens without a parent window. A control
  // that holds its painting for a while notes the request instead.
  virtual void Invalidate();

  // The platform's paint request: paints the whole control onto its screen.
  virtual void Paint() {}

  // The control's colour: the parent window's until it is written (ParentColor).
  ColorValue Color() const;
  // Stores the colour, stops following the parent, and repaints.
  void SetColor(ColorValue color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool follow);

  // The cursor shown while the mouse is over the control; plain store.
  platform::Cursor Cursor() const { return cursor_; }
  void SetCursor(platform::Cursor cursor) { cursor_ = cursor; }

 protected:
  // Runs after the size changed (the window's size message).
  virtual void Resized() {}
  // Runs after SetParent placed the control in a window or took it out of one.
  virtual void ParentChanged() {}

 private:
  friend class Surface;
  Surface* parent_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  ColorValue color_ = kColorBtnFace;
  bool parentColor_ = true;
  platform::Cursor cursor_ = platform::Cursor::Default;
};

}  // namespace dolmira::platform
