#pragma once

#include <emscripten/val.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/form.h"

namespace dolmira::web {

// Keeps the page's copy of a viewer's forms up to date. Each mirrored form has an id; the page
// builds its elements from a form's description and updates them from the states of the widgets
// that changed since the last flush. A form that went (closed, or freed) is reported once by id.
class WidgetMirror : public platform::WidgetObserver {
 public:
  WidgetMirror() = default;
  ~WidgetMirror() override;
  WidgetMirror(const WidgetMirror&) = delete;
  WidgetMirror& operator=(const WidgetMirror&) = delete;

  // Starts mirroring `form` under a new id, which it returns; `role` tells the page what the
  // form is ("panel", "dialog", "window").
  int Attach(platform::Form& form, std::string role);
  // The id under which `form` is mirrored (and still the same object); 0 when it is not.
  int IdOf(const platform::Form& form) const;
  // The live form of that id, or nullptr.
  platform::Form* FormById(int id) const;
  // Stops mirroring the forms for which `gone` answers true and returns their ids.
  template <typename Gone>
  std::vector<int> DropIf(Gone gone);
  // Stops observing every form (before they are freed).
  void DetachAll();

  // The descriptions of the forms attached since the last call.
  emscripten::val TakeOpened();
  // The states of the widgets that changed since the last call: { form, name, ...state }.
  emscripten::val TakeChanged();

  void WidgetChanged(platform::Widget& widget) override;

  // A description of `widget` and, with `deep`, of its children.
  static emscripten::val Describe(platform::Widget& widget, bool deep);

 private:
  struct Entry {
    int id;
    platform::Form* form;
    std::weak_ptr<const bool> alive;
    std::string role;
  };
  void Observe(platform::Widget& widget, WidgetObserver* observer);
  const Entry* EntryOf(const platform::Widget& root) const;

  std::vector<Entry> entries_;
  std::vector<int> opened_;
  std::set<std::pair<int, std::string>> changed_;
  int nextId_ = 1;
};

template <typename Gone>
std::vector<int> WidgetMirror::DropIf(Gone gone) {
  std::vector<int> dropped;
  std::erase_if(entries_, [&](const Entry& entry) {
    const bool drop = entry.alive.expired() || gone(*entry.form);
    if (drop) dropped.push_back(entry.id);
    return drop;
  });
  return dropped;
}

}  // namespace dolmira::web
