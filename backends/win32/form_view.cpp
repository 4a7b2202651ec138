/*
 * Builds one Win32 window per widget of a form, recursively through panels, and records each in an
 * Entry found by widget or by window. The view observes every widget, so WidgetChanged calls Sync
 * to copy a widget's text, state, bounds, picture and hint onto its window. User actions arrive
 * through HandleContainerMessage (from the container or a panel) and through the KeyProc subclass.
 * They become widget operations followed by AfterInput. updating_ is set while the view writes to
 * windows, so the notices those writes cause are ignored. alive_ expires with the form, and
 * handlers check it before touching the form.
 */
#include "form_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include "platform/widgets/controls.h"
#include "popup_menu.h"
#include "wide_text.h"

namespace dolmira::win32 {
namespace {

// Each entry's control id is kFirstId plus its index at creation, so the fourth entry gets 1003. A
// spin edit's up-down control shares its edit's id.
constexpr int kFirstId = 1000;
constexpr UINT_PTR kKeySubclass = 1;
// The up-down's width is taken from the spin edit's width: an 80-wide widget gets a 64-wide edit
// and an up-down at Left + 64.
constexpr int kUpDownWidth = 16;

// A picture as a bitmap the system shows, its transparent colour replaced by the button face.
HBITMAP PictureBitmap(const platform::Bitmap& picture) {
  // Returns nullptr for an empty picture or when the section cannot be made. Otherwise the caller
  // owns the bitmap and deletes it.
  if (picture.Empty()) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = picture.Width();
  info.bmiHeader.biHeight = -picture.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // This is a top-down 32-bit section, filled below in blue, green, red byte order with no row
  // padding.
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  auto* to = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      platform::Color c = picture.Pixel(x, y);
      // Only a transparent picture's pixels whose stored value equals its transparent colour are
      // replaced.
      if (picture.Transparent() && picture.Stored(c) == picture.TransparentColor()) {
        c = platform::Rgb(GetRValue(face), GetGValue(face), GetBValue(face));
      }
      *to++ = static_cast<std::uint32_t>(platform::BlueOf(c)) |
              static_cast<std::uint32_t>(platform::GreenOf(c)) << 8 |
              static_cast<std::uint32_t>(platform::RedOf(c)) << 16;
    }
  }
  return bitmap;
}

// Enter, Esc and Del pressed in a child window go to its form view.
LRESULT CALLBACK KeyProc(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data) {
  // data is the FormView that SetWindowSubclass registered with this window.
  auto* view = reinterpret_cast<FormView*>(data);
  const bool formKey = w == VK_RETURN || w == VK_ESCAPE;
  if (message == WM_KEYDOWN && (formKey || w == VK_DELETE)) {
    wchar_t cls[16] = {};
    // A class name longer than 15 characters is cut short, and so cannot equal "Edit". lstrcmpiW
    // ignores case.
    GetClassNameW(window, cls, 16);
    // Del edits the text of an edit box; elsewhere it is the form's key.
    if (formKey || lstrcmpiW(cls, L"Edit") != 0) {
      view->Key(window, static_cast<int>(w));
      return 0;
    }
  }
  // The WM_CHAR for the Enter (\r) or Esc (27) keydown handled above is swallowed as well.
  if (message == WM_CHAR && (w == L'\r' || w == 27)) return 0;  // no beep for a handled key
  // The control asks for all keys, so Enter and Esc reach it as messages instead of being consumed
  // by dialog navigation.
  if (message == WM_GETDLGCODE) return DefSubclassProc(window, message, w, l) | DLGC_WANTALLKEYS;
  return DefSubclassProc(window, message, w, l);
}

std::wstring WindowText(HWND window) {
  // The buffer has one extra slot for the terminator. It is then cut to the count actually copied,
  // which can be shorter if the text shrank between the two calls.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), text.size())));
  return text;
}

}  // namespace

COLORREF ScreenColor(platform::ColorValue value) {
  // A negative value names a system colour by its low byte, so one whose low byte is 5 gives
  // GetSysColor(5). Any other value keeps only its low 24 bits.
  if (value < 0) return GetSysColor(value & 0xFF);
  return static_cast<COLORREF>(value) & 0xFFFFFF;
}

FormView::FormView(platform::Form& form, HWND container, const FormStyle& style)
    : form_(form), alive_(form.Lifetime()), container_(container), style_(style) {
  // Common controls are registered before any of them is created below.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                      ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  background_ = CreateSolidBrush(ScreenColor(style.color));
  // A negative height asks for that character height rather than that cell height.
  font_ =
      CreateFontW(-style.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                  style.hangul ? HANGEUL_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, WideOf(style.face).c_str());
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, container,
                             nullptr, ThisModule(), nullptr);
  // Notices raised while the windows are created, such as edit changes from initial text, are
  // ignored. The observer is attached only after every window exists.
  updating_ = true;
  CreateChildren(form, container);
  updating_ = false;
  Observe(form, this);
}

FormView::~FormView() {
  // The observer is detached only while the form exists. Panel handlers are forgotten and button
  // bitmaps deleted.
  if (Alive()) Observe(form_, nullptr);
  for (const auto& entry : entries_) {
    if (entry->kind == Kind::Panel) ForgetHandler(entry->window);
    if (entry->picture) DeleteObject(entry->picture);
  }
  if (tooltip_) DestroyWindow(tooltip_);
  DeleteObject(background_);
  DeleteObject(font_);
}

void FormView::Observe(platform::Widget& widget, platform::WidgetObserver* observer) {
  // Every descendant is visited, including actions and popup menus that get no window. That is how
  // action changes reach WidgetChanged.
  widget.SetObserver(observer);
  for (const auto& child : widget.Children())
    Observe(*child, observer);
}

void FormView::CreateChildren(platform::Widget& parent, HWND parentWindow) {
  for (const auto& child : parent.Children())
    CreateWindowFor(*child, parentWindow);
}

void FormView::CreateWindowFor(platform::Widget& widget, HWND parentWindow) {
  using namespace platform;
  // Actions and popup menus get no window. A widget matching no test below stays a Panel: a
  // handler window that paints itself and hosts its children. The first matching test decides the
  // kind.
  if (dynamic_cast<Action*>(&widget) || dynamic_cast<PopupMenu*>(&widget)) return;
  auto entry = std::make_unique<Entry>();
  entry->widget = &widget;
  entry->kind = Kind::Panel;
  // The id is taken from entries_.size() before this entry is appended, so ids are unique within
  // the view.
  const int id = kFirstId + static_cast<int>(entries_.size());
  DWORD style = WS_CHILD | (widget.Visible() ? WS_VISIBLE : 0);
  const wchar_t* cls = nullptr;
  DWORD exStyle = 0;
  if (dynamic_cast<SpinEdit*>(&widget)) {
    entry->kind = Kind::SpinEdit;
    cls = WC_EDITW;
    style |= WS_TABSTOP | ES_AUTOHSCROLL;
    exStyle = WS_EX_CLIENTEDGE;
  } else if (auto* box = dynamic_cast<TextBox*>(&widget)) {
    entry->kind = Kind::TextBox;
    cls = WC_EDITW;
    style |= WS_TABSTOP | ES_AUTOHSCROLL | (box->ReadOnly() ? ES_READONLY : 0);
    exStyle = WS_EX_CLIENTEDGE;
  } else if (auto* button = dynamic_cast<Button*>(&widget)) {
    entry->kind = Kind::Button;
    cls = WC_BUTTONW;
    // A grouped button is a push-like checkbox that does not toggle itself; its check state comes
    // only from Sync. A picture is used when the widget is narrower than twice the picture's width
    // plus 8, for example under 40 pixels for a 16-wide picture.
    style |= WS_TABSTOP | (button->GroupIndex() > 0 ? BS_CHECKBOX | BS_PUSHLIKE
                           : button->Default()      ? BS_DEFPUSHBUTTON
                                                    : BS_PUSHBUTTON);
    // A small button shows its picture; a wide one its caption.
    if (!button->Picture().Empty() && widget.Width() < 2 * button->Picture().Width() + 8)
      style |= BS_BITMAP;
  } else if (dynamic_cast<TrackBar*>(&widget)) {
    entry->kind = Kind::TrackBar;
    cls = TRACKBAR_CLASSW;
    style |= WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_FIXEDLENGTH;
  } else if (auto* combo = dynamic_cast<ComboBox*>(&widget)) {
    entry->kind = Kind::ComboBox;
    cls = WC_COMBOBOXW;
    // Typing allowed gives an editable drop-down; otherwise the control is a plain list.
    style |= WS_TABSTOP | WS_VSCROLL | (combo->AllowTyping() ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
  } else if (dynamic_cast<Label*>(&widget)) {
    entry->kind = Kind::Label;
    cls = WC_STATICW;
    style |= SS_LEFT | SS_NOPREFIX;
  }
  // The entry is kept even if window creation fails below, in which case its window stays null.
  Entry& e = *entries_.emplace_back(std::move(entry));
  // A panel's caption is drawn by PaintPanel, not given as window text.
  const std::wstring text = e.kind == Kind::Panel ? L"" : WideOf(widget.Text());
  if (e.kind == Kind::Panel) {
    e.window =
        CreateHandlerWindow(this, 0, L"", style | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, widget.Left(),
                            widget.Top(), widget.Width(), widget.Height(), parentWindow);
  } else {
    // A drop-down list needs room for its list below the box.
    const int height = e.kind == Kind::ComboBox ? widget.Height() + 240 : widget.Height();
    const int width = e.kind == Kind::SpinEdit ? widget.Width() - kUpDownWidth : widget.Width();
    e.window = CreateWindowExW(
        exStyle, cls, text.c_str(), style, widget.Left(), widget.Top(), width, height, parentWindow,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr);
  }
  // Without a window, there is no font, subclass, up-down or child creation.
  if (!e.window) return;
  SendMessageW(e.window, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  // Labels and panels get no key subclass, so Enter, Esc and Del come only from controls that take
  // focus.
  if (e.kind != Kind::Panel && e.kind != Kind::Label)
    SetWindowSubclass(e.window, &KeyProc, kKeySubclass, reinterpret_cast<DWORD_PTR>(this));
  if (e.kind == Kind::SpinEdit) {
    e.buddy = CreateWindowExW(
        0, UPDOWN_CLASSW, nullptr, WS_CHILD | (widget.Visible() ? WS_VISIBLE : 0) | UDS_ARROWKEYS,
        widget.Left() + widget.Width() - kUpDownWidth, widget.Top(), kUpDownWidth, widget.Height(),
        parentWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr);
    // No buddy is attached, so the up-down never writes the edit's text. Its clicks arrive only as
    // UDN_DELTAPOS.
    SendMessageW(e.buddy, UDM_SETRANGE32, 0, 100);
  }
  if (e.kind == Kind::TrackBar) SendMessageW(e.window, TBM_SETTHUMBLENGTH, 10, 0);
  // The window's state is synced before the panel's children are created inside it.
  Sync(e);
  if (e.kind == Kind::Panel) CreateChildren(widget, e.window);
}

FormView::Entry* FormView::EntryOf(HWND window) {
  for (const auto& entry : entries_) {
    // A buddy matches too, so the up-down's notices map to its spin edit's entry.
    if (entry->window == window || (entry->buddy && entry->buddy == window)) return entry.get();
  }
  return nullptr;
}

FormView::Entry* FormView::EntryOf(const platform::Widget* widget) {
  for (const auto& entry : entries_) {
    if (entry->widget == widget) return entry.get();
  }
  return nullptr;
}

HWND FormView::WindowOf(const platform::Widget* widget) const {
  for (const auto& entry : entries_) {
    if (entry->widget == widget) return entry->window;
  }
  return nullptr;
}

void FormView::Focus(const platform::Widget* widget) {
  if (HWND window = WindowOf(widget)) SetFocus(window);
}

void FormView::SetPanelMenu(const platform::Widget* panel, platform::PopupMenu* menu) {
  menuPanel_ = panel;
  menu_ = menu;
}

void FormView::WidgetChanged(platform::Widget& widget) {
  // Nothing is done once the form is gone.
  if (!Alive()) return;
  // A changed action resyncs every button bound to it, since a button's enabled state depends on
  // its action.
  if (auto* action = dynamic_cast<platform::Action*>(&widget)) {
    for (const auto& entry : entries_) {
      auto* button = dynamic_cast<platform::Button*>(entry->widget);
      if (button && button->GetAction() == action) Sync(*entry);
    }
    return;
  }
  if (Entry* entry = EntryOf(&widget)) Sync(*entry);
}

void FormView::Sync(Entry& e) {
  using namespace platform;
  // updating_ is saved and restored rather than cleared, so a Sync during construction leaves the
  // constructor's flag on.
  const bool wasUpdating = updating_;
  updating_ = true;
  Widget& w = *e.widget;
  const std::wstring text = WideOf(w.Text());
  HWND window = e.window;
  if (e.kind == Kind::Panel) {
    InvalidateRect(window, nullptr, TRUE);  // a group box's caption
  } else if (e.kind == Kind::ComboBox) {
    auto& combo = static_cast<ComboBox&>(w);
    // The list is rebuilt only when the widget's items differ from the copy last shown. Otherwise
    // only the selection is set, and an index of -1 clears it.
    if (e.items != combo.Items()) {
      e.items = combo.Items();
      SendMessageW(window, CB_RESETCONTENT, 0, 0);
      for (const std::string& item : e.items)
        SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideOf(item).c_str()));
    }
    SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(combo.ItemIndex()), 0);
    // In an editable combo the typed text can differ from the selected item, so it is compared and
    // written separately.
    if (combo.AllowTyping() && WindowText(window) != text) SetWindowTextW(window, text.c_str());
  } else if (WindowText(window) != text) {
    SetWindowTextW(window, text.c_str());
  }
  if (auto* button = dynamic_cast<Button*>(&w)) {
    if (button->GroupIndex() > 0)
      SendMessageW(window, BM_SETCHECK, button->Down() ? BST_CHECKED : BST_UNCHECKED, 0);
    // Whether the button shows a picture was fixed at creation by its style; a later change of
    // picture size does not switch modes.
    if (GetWindowLongW(window, GWL_STYLE) & BS_BITMAP) {
      // The new bitmap is set before the old one is deleted, so the button never holds a deleted
      // bitmap.
      HBITMAP old = e.picture;
      e.picture = PictureBitmap(button->Picture());
      SendMessageW(window, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(e.picture));
      if (old) DeleteObject(old);
    }
  }
  if (auto* track = dynamic_cast<TrackBar*>(&w)) {
    SendMessageW(window, TBM_SETRANGEMIN, FALSE, track->Min());
    SendMessageW(window, TBM_SETRANGEMAX, FALSE, track->Max());
    SendMessageW(window, TBM_SETPOS, TRUE, track->Position());
  }
  auto* button = dynamic_cast<Button*>(&w);
  // A button is disabled when the widget is, or when its action exists and is disabled.
  const bool enabled =
      w.Enabled() && !(button && button->GetAction() && !button->GetAction()->Enabled());
  EnableWindow(window, enabled);
  // This sizing matches CreateWindowFor, so a spin edit's edit stays narrower by the up-down's
  // width.
  const int width = e.kind == Kind::SpinEdit ? w.Width() - kUpDownWidth : w.Width();
  const int height = e.kind == Kind::ComboBox ? w.Height() + 240 : w.Height();
  SetWindowPos(window, nullptr, w.Left(), w.Top(), width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  // SW_SHOWNA shows the window without activating it.
  ShowWindow(window, w.Visible() ? SW_SHOWNA : SW_HIDE);
  if (e.buddy) {
    // The up-down sits right after the edit, at Left + width, and follows its visibility and
    // enabled state.
    SetWindowPos(e.buddy, nullptr, w.Left() + width, w.Top(), kUpDownWidth, w.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(e.buddy, w.Visible() ? SW_SHOWNA : SW_HIDE);
    EnableWindow(e.buddy, enabled);
  }
  SyncTip(e);
  updating_ = wasUpdating;
}

void FormView::SyncTip(Entry& e) {
  // Panels get no tooltip. Each tool is keyed by its window handle, under the parent window.
  if (!tooltip_ || e.kind == Kind::Panel) return;
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(e.window);
  tool.uId = reinterpret_cast<UINT_PTR>(e.window);
  std::wstring hint = WideOf(e.widget->Hint());
  tool.lpszText = hint.data();
  // This query tells whether the tool is already registered.
  const bool known = SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
  // The text pointer is set again after the query, which fills in the structure.
  tool.lpszText = hint.data();
  // An empty hint removes an existing tool. A non-empty hint adds the tool or updates its text.
  if (hint.empty()) {
    if (known) SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    SendMessageW(tooltip_, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&tool));
  }
}

void FormView::AfterInput() {
  if (afterInput_) afterInput_();
}

void FormView::Key(HWND window, int key) {
  Entry* entry = EntryOf(window);
  if (!entry || !Alive()) return;
  // The lifetime token is copied before the spin edit reacts, because that call may free the form.
  // The form sees the key only if it still exists and is showing.
  const auto alive = alive_;
  if (auto* spin = dynamic_cast<platform::SpinEdit*>(entry->widget)) spin->KeyDown(key);
  if (!alive.expired() && form_.Showing()) form_.KeyDown(key);
  // AfterInput runs even if the form was freed.
  AfterInput();
}

void FormView::Command(Entry& e, WORD code) {
  using namespace platform;
  Widget& w = *e.widget;
  // Only these control and notice pairs reach the widget. Any other returns without AfterInput.
  // Typed text is converted to code page 949 before it is passed on.
  if (e.kind == Kind::Button && code == BN_CLICKED) {
    static_cast<Button&>(w).Click();  // may free the form: nothing touches it afterwards
  } else if (e.kind == Kind::SpinEdit && code == EN_CHANGE) {
    static_cast<SpinEdit&>(w).Type(Cp949Of(WindowText(e.window)));
  } else if (e.kind == Kind::TextBox && code == EN_CHANGE) {
    static_cast<TextBox&>(w).Type(Cp949Of(WindowText(e.window)));
  } else if (e.kind == Kind::ComboBox && code == CBN_SELCHANGE) {
    const LRESULT index = SendMessageW(e.window, CB_GETCURSEL, 0, 0);
    // CB_ERR means no item is selected, and then nothing is chosen.
    if (index != CB_ERR) static_cast<ComboBox&>(w).Choose(static_cast<int>(index));
  } else if (e.kind == Kind::ComboBox && code == CBN_EDITCHANGE) {
    static_cast<ComboBox&>(w).Type(Cp949Of(WindowText(e.window)));
  } else {
    return;
  }
  AfterInput();
}

bool FormView::HandleContainerMessage(HWND, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  // Messages caused by the view's own writes are rejected while updating_ is set, so a
  // SetWindowTextW in Sync is not reported back as typing.
  if (!Alive()) return false;
  switch (message) {
    case WM_COMMAND: {
      Entry* entry = EntryOf(reinterpret_cast<HWND>(l));
      if (!entry || updating_) return false;
      Command(*entry, HIWORD(w));
      result = 0;
      return true;
    }
    case WM_HSCROLL: {
      Entry* entry = EntryOf(reinterpret_cast<HWND>(l));
      if (!entry || entry->kind != Kind::TrackBar || updating_) return false;
      // Every scroll code is handled alike: the track bar's current position is read and given to
      // the widget.
      const auto position = static_cast<int>(SendMessageW(entry->window, TBM_GETPOS, 0, 0));
      static_cast<platform::TrackBar*>(entry->widget)->SetPosition(position);
      AfterInput();
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(l);
      Entry* entry = EntryOf(header->hwndFrom);
      if (!entry || entry->kind != Kind::SpinEdit || header->code != UDN_DELTAPOS) return false;
      const auto* change = reinterpret_cast<const NMUPDOWN*>(l);
      auto* spin = static_cast<platform::SpinEdit*>(entry->widget);
      // A positive delta steps the widget up; any other delta steps it down.
      change->iDelta > 0 ? spin->StepUp() : spin->StepDown();
      AfterInput();
      result = TRUE;  // the widget moved; the up-down control keeps nothing of its own
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      Entry* entry = EntryOf(reinterpret_cast<HWND>(l));
      // Edit boxes keep the system colours; WM_CTLCOLORSTATIC is also sent for read-only edits.
      // Labels, buttons and other windows get the form's brush with a transparent text background.
      if (entry && (entry->kind == Kind::TextBox || entry->kind == Kind::SpinEdit)) return false;
      auto dc = reinterpret_cast<HDC>(w);
      SetBkColor(dc, ScreenColor(style_.color));
      SetBkMode(dc, TRANSPARENT);
      result = reinterpret_cast<LRESULT>(background_);
      return true;
    }
    default:
      return false;
  }
}

void FormView::PaintPanel(HWND window) {
  // The whole client area is filled first. A panel whose widget has text is drawn as a group box.
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT r;
  GetClientRect(window, &r);
  FillRect(dc, &r, background_);
  Entry* entry = EntryOf(window);
  if (entry && !entry->widget->Text().empty()) {  // a group box: a frame with its caption
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    RECT frame = r;
    // The frame starts half a character height down, for example 6 pixels for height 13, so the
    // caption sits across its top line.
    frame.top += style_.height / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::wstring caption = WideOf(entry->widget->Text());
    SetBkColor(dc, ScreenColor(style_.color));
    // The opaque caption background hides the frame line behind the text.
    SetBkMode(dc, OPAQUE);
    TextOutW(dc, 8, 0, caption.c_str(), static_cast<int>(caption.size()));
    SelectObject(dc, oldFont);
  }
  EndPaint(window, &paint);
}

LRESULT FormView::HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) {
  LRESULT result = 0;
  // Panels pass their messages to the same handler as the container, so WM_COMMAND from controls
  // inside a panel reaches the view.
  if (HandleContainerMessage(window, message, w, l, result)) return result;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintPanel(window);
      return 0;
    case WM_CONTEXTMENU: {
      Entry* entry = EntryOf(window);
      // Only the panel chosen in SetPanelMenu opens the menu. Any other context menu goes to
      // DefWindowProcW, which passes it to the parent.
      if (!menu_ || !entry || entry->widget != menuPanel_ || !Alive()) break;
      POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
      RunPopupMenu(window, *menu_, at);
      AfterInput();
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace dolmira::win32
