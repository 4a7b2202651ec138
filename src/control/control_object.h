#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control/control_interface.h"
#include "control/control_window.h"
#include "control/viewer_panel.h"
#include "platform/control.h"

namespace dolmira::control {

// What a member of the host interface answers: success, or failure with the error's message
// (code page 949). What the member did before the error stays done.
struct HResult {
  bool ok = true;
  std::string message;
};

// A member's result with the value it returns (meaningful only when ok).
template <typename T>
struct HResultOf : HResult {
  T value{};
};

// Any object a host connects as its event sink. The control asks it for IDolmiraXEvents.
class EventSink {
 public:
  virtual ~EventSink() = default;
};

// The host's receiver of the control's events. One entry point takes every event by its DISPID
// with its arguments in the order of kDolmiraXInterface, as automation dispatch does: a binding
// turns any event into its own form (a DOM event, say) from the table alone, and a
// by-reference argument (OnKeyPress's Key) is changed in place. It may throw.
class IDolmiraXEvents : public virtual EventSink {
 public:
  virtual void Invoke(std::int32_t dispId, std::vector<DispArg>& args) = 0;
};

// The values a host keeps for the control's persistent properties (a page's PARAM elements):
// property name -> value.
using PropertyBag = std::map<std::string, std::u16string>;

// The control object a host creates: its window holds the viewer panel, it keeps the texts the
// host last wrote to INFO, DATA and OPTIONS, turns property writes into calls on the panel and
// the board, composes the HTML snippet that embeds the record, and forwards window events and
// stone clicks to the host's event sink. Wide strings at the interface are UTF-16; inside they
// are code page 949.
class TDolmiraX {
 public:
  // The control's designed size.
  static constexpr int kDesignWidth = 348;
  static constexpr int kDesignHeight = 303;

  // Creates the window (its creation event creates the panel), wires the window events to the
  // forwarders and installs the application error hook that discards errors. `boardWindow` is
  // the window the board draws into (not owned; nullptr for none).
  explicit TDolmiraX(platform::Surface* boardWindow = nullptr);
  // Raises the window's destroy event, frees the panel, then the window; restores the default
  // error hook.
  ~TDolmiraX();
  TDolmiraX(const TDolmiraX&) = delete;
  TDolmiraX& operator=(const TDolmiraX&) = delete;

  // ---- IDolmiraX ----

  // The text the host last wrote (CR LF pairs removed); empty before the first write.
  HResultOf<std::u16string> INFO() const;
  // Stores the text without CR LF pairs and shows it in the panel's info boxes.
  HResult SetINFO(std::u16string_view value);
  HResultOf<std::u16string> DATA() const;
  // Stores the text without CR LF pairs, loads it into the board and switches to view mode. A
  // text that is not empty replaces the line of a tree loaded before.
  HResult SetDATA(std::u16string_view value);
  HResultOf<std::u16string> OPTIONS() const;
  // Stores the text without CR LF pairs and applies it to the board's options.
  HResult SetOPTIONS(std::u16string_view value);
  // Shows move `value`; a number the board refuses changes nothing. Not stored.
  HResult SetOrderNo(std::int32_t value);
  // Marks move `value`; not stored.
  HResult SetMarkNo(std::int32_t value);
  // The OBJECT snippet that embeds the board's record at the window's size. Moves the board to
  // its last move.
  HResultOf<std::u16string> ObjectHTML();
  // Loads the record file `FileName` into the board and shows the info text it carries, if any;
  // the stored texts and the input mode stay. The board shows the main line of the record's game
  // tree, if it has one (see TFrmVanteo::Line).
  HResult LoadFile(std::u16string_view FileName);
  // LoadFile on a record file's bytes, read under its name `FileName` (whose extension chooses
  // the reader); no file is opened. The bytes are let go as soon as the reader has their text.
  HResult LoadFileBytes(std::u16string_view FileName, std::string bytes);

  // Calls the member of that DISPID and access with its arguments typed as kDolmiraXInterface
  // says; a getter's value comes back in the result. An unknown member or a wrong argument is a
  // failure.
  HResultOf<DispArg> Invoke(std::int32_t dispId, DispAccess access,
                            const std::vector<DispArg>& args);

  // ---- Persistence and connection ----

  // Writes the persistent properties the bag holds, in the order of the interface (INFO, DATA,
  // OPTIONS) whatever the bag's order; stops at the first failure.
  HResult Load(const PropertyBag& bag);
  // The persistent properties' current values under their names.
  PropertyBag Save();
  // The host connects (or, with nullptr, disconnects) its event sink.
  void EventSinkChanged(std::shared_ptr<EventSink> Sink);

  // Raises OnClickStone; an error thrown by the host's handler is dropped.
  void FireClickStone(std::int16_t posX, std::int16_t posY, const std::u16string& stoneType,
                      const std::u16string& stoneChar);

  ControlWindow& Window() { return *window_; }
  TFrmVanteo& Viewer() { return *FViewer; }

 private:
  void ActiveFormCreate(ControlWindow& Sender);
  void Initialize();
  // Discards every error of a window event handler.
  static void ApplicationEventsException(const std::exception& error);
  // Shows the captures of a record just loaded and its info text, if it has one.
  void ShowLoaded(const std::string& info);

  // The forwarders of the window's events.
  void ActivateEvent();
  void ClickEvent();
  void DblClickEvent();
  void DeactivateEvent();
  void DestroyEvent();
  void KeyPressEvent(char& Key);
  void PaintEvent();
  // Raises an event without arguments when a sink is connected.
  void FireEvent(std::int32_t dispId);

  // Converts, removes CR LF pairs and stores into `field`.
  static void StoreText(std::u16string_view value, std::string& field);

  std::shared_ptr<IDolmiraXEvents> FEvents;
  std::unique_ptr<TFrmVanteo> FViewer;
  std::string FInfo;
  std::string FData;
  std::string FOptions;
  platform::Surface* boardWindow_;
  std::unique_ptr<ControlWindow> window_;
};

}  // namespace dolmira::control
