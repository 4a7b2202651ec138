/*
 * Bridges one viewer element on the page to the core control. Each entry point converts what the
 * page passes (UTF-8 strings, numbers, Uint8Arrays) into the core's forms, runs the core through
 * Run so the work happens inside this viewer's platform scope and its panel's window notices, and
 * returns at once. Whatever the page must act on collects in the sink's queue, messages_, the file
 * request fields and the mirror's opened and changed sets. Flush drains all of them into one
 * object and paints the boards. Close, which the destructor also calls, frees the control; after
 * it, Run skips the core and Flush returns only what was already queued.
 */
#include "web_viewer.h"

#include <emscripten/val.h>

#include <algorithm>

#include "board/go_board.h"
#include "control/board_summary.h"
#include "control/node_summary.h"
#include "control/viewer_keys.h"
#include "platform/widgets/action.h"
#include "text/codec.h"
#include "windows/user_board.h"

namespace dolmira::web {

using emscripten::val;

namespace {

// Grows by one for each viewer built; the viewer registers itself with the platform under this id.
int nextViewerId = 1;

// Both directions pass through CP949, the core's encoding; Wide is the reverse of this path.
std::string Utf8(const std::u16string& wide) {
  return text::Cp949ToUtf8(text::Utf16ToCp949(wide));
}

std::u16string Wide(const std::string& utf8) {
  return text::Cp949ToUtf16(text::Utf8ToCp949(utf8));
}

// The two integer alternatives become JS numbers; any other content is read as the wide string,
// and std::get throws if the variant holds something else.
val ToJs(const control::DispArg& arg) {
  if (const auto* small = std::get_if<std::int16_t>(&arg)) return val(*small);
  if (const auto* number = std::get_if<std::int32_t>(&arg)) return val(*number);
  return val(Utf8(std::get<std::u16string>(arg)));
}

// Only { ok, message } is built here, with the message converted from CP949; callers add "value"
// themselves.
val Result(const control::HResult& done) {
  val result = val::object();
  result.set("ok", done.ok);
  result.set("message", text::Cp949ToUtf8(done.message));
  return result;
}

// Maps to CSS cursor names; Default, and any value the switch does not list, gives "default".
const char* CursorName(platform::Cursor cursor) {
  switch (cursor) {
    case platform::Cursor::HandPoint:
      return "pointer";
    case platform::Cursor::HourGlass:
      return "wait";
    case platform::Cursor::Default:
      break;
  }
  return "default";
}

// The bytes of the page's array `array` (a Uint8Array), copied into the module's memory once,
// by the array's own copy.
std::string BytesOf(const val& array) {
  // The string is sized to the array's length first, then a typed_memory_view over its buffer lets
  // the JS side copy every byte in one set call; an empty array gives an empty string.
  std::string bytes(array["length"].as<std::size_t>(), '\0');
  val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<unsigned char*>(bytes.data())))
      .call<void>("set", array);
  return bytes;
}

}  // namespace

// The viewer's event sink: events wait in a queue until the core's call has returned, so the
// page's listeners may call the viewer again. OnKeyPress carries the answer the page already
// gave.
class WebViewer::Sink : public control::IDolmiraXEvents {
 public:
  explicit Sink(WebViewer& owner) : owner_(owner) {}
  // While KeyPress runs, answeredKey_ is 0 or more, so OnKeyPress is answered in place by writing
  // the page's answer into args[0] and is never queued. Every other event, and OnKeyPress at any
  // other time, is copied into the queue for Flush.
  void Invoke(std::int32_t dispId, std::vector<control::DispArg>& args) override {
    if (dispId == control::dispid::kOnKeyPress && owner_.answeredKey_ >= 0 && !args.empty()) {
      args[0] = static_cast<std::int16_t>(owner_.answeredKey_);
      return;
    }
    queue.push_back({dispId, args});
  }
  std::vector<std::pair<std::int32_t, std::vector<control::DispArg>>> queue;

 private:
  WebViewer& owner_;
};

// The viewer registers and opens its scope before the control exists, so the control is built
// inside this viewer's scope. The sink is attached before the resize, so events from the resize
// are queued. Sizes below 1 are clamped to 1. The panel is mirrored last, and its id becomes
// panelId_.
WebViewer::WebViewer(int width, int height)
    : id_(nextViewerId++), surface_(control::TFrmVanteo::kColor) {
  WebPlatform::Instance().RegisterViewer(id_, this);
  const WebPlatform::Scope scope(id_);
  sink_ = std::make_shared<Sink>(*this);
  control_ = std::make_unique<control::TDolmiraX>(&surface_);
  control_->EventSinkChanged(sink_);
  // Each user board window gets its own WebSurface in the panel's colour; SurfaceOf later finds it
  // as the table's parent.
  control_->Viewer().SetWindowSurfaceFactory(
      [] { return std::make_unique<WebSurface>(control::TFrmVanteo::kColor); });
  control_->Window().Resize(std::max(width, 1), std::max(height, 1));
  notices_ = std::make_unique<control::WindowNotices>(control_->Viewer());
  panelId_ = mirror_.Attach(control_->Viewer(), "panel");
}

WebViewer::~WebViewer() {
  // Close runs while the id is still registered, so the control's teardown happens in a known
  // scope.
  Close();
  WebPlatform::Instance().UnregisterViewer(id_);
}

// A second call finds control_ null and returns. The mirror stops observing while its forms are
// still alive, and only then are the notices and the control that owns the forms freed.
void WebViewer::Close() {
  if (!control_) return;
  const WebPlatform::Scope scope(id_);
  mirror_.DetachAll();
  notices_.reset();
  control_.reset();
}

// Every core call passes through here; after Close the body never runs and callers' results keep
// their default values.
void WebViewer::Run(const std::function<void()>& body) {
  if (!control_) return;
  const WebPlatform::Scope scope(id_);
  notices_->Run(body);
}

// Access strings other than "put" and "method" count as a get. An undefined value sends no
// argument. Otherwise a method uses its first parameter's type and a property uses its own type,
// and an unknown DISPID counts as None. Anything that is not a wide string is sent as an int32
// truncated toward zero (3.7 becomes 3).
val WebViewer::Call(int dispId, const std::string& access, val value) {
  control::DispAccess how = control::DispAccess::Get;
  if (access == "put") how = control::DispAccess::Put;
  if (access == "method") how = control::DispAccess::Method;
  std::vector<control::DispArg> args;
  if (!value.isUndefined()) {
    const control::DispEntry* entry = control::FindDispEntry(dispId, how);
    const control::DispType type = entry && how == control::DispAccess::Method
                                       ? entry->params[0].type
                                   : entry ? entry->type
                                           : control::DispType::None;
    if (type == control::DispType::WideString) {
      args.emplace_back(Wide(value.as<std::string>()));
    } else {
      args.emplace_back(static_cast<std::int32_t>(value.as<double>()));
    }
  }
  control::HResultOf<control::DispArg> done;
  Run([&] { done = control_->Invoke(dispId, how, args); });
  val result = Result(done);
  // A value is reported only for a successful get; puts, methods and failures give null.
  result.set("value", done.ok && how == control::DispAccess::Get ? ToJs(done.value) : val::null());
  return result;
}

val WebViewer::LoadBytes(const std::string& name, val bytes, bool asMember, bool view) {
  control::HResult done;
  // Without a waiting open command, a non-member load returns the default result and reads no
  // bytes.
  if (!asMember && !fileDone_) return Result(done);
  // The bytes are read under the file's own name, which keeps every character from the page
  // to the reader.
  std::string record = BytesOf(bytes);
  Run([&] {
    // The panel's open command waits for its dialog no longer: the chosen file is loaded as
    // LoadFile loads one, which is what the command does with a file.
    if (!asMember) fileDone_ = nullptr;
    done = control_->LoadFileBytes(text::Utf8ToUtf16(name), std::move(record));
    if (view) control_->Viewer().Table().SetInputMode(modeView);
  });
  // Counted whatever the result, so the next flush sends the node again and rechecks the tree for
  // comments.
  ++loads_;
  return Result(done);
}

void WebViewer::FileChosen(val name, val bytes) {
  // Null or undefined means the dialog was cancelled. The callback is moved out and cleared before
  // it runs, so it is called at most once with nullopt, and a new request it makes during the call
  // survives. With nothing waiting, nothing happens.
  if (name.isNull() || name.isUndefined()) {
    auto proceed = std::move(fileDone_);
    fileDone_ = nullptr;
    if (proceed) Run([&] { proceed(std::nullopt); });
    return;
  }
  LoadBytes(name.as<std::string>(), bytes, false, false);
}

void WebViewer::Resize(int width, int height, double ratio) {
  // The scale is set before the resize so the new layout uses it; each open user board is then
  // resized to match.
  Run([&] {
    control_->Viewer().SetDeviceScale(ratio);
    control_->Window().Resize(std::max(width, 1), std::max(height, 1));
    for (const auto& window : control_->Viewer().UserBoards())
      ScaleUserBoard(*window);
  });
}

void WebViewer::ScaleUserBoard(TFrmUserBoard& window) {
  const double scale = control_->Viewer().DeviceScale();
  const platform::Rect r = window.TableBounds();
  // Rounds half up: 100 CSS pixels at ratio 1.5 gives 150, and 101 gives 151.5 + 0.5, which
  // truncates to 152.
  const auto device = [scale](int pixels) { return static_cast<int>(pixels * scale + 0.5); };
  window.Table().SetSize(device(r.Right - r.Left), device(r.Bottom - r.Top));
}

void WebViewer::Activate() {
  Run([&] { control_->Window().Show(); });
}

void WebViewer::Deactivate() {
  Run([&] { control_->Window().Deactivate(); });
}

int WebViewer::KeyPress(int key, int answered, bool navigation) {
  int processed = 0;
  Run([&] {
    // Masking keeps answeredKey_ at 0 or more for the whole call, which is what tells the sink to
    // answer OnKeyPress in place; it is reset to -1 afterwards. The key is cut to a char, and the
    // processed key is read back as 0–255. Navigation steps by the processed key, not by the key
    // pressed.
    answeredKey_ = answered & 0xFFFF;
    processed = static_cast<unsigned char>(control_->Window().KeyPress(static_cast<char>(key)));
    answeredKey_ = -1;
    if (navigation) control::StepByKey(control_->Viewer(), control::ViewerKeyOf(processed));
  });
  return processed;
}

// The panel id gives the panel's own table. Any other id must be a live mirrored TFrmUserBoard, so
// dialogs and unknown ids give nullptr, as does any call after Close.
ZBadukTable* WebViewer::BoardOf(int formId) {
  if (!control_) return nullptr;
  if (formId == panelId_) return &control_->Viewer().Table();
  auto* window = dynamic_cast<TFrmUserBoard*>(mirror_.FormById(formId));
  return window ? &window->Table() : nullptr;
}

WebSurface* WebViewer::SurfaceOf(int formId) {
  if (formId == panelId_) return &surface_;
  ZBadukTable* table = BoardOf(formId);
  // This is nullptr when the table's parent is not a WebSurface.
  return table ? dynamic_cast<WebSurface*>(table->Parent()) : nullptr;
}

void WebViewer::Mouse(int formId, const std::string& kind, int x, int y, int keys) {
  Run([&] {
    ZBadukTable* table = BoardOf(formId);
    if (!table) return;
    // On the panel, PlayVariationAt is offered the press first; when it takes the press, the table
    // never sees it. Unknown kinds do nothing.
    if (kind == "down" && formId == panelId_ && control::PlayVariationAt(control_->Viewer(), x, y))
      return;
    if (kind == "down") table->LeftButtonDown(x, y, keys);
    if (kind == "up") table->LeftButtonUp(x, y, keys);
    if (kind == "rightdown") table->RightButtonDown(x, y, keys);
    if (kind == "move") table->MouseMove(x, y, keys);
  });
}

bool WebViewer::SelectVariation(int child) {
  bool shown = false;
  // A negative child returns false without running the core.
  if (child >= 0) Run([&] { shown = control::SelectVariation(control_->Viewer(), child); });
  return shown;
}

void WebViewer::Act(int formId, const std::string& name, const std::string& verb, val arg) {
  Run([&] {
    platform::Form* form = mirror_.FormById(formId);
    if (!form) return;
    // An empty name targets the form itself. Unknown verbs, and widgets of kinds a verb does not
    // list, do nothing.
    platform::Widget* widget = name.empty() ? form : form->Find(name);
    if (!widget) return;
    using namespace platform;
    // A click or a choice may free the widget's form (a dialog's OK button): nothing touches the
    // widget after it.
    if (verb == "click") {
      if (auto* button = dynamic_cast<Button*>(widget)) {
        button->Click();
      } else if (auto* action = dynamic_cast<Action*>(widget)) {
        action->Execute();
      }
    } else if (verb == "type") {
      const std::string text = text::Utf8ToCp949(arg.as<std::string>());
      if (auto* spin = dynamic_cast<SpinEdit*>(widget)) {
        spin->Type(text);
      } else if (auto* box = dynamic_cast<TextBox*>(widget)) {
        box->Type(text);
      } else if (auto* combo = dynamic_cast<ComboBox*>(widget)) {
        combo->Type(text);
      }
    } else if (verb == "choose") {
      if (auto* combo = dynamic_cast<ComboBox*>(widget)) {
        combo->Choose(arg.as<int>());
      } else if (auto* menu = dynamic_cast<PopupMenu*>(widget)) {
        menu->Choose(arg.as<std::string>());
      }
    } else if (verb == "position") {
      if (auto* track = dynamic_cast<TrackBar*>(widget)) track->SetPosition(arg.as<int>());
    } else if (verb == "stepUp" || verb == "stepDown") {
      if (auto* spin = dynamic_cast<SpinEdit*>(widget))
        verb == "stepUp" ? spin->StepUp() : spin->StepDown();
    } else if (verb == "key") {
      // The focused widget sees the key first, then its form (key preview aside).
      const int key = arg.as<int>();
      // The lifetime token is taken before the spin sees the key, because that key may free the
      // form. The form then receives the key only while it is alive and showing. Only a SpinEdit
      // sees the key itself; other widgets leave it to the form.
      const std::weak_ptr<const bool> alive = form->Lifetime();
      if (auto* spin = dynamic_cast<SpinEdit*>(widget)) spin->KeyDown(key);
      if (!alive.expired() && form->Showing()) form->KeyDown(key);
    } else if (verb == "close") {
      form->Close(ModalResult::Cancel);
    }
  });
}

void WebViewer::Paste(const std::string& clipboardText) {
  // The clipboard is filled, in CP949, before the paste action runs, and it is filled even after
  // Close.
  WebPlatform::Instance().SetClipboardText(text::Utf8ToCp949(clipboardText));
  Run([&] { control_->Viewer().PasteAction().Execute(); });
}

void WebViewer::ShowMessage(platform::MessageKind kind, const std::string& text) {
  // Messages are only queued, still in CP949; Flush converts them and hands them to the page.
  messages_.emplace_back(kind, text);
}

void WebViewer::ChooseFileToOpen(const std::string& filter,
                                 std::function<void(std::optional<std::string>)> done) {
  // The next Flush reports the filter once. The callback waits until FileChosen or a non-member
  // LoadBytes consumes it, and a second request replaces it.
  fileFilter_ = filter;
  fileDone_ = std::move(done);
  fileRequested_ = true;
}

void WebViewer::Reconcile(val& out) {
  // Forms named in the closed notices are dropped together with any whose lifetime ended. Dropping
  // runs before attaching, so a form opened in this batch is never checked against the closed
  // list. New user boards are scaled at once.
  const control::WindowNotices::Notices notices = notices_->Take();
  const std::vector<int> closed = mirror_.DropIf([&](const platform::Form& form) {
    return std::find(notices.closed.begin(), notices.closed.end(), &form) != notices.closed.end();
  });
  for (const auto& [form, kind] : notices.opened) {
    mirror_.Attach(*form, kind == control::WindowNotices::Kind::Dialog ? "dialog" : "window");
    if (auto* window = dynamic_cast<TFrmUserBoard*>(form)) ScaleUserBoard(*window);
  }
  val closedList = val::array();
  for (const int id : closed)
    closedList.call<void>("push", id);
  out.set("closed", closedList);
  out.set("opened", mirror_.TakeOpened());
  out.set("changed", mirror_.TakeChanged());
}

val WebViewer::BoardState(int formId) {
  ZBadukTable* table = BoardOf(formId);
  WebSurface* surface = SurfaceOf(formId);
  if (!table || !surface) return val::null();
  // Pending repaints are carried out first, so the pixels and the dirty rectangle describe the
  // current board.
  surface->Flush(*table);
  val board = val::object();
  board.set("form", formId);
  platform::Bitmap& screen = *surface->Screen();
  board.set("width", screen.Width());
  board.set("height", screen.Height());
  // The address of row 0 in module memory, from which the page copies; 0 for an empty screen.
  board.set("pixels", screen.Empty() ? 0 : reinterpret_cast<std::uintptr_t>(screen.Row(0)));
  // Taking the dirty rectangle clears it, so each changed pixel is reported once, as [left, top,
  // right, bottom].
  const platform::Rect dirty = surface->TakeDirty();
  val rect = val::array();
  for (const int v : {dirty.Left, dirty.Top, dirty.Right, dirty.Bottom})
    rect.call<void>("push", v);
  board.set("dirty", rect);
  board.set("ratio", control_->Viewer().DeviceScale());
  // A user board window tries moves out in edit mode, after its try button.
  board.set("trying", formId != panelId_ && table->InputMode() == modeEdit);
  board.set("cursor", CursorName(table->Cursor()));
  const control::BoardSummary summary = control::SummarizeBoard(*table);
  using Colour = control::BoardSummary::Colour;
  board.set("orderNo", summary.moveShown);
  board.set("orderNum", summary.moveCount);
  board.set("boardSize", summary.boardSize);
  // Stones of each colour captured, named by their colour: black stones taken by white count as
  // deadBlack.
  board.set("deadBlack", summary.capturesByWhite);
  board.set("deadWhite", summary.capturesByBlack);
  board.set("stone", summary.colour == Colour::White   ? "W"
                     : summary.colour == Colour::Black ? "B"
                                                       : "");
  board.set("x", summary.x);
  board.set("y", summary.y);
  return board;
}

void WebViewer::NodeState(val& out, val& panelBoard) {
  const control::NodeSummary summary = control::SummarizeNode(control_->Viewer());
  // The accessible name says which of the node's variations the line goes on through.
  if (!panelBoard.isNull()) {
    // These fields are written on every flush. The choice is one-based, so chosen 0 becomes 1.
    panelBoard.set("variationCount", static_cast<int>(summary.variations.size()));
    panelBoard.set("variation", summary.chosen + 1);
  }
  const ShownNode now{summary.tree, summary.node, loads_};
  // The node object is sent only when the tree, the node or the load count differs from the last
  // flush. The comment scan runs only after a new record has been loaded.
  if (now == shown_) return;
  if (now.loads != shown_.loads) commented_ = control::TreeHasComments(control_->Viewer());
  shown_ = now;
  using Colour = control::BoardSummary::Colour;
  val node = val::object();
  node.set("tree", summary.tree);
  node.set("commented", summary.tree && commented_);
  node.set("moveNumber", summary.moveShown);
  node.set("name", summary.name);
  node.set("comment", summary.comment);
  val variations = val::array();
  for (const control::NodeVariation& child : summary.variations) {
    val variation = val::object();
    variation.set("color", child.colour == Colour::White   ? "white"
                           : child.colour == Colour::Black ? "black"
                                                           : "");
    variation.set("x", child.x);
    variation.set("y", child.y);
    variation.set("name", child.name);
    variations.call<void>("push", variation);
  }
  node.set("variations", variations);
  out.set("node", node);
}

val WebViewer::Flush() {
  val out = val::object();
  val events = val::array();
  // Events, messages and the file request are drained before the control check, so they still
  // reach the page after Close.
  for (const auto& [dispId, args] : sink_->queue) {
    val event = val::object();
    event.set("dispId", dispId);
    val list = val::array();
    for (const auto& arg : args)
      list.call<void>("push", ToJs(arg));
    event.set("args", list);
    events.call<void>("push", event);
  }
  sink_->queue.clear();
  out.set("events", events);
  val messages = val::array();
  for (const auto& [kind, text] : messages_) {
    val message = val::object();
    message.set("kind", kind == platform::MessageKind::Error     ? "error"
                        : kind == platform::MessageKind::Warning ? "warning"
                                                                 : "information");
    message.set("text", text::Cp949ToUtf8(text));
    messages.call<void>("push", message);
  }
  messages_.clear();
  out.set("messages", messages);
  out.set("fileDialog", fileRequested_ ? val(text::Cp949ToUtf8(fileFilter_)) : val::null());
  fileRequested_ = false;
  if (!control_) return out;
  const WebPlatform::Scope scope(id_);
  // Reconcile runs first, so user boards opened by the last calls are already mirrored and scaled
  // before their states are read.
  Reconcile(out);
  val boards = val::array();
  val panelBoard = BoardState(panelId_);
  NodeState(out, panelBoard);
  boards.call<void>("push", panelBoard);
  for (const auto& window : control_->Viewer().UserBoards()) {
    // User boards without a mirror id (not yet attached, or dropped) are left out.
    if (const int id = mirror_.IdOf(*window)) boards.call<void>("push", BoardState(id));
  }
  out.set("boards", boards);
  return out;
}

}  // namespace dolmira::web
