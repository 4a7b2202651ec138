#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/widgets/action.h"
#include "platform/widgets/form.h"
#include "window_class.h"

namespace dolmira::win32 {

// The look of a form's windows: its background colour and its font.
struct FormStyle {
  platform::ColorValue color = platform::kColorBtnFace;
  std::string face;  // code page 949
  int height = 13;   // character height in pixels
  // Korean captions (the user board's "놓아보기" in Arial too) need the Hangul character set.
  bool hangul = true;
};

// The system colour or plain colour of a colour value, as the screen shows it.
COLORREF ScreenColor(platform::ColorValue value);

// Mirrors the widgets of a form as Win32 windows inside a container window: panels and group
// boxes as containers of their own, labels as static texts, text boxes as edit boxes, buttons as
// push, picture and toggle buttons, the track bar, combo boxes, and the spin edit as an edit box
// with an up-down control; hints become tooltips. It follows every change of the widgets, and
// turns the user's work on the windows into the widgets' user operations (Click, Type, Choose,
// SetPosition, StepUp, KeyDown), never into their program-side setters. The container passes its
// messages to HandleContainerMessage.
class FormView : public platform::WidgetObserver, private MessageHandler {
 public:
  FormView(platform::Form& form, HWND container, const FormStyle& style);
  ~FormView() override;
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  // Whether the form still exists.
  bool Alive() const { return !alive_.expired(); }
  platform::Form& Form() const { return form_; }
  // The window that shows `widget`; nullptr for none.
  HWND WindowOf(const platform::Widget* widget) const;
  // The menu a right click on `panel` (one of the form's panels) opens.
  void SetPanelMenu(const platform::Widget* panel, platform::PopupMenu* menu);
  // Runs after each user operation that reached the widgets.
  void SetAfterInput(std::function<void()> handler) { afterInput_ = std::move(handler); }
  // Puts the keyboard focus into the window of `widget`, when it has one.
  void Focus(const platform::Widget* widget);
  HBRUSH Background() const { return background_; }

  // A message of the container or of one of the panels; true when it was handled here.
  bool HandleContainerMessage(HWND window, UINT message, WPARAM w, LPARAM l, LRESULT& result);
  // A key pressed in one of the windows: the spin edit sees it first, then the form.
  void Key(HWND window, int key);

  void WidgetChanged(platform::Widget& widget) override;

 private:
  enum class Kind { Panel, Label, TextBox, Button, TrackBar, ComboBox, SpinEdit };
  struct Entry {
    platform::Widget* widget = nullptr;
    Kind kind = Kind::Panel;
    HWND window = nullptr;
    HWND buddy = nullptr;  // the up-down control of a spin edit
    HBITMAP picture = nullptr;
    std::vector<std::string> items;  // the combo box's list as shown
  };

  LRESULT HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) override;
  void CreateChildren(platform::Widget& parent, HWND parentWindow);
  void CreateWindowFor(platform::Widget& widget, HWND parentWindow);
  void Observe(platform::Widget& widget, platform::WidgetObserver* observer);
  void Sync(Entry& entry);
  void SyncTip(Entry& entry);
  Entry* EntryOf(HWND window);
  Entry* EntryOf(const platform::Widget* widget);
  void Command(Entry& entry, WORD code);
  void PaintPanel(HWND window);
  void AfterInput();

  platform::Form& form_;
  std::weak_ptr<const bool> alive_;
  HWND container_;
  FormStyle style_;
  HFONT font_ = nullptr;
  HBRUSH background_ = nullptr;
  HWND tooltip_ = nullptr;
  std::vector<std::unique_ptr<Entry>> entries_;
  const platform::Widget* menuPanel_ = nullptr;
  platform::PopupMenu* menu_ = nullptr;
  std::function<void()> afterInput_;
  bool updating_ = false;  // set while the view writes to windows: their notices are its own
};

}  // namespace dolmira::win32
