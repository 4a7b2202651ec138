#pragma once

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/control_object.h"
#include "control/window_notices.h"
#include "web_platform.h"
#include "web_surface.h"
#include "widget_mirror.h"

namespace dolmira::web {

// One viewer element's side in the module: the control object with its panel, the window its
// board is shown in, the user board windows it opened and the dialogs its calls opened. Every
// entry point runs the core and returns; what the page must do afterwards (events to dispatch,
// message boxes, a file dialog, pixels to copy, widgets to update) is collected by Flush.
class WebViewer : public PlatformClient {
 public:
  WebViewer(int width, int height);
  ~WebViewer() override;
  WebViewer(const WebViewer&) = delete;
  WebViewer& operator=(const WebViewer&) = delete;

  int Id() const { return id_; }

  // A member of the host interface by DISPID and access ("get", "put", "method"); strings cross
  // as UTF-8, numbers as numbers. Returns { ok, message, value }.
  emscripten::val Call(int dispId, const std::string& access, emscripten::val value);
  // Loads `bytes` (a Uint8Array) as the record file `name` (UTF-8), as LoadFile loads a file:
  // as the member when `asMember`, else as the file the panel's open command waits for. With
  // `view` the board shows the record in view mode afterwards, as DATA leaves it (a file the
  // element's `src` names); without it the board keeps its input mode. Returns { ok, message }.
  emscripten::val LoadBytes(const std::string& name, emscripten::val bytes, bool asMember,
                            bool view);
  // The control's window gets the element's size in CSS pixels; at a device pixel ratio above 1
  // the panel's board and the boards of its user board windows are laid out at device pixels so
  // that they stay sharp.
  void Resize(int width, int height, double ratio);
  // Focus entering and leaving the element.
  void Activate();
  void Deactivate();
  // A key pressed over the board: the host already answered OnKeyPress with `answered`; the
  // window goes on with that answer and, when the key pressed was a navigation key (not a
  // character that shares its code), the processed key steps. Returns the key processed.
  int KeyPress(int key, int answered, bool navigation);
  // The mouse over the board of form `formId`: "down", "up", "rightdown", "move". A press on a
  // variation marker of the panel's board in view mode shows that variation instead.
  void Mouse(int formId, const std::string& kind, int x, int y, int keys);
  // Shows child `child` of the node shown of the panel's game tree; false, changing nothing,
  // without such a child.
  bool SelectVariation(int child);
  // The user works a widget of form `formId` (verbs: click, type, choose, position, stepUp,
  // stepDown, key, close, menu).
  void Act(int formId, const std::string& name, const std::string& verb, emscripten::val arg);
  // The clipboard's text read by the page, then the paste command.
  void Paste(const std::string& text);
  // The file chosen in the file dialog the core asked for (nothing when cancelled).
  void FileChosen(emscripten::val name, emscripten::val bytes);
  // Destroys the control: its window's destroy event goes to the queue; the user boards close.
  void Close();

  // Paints what is pending and returns what the page must do now.
  emscripten::val Flush();

  // ---- PlatformClient ----
  void ShowMessage(platform::MessageKind kind, const std::string& text) override;
  void ChooseFileToOpen(const std::string& filter,
                        std::function<void(std::optional<std::string>)> done) override;

 private:
  class Sink;
  // Runs `body` as a call of this viewer: dialogs it opens become this viewer's.
  void Run(const std::function<void()>& body);
  ZBadukTable* BoardOf(int formId);
  WebSurface* SurfaceOf(int formId);
  void Reconcile(emscripten::val& out);
  // Lays the board of a user board window out at the panel's device scale.
  void ScaleUserBoard(TFrmUserBoard& window);
  emscripten::val BoardState(int formId);
  // The node shown of the panel's game tree: the variation chosen at it for the panel's board
  // state (its accessible name), and the whole node in `out` when it changed since the last
  // flush.
  void NodeState(emscripten::val& out, emscripten::val& panelBoard);

  // Which node of which record the panel showed at the last flush: a record loaded since counts
  // as another, even where it is the same file at the same node.
  struct ShownNode {
    bool tree = false;
    std::size_t node = 0;
    int loads = 0;
    bool operator==(const ShownNode&) const = default;
  };

  int id_;
  WebSurface surface_;
  std::shared_ptr<Sink> sink_;
  std::unique_ptr<control::TDolmiraX> control_;
  std::unique_ptr<control::WindowNotices> notices_;  // of the control's panel
  WidgetMirror mirror_;
  int panelId_ = 0;
  std::vector<std::pair<platform::MessageKind, std::string>> messages_;
  std::function<void(std::optional<std::string>)> fileDone_;
  std::string fileFilter_;
  bool fileRequested_ = false;
  int answeredKey_ = -1;
  int loads_ = 0;  // records loaded from bytes
  ShownNode shown_;
  bool commented_ = false;  // the tree of the record loaded last holds a comment
};

}  // namespace dolmira::web
