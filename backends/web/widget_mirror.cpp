/*
 * Turns the core's widget trees into plain JS objects for the page. Attach gives a form an
 * increasing id, makes this mirror the observer of every widget in its tree and queues the id as
 * opened. WidgetChanged records pairs of form id and widget name, and TakeOpened and TakeChanged
 * describe those and then clear them. Each entry holds a weak lifetime token, so lookups skip
 * forms that have been freed.
 */
#include "widget_mirror.h"

#include <emscripten/val.h>

#include "platform/widgets/action.h"
#include "text/codec.h"
#include "windows/user_board.h"

namespace dolmira::web {
namespace {

using emscripten::val;

val Text(const std::string& cp949) {
  return val(text::Cp949ToUtf8(cp949));
}

// The picture as RGBA bytes, its transparent colour fully transparent.
val Picture(const platform::Bitmap& bitmap) {
  // Each pixel becomes four bytes, so a 2 by 3 bitmap gives 24. Alpha is 0 only when the bitmap is
  // transparent and the pixel's stored value equals its transparent colour.
  if (bitmap.Empty()) return val::null();
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 4);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const platform::Color c = bitmap.Pixel(x, y);
      const bool clear = bitmap.Transparent() && bitmap.Stored(c) == bitmap.TransparentColor();
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(platform::RedOf(c)),
                               static_cast<std::uint8_t>(platform::GreenOf(c)),
                               static_cast<std::uint8_t>(platform::BlueOf(c)),
                               static_cast<std::uint8_t>(clear ? 0 : 255)});
    }
  }
  val picture = val::object();
  picture.set("width", bitmap.Width());
  picture.set("height", bitmap.Height());
  // Building the Uint8ClampedArray from the view copies the bytes into JS memory, so the local
  // vector may go away.
  picture.set("rgba", val::global("Uint8ClampedArray")
                          .new_(emscripten::typed_memory_view(rgba.size(), rgba.data())));
  return picture;
}

val Strings(const std::vector<std::string>& items) {
  val list = val::array();
  for (const std::string& item : items)
    list.call<void>("push", Text(item));
  return list;
}

// The first cast that matches decides the kind, so the order of the checks matters for a widget
// that is more than one of these; anything unmatched is reported as "panel". A button without an
// action reports its action as enabled, while a menu item without one is disabled and has empty
// texts.
void DescribeKind(platform::Widget& widget, val& d) {
  using namespace platform;
  if (auto* form = dynamic_cast<Form*>(&widget)) {
    d.set("kind", "form");
    d.set("showing", form->Showing());
    d.set("modal", form->Modal());
  } else if (auto* spin = dynamic_cast<SpinEdit*>(&widget)) {
    d.set("kind", "spin");
    d.set("min", spin->Min());
    d.set("max", spin->Max());
  } else if (auto* box = dynamic_cast<TextBox*>(&widget)) {
    d.set("kind", "textbox");
    d.set("readOnly", box->ReadOnly());
    d.set("maxLength", box->MaxLength());
  } else if (auto* button = dynamic_cast<Button*>(&widget)) {
    d.set("kind", "button");
    d.set("down", button->Down());
    d.set("toggle", button->GroupIndex() > 0);
    d.set("isDefault", button->Default());
    d.set("isCancel", button->Cancel());
    const Action* action = button->GetAction();
    d.set("action", action ? val(action->Name()) : val::null());
    d.set("actionEnabled", action ? action->Enabled() : true);
    d.set("picture", Picture(button->Picture()));
  } else if (auto* track = dynamic_cast<TrackBar*>(&widget)) {
    d.set("kind", "trackbar");
    d.set("min", track->Min());
    d.set("max", track->Max());
    d.set("position", track->Position());
  } else if (auto* combo = dynamic_cast<ComboBox*>(&widget)) {
    d.set("kind", "combo");
    d.set("items", Strings(combo->Items()));
    d.set("itemIndex", combo->ItemIndex());
    d.set("allowTyping", combo->AllowTyping());
  } else if (auto* menu = dynamic_cast<PopupMenu*>(&widget)) {
    d.set("kind", "menu");
    val items = val::array();
    for (const PopupMenu::Item& item : menu->Items()) {
      val entry = val::object();
      entry.set("name", item.name);
      entry.set("action", item.action ? val(item.action->Name()) : val::null());
      entry.set("hint", item.action ? Text(item.action->Hint()) : val(""));
      entry.set("caption", item.action ? Text(item.action->Text()) : val(""));
      entry.set("enabled", item.action ? item.action->Enabled() : false);
      entry.set("picture", item.action ? Picture(item.action->Picture()) : val::null());
      items.call<void>("push", entry);
    }
    d.set("items", items);
  } else if (dynamic_cast<Action*>(&widget)) {
    d.set("kind", "action");
  } else if (dynamic_cast<Label*>(&widget)) {
    d.set("kind", "label");
  } else {
    d.set("kind", "panel");
  }
}

}  // namespace

WidgetMirror::~WidgetMirror() {
  DetachAll();
}

// The fields common to every widget come first; with deep, the whole subtree is described
// recursively.
val WidgetMirror::Describe(platform::Widget& widget, bool deep) {
  val d = val::object();
  d.set("name", widget.Name());
  d.set("left", widget.Left());
  d.set("top", widget.Top());
  d.set("width", widget.Width());
  d.set("height", widget.Height());
  d.set("text", Text(widget.Text()));
  d.set("hint", Text(widget.Hint()));
  d.set("visible", widget.Visible());
  d.set("enabled", widget.Enabled());
  DescribeKind(widget, d);
  if (deep) {
    val children = val::array();
    for (const auto& child : widget.Children())
      children.call<void>("push", Describe(*child, true));
    d.set("children", children);
  }
  return d;
}

// Passing nullptr detaches; only the children present at the time of the call are reached.
void WidgetMirror::Observe(platform::Widget& widget, WidgetObserver* observer) {
  widget.SetObserver(observer);
  for (const auto& child : widget.Children())
    Observe(*child, observer);
}

int WidgetMirror::Attach(platform::Form& form, std::string role) {
  // Ids start at 1, so 0 can mean "not mirrored". Attaching the same form twice gives it two
  // entries.
  const int id = nextId_++;
  entries_.push_back({id, &form, form.Lifetime(), std::move(role)});
  Observe(form, this);
  opened_.push_back(id);
  return id;
}

int WidgetMirror::IdOf(const platform::Form& form) const {
  for (const Entry& entry : entries_) {
    // Comparing the address alone is not enough; the lifetime check keeps a freed form's reused
    // address from matching.
    if (entry.form == &form && !entry.alive.expired()) return entry.id;
  }
  return 0;
}

platform::Form* WidgetMirror::FormById(int id) const {
  for (const Entry& entry : entries_) {
    if (entry.id == id && !entry.alive.expired()) return entry.form;
  }
  return nullptr;
}

void WidgetMirror::DetachAll() {
  for (const Entry& entry : entries_) {
    // Only live forms are unobserved. opened_ and changed_ are kept, but their lookups skip the
    // missing ids later.
    if (!entry.alive.expired()) Observe(*entry.form, nullptr);
  }
  entries_.clear();
}

const WidgetMirror::Entry* WidgetMirror::EntryOf(const platform::Widget& root) const {
  for (const Entry& entry : entries_) {
    if (entry.form == &root && !entry.alive.expired()) return &entry;
  }
  return nullptr;
}

void WidgetMirror::WidgetChanged(platform::Widget& widget) {
  // The walk goes up to the nearest mirrored form. The form itself is recorded with an empty name
  // and a child by its own name; the set collapses repeated changes into one report, and widgets
  // of unmirrored forms are ignored.
  for (platform::Widget* w = &widget; w; w = w->Parent()) {
    if (const Entry* entry = EntryOf(*w)) {
      changed_.insert({entry->id, w == &widget ? std::string() : widget.Name()});
      return;
    }
  }
}

val WidgetMirror::TakeOpened() {
  val list = val::array();
  for (const int id : opened_) {
    for (const Entry& entry : entries_) {
      // Forms freed before the flush are skipped. A user board window also carries its board
      // rectangle, so bounds {10, 20, 310, 320} give a width and height of 300.
      if (entry.id != id || entry.alive.expired()) continue;
      val d = Describe(*entry.form, true);
      d.set("id", id);
      d.set("role", entry.role);
      if (auto* window = dynamic_cast<TFrmUserBoard*>(entry.form)) {
        const platform::Rect r = window->TableBounds();
        val board = val::object();
        board.set("left", r.Left);
        board.set("top", r.Top);
        board.set("width", r.Right - r.Left);
        board.set("height", r.Bottom - r.Top);
        d.set("board", board);
      }
      list.call<void>("push", d);
    }
  }
  opened_.clear();
  return list;
}

val WidgetMirror::TakeChanged() {
  val list = val::array();
  for (const auto& [id, name] : changed_) {
    // The state is described as it is now, not as it was at the change. The widget is found again
    // by name, and the name is reset to the recorded key so the page can find its element.
    platform::Form* form = FormById(id);
    if (!form) continue;
    platform::Widget* widget = name.empty() ? form : form->Find(name);
    if (!widget) continue;
    val d = Describe(*widget, false);
    d.set("form", id);
    d.set("name", name);
    list.call<void>("push", d);
  }
  changed_.clear();
  return list;
}

}  // namespace dolmira::web
