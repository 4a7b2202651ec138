#pragma once

namespace dolmira::platform {

// The window a control is placed in. It owns the screen side of the control: a request to repaint
// the whole control goes to it and is carried out later by a paint.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual void Invalidate() = 0;
};

// Base of every window control of the core: whether it is placed in a parent window, and its
// size in pixels.
class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  // The window the control is placed in; nullptr while it has none.
  Surface* Parent() const { return parent_; }
  bool HasParent() const { return parent_ != nullptr; }
  void SetParent(Surface* parent) { parent_ = parent; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);

  // Requests a repaint of the whole control; nothing happens without a parent window.
  void Invalidate();

 protected:
  // Runs after the size changed (the window's size message).
  virtual void Resized() {}

 private:
  Surface* parent_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace dolmira::platform
