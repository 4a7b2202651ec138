#include "control/control_object.h"

#include "formats/conversion_error.h"
#include "formats/object_tag.h"
#include "formats/option_string.h"
#include "formats/record_files.h"
#include "formats/record_text.h"
#include "platform/file_stream.h"
#include "platform/widgets/widget.h"
#include "text/byte_strings.h"
#include "text/codec.h"

namespace dolmira::control {
namespace {

// The message of an error that names a file: the name is the file system's (UTF-8) and the
// rest of the message is the system's text, so the name is given in code page 949 like the rest.
std::string NamingFile(const std::exception& error, const std::string& fileName) {
  std::string message = error.what();
  const std::size_t at = fileName.empty() ? std::string::npos : message.find(fileName);
  if (at != std::string::npos) message.replace(at, fileName.size(), text::Utf8ToCp949(fileName));
  return message;
}

// Runs a member's body; an error it raises becomes a failure with the error's message.
template <typename Body>
HResult Guarded(Body&& body) {
  try {
    body();
    return {};
  } catch (const platform::FileOpenError& error) {
    return {false, NamingFile(error, error.FileName())};
  } catch (const platform::FileTooLargeError& error) {
    return {false, NamingFile(error, error.FileName())};
  } catch (const ConversionError& error) {
    return {false, NamingFile(error, error.FileName())};
  } catch (const std::exception& error) {
    return {false, error.what()};
  } catch (...) {
    return {false, "unknown error"};
  }
}

// The OBJECT element that embeds a control of that size showing the record: six lines joined
// by CR LF, none after the last.
std::string ObjectSnippet(int width, int height, const std::string& record,
                          const std::string& options) {
  const std::string lines[] = {
      "<OBJECT id=\"TABLE\" width=" + std::to_string(width) + " height=" + std::to_string(height),
      "   CLASSID=\"clsid:" + std::string(kTypeLibrary.classId) + "\"",
      "   CODEBASE=\"cab/Dolmira.cab#version=1,1,0,8\">",
      "   <param name=\"DATA\" value=\"" + record + "\">",
      "   <param name=\"OPTIONS\" value=\"" + options + "\">",
      "</OBJECT>",
  };
  std::string html;
  for (const std::string& line : lines)
    html += (html.empty() ? "" : "\r\n") + line;
  return html;
}

HResultOf<std::u16string> Wide(const std::string& text) {
  HResultOf<std::u16string> result;
  result.value = text::Cp949ToUtf16(text);
  return result;
}

}  // namespace

TDolmiraX::TDolmiraX(platform::Surface* boardWindow) : boardWindow_(boardWindow) {
  platform::SetApplicationErrorHook(&TDolmiraX::ApplicationEventsException);
  window_ = std::make_unique<ControlWindow>(
      std::string(kTypeLibrary.className), kDesignWidth, kDesignHeight,
      [this](ControlWindow& Sender) { ActiveFormCreate(Sender); });
  Initialize();
}

TDolmiraX::~TDolmiraX() {
  window_->Destroying();
  FViewer.reset();
  window_.reset();
  platform::SetApplicationErrorHook(nullptr);
}

void TDolmiraX::ActiveFormCreate(ControlWindow& Sender) {
  FViewer = std::make_unique<TFrmVanteo>(&Sender, boardWindow_);
  FViewer->FAxControl = this;
  FViewer->FillClient(Sender.Width(), Sender.Height());
  Sender.SetOnResize([this, &Sender] { FViewer->FillClient(Sender.Width(), Sender.Height()); });
  FViewer->Show();
}

void TDolmiraX::Initialize() {
  ControlWindow& w = *window_;
  w.SetOnActivate([this] { ActivateEvent(); });
  w.SetOnClick([this] { ClickEvent(); });
  w.SetOnDblClick([this] { DblClickEvent(); });
  w.SetOnDeactivate([this] { DeactivateEvent(); });
  w.SetOnDestroy([this] { DestroyEvent(); });
  w.SetOnKeyPress([this](char& key) { KeyPressEvent(key); });
  w.SetOnPaint([this] { PaintEvent(); });
}

void TDolmiraX::ApplicationEventsException(const std::exception&) {}

// ---- Properties and methods ----

void TDolmiraX::StoreText(std::u16string_view value, std::string& field) {
  field = ReplaceAll(text::Utf16ToCp949(value), "\r\n", "");
}

HResultOf<std::u16string> TDolmiraX::INFO() const {
  return Wide(FInfo);
}

HResult TDolmiraX::SetINFO(std::u16string_view value) {
  return Guarded([&] {
    StoreText(value, FInfo);
    FViewer->ShowInfo(FInfo);
  });
}

HResultOf<std::u16string> TDolmiraX::DATA() const {
  return Wide(FData);
}

HResult TDolmiraX::SetDATA(std::u16string_view value) {
  return Guarded([&] {
    StoreText(value, FData);
    if (!FData.empty()) FViewer->DropLine();  // the record text is the board's record now
    SetRecordText(FViewer->Table(), FData);
    if (!FData.empty()) FViewer->ShowCaptures();  // an empty text leaves the board as it was
    FViewer->Table().SetInputMode(modeView);
  });
}

HResultOf<std::u16string> TDolmiraX::OPTIONS() const {
  return Wide(FOptions);
}

HResult TDolmiraX::SetOPTIONS(std::u16string_view value) {
  return Guarded([&] {
    StoreText(value, FOptions);
    SetOptionString(FViewer->Table(), FOptions);
  });
}

HResult TDolmiraX::SetOrderNo(std::int32_t value) {
  return Guarded([&] { FViewer->Table().SetOrderNo(value); });
}

HResult TDolmiraX::SetMarkNo(std::int32_t value) {
  return Guarded([&] { FViewer->Table().SetMarkingNo(value); });
}

HResultOf<std::u16string> TDolmiraX::ObjectHTML() {
  HResultOf<std::u16string> result;
  static_cast<HResult&>(result) = Guarded([&] {
    ZBadukTable& table = FViewer->Table();
    // The values are escaped so that a label holding a double quote cannot end the attribute;
    // the paste reader decodes them again.
    const std::string record = EscapeHtmlAttribute(GetRecordText(table));
    const std::string options = EscapeHtmlAttribute(OptionString(table));
    const std::string html = ObjectSnippet(window_->Width(), window_->Height(), record, options);
    result.value = text::Cp949ToUtf16(html);
  });
  return result;
}

HResult TDolmiraX::LoadFile(std::u16string_view FileName) {
  return Guarded([&] {
    // File systems name files in UTF-8: the host's name goes there with every character kept,
    // where code page 949 would turn the characters it lacks into '?'.
    ShowLoaded(text::Utf8ToCp949(FViewer->LoadRecord(text::Utf16ToUtf8(FileName)).info));
  });
}

HResult TDolmiraX::LoadFileBytes(std::u16string_view FileName, std::string bytes) {
  return Guarded([&] {
    ShowLoaded(text::Utf8ToCp949(
        FViewer->LoadRecordBytes(text::Utf16ToUtf8(FileName), std::move(bytes)).info));
  });
}

void TDolmiraX::ShowLoaded(const std::string& info) {
  FViewer->ShowCaptures();
  if (!info.empty()) FViewer->ShowInfo(info);
}

// ---- Events ----

void TDolmiraX::EventSinkChanged(std::shared_ptr<EventSink> Sink) {
  FEvents = std::dynamic_pointer_cast<IDolmiraXEvents>(std::move(Sink));
}

void TDolmiraX::FireEvent(std::int32_t dispId) {
  if (!FEvents) return;
  std::vector<DispArg> args;
  FEvents->Invoke(dispId, args);
}

void TDolmiraX::ActivateEvent() {
  FireEvent(dispid::kOnActivate);
}

void TDolmiraX::ClickEvent() {
  FireEvent(dispid::kOnClick);
}

void TDolmiraX::DblClickEvent() {
  FireEvent(dispid::kOnDblClick);
}

void TDolmiraX::DeactivateEvent() {
  FireEvent(dispid::kOnDeactivate);
}

void TDolmiraX::DestroyEvent() {
  FireEvent(dispid::kOnDestroy);
}

void TDolmiraX::PaintEvent() {
  FireEvent(dispid::kOnPaint);
}

void TDolmiraX::KeyPressEvent(char& Key) {
  if (!FEvents) return;
  std::vector<DispArg> args{static_cast<std::int16_t>(static_cast<unsigned char>(Key))};
  FEvents->Invoke(dispid::kOnKeyPress, args);
  const auto* key = args.empty() ? nullptr : std::get_if<std::int16_t>(&args[0]);
  if (key) Key = static_cast<char>(static_cast<unsigned char>(*key & 0xFF));
}

void TDolmiraX::FireClickStone(std::int16_t posX, std::int16_t posY,
                               const std::u16string& stoneType, const std::u16string& stoneChar) {
  if (!FEvents) return;
  try {
    std::vector<DispArg> args{posX, posY, stoneType, stoneChar};
    FEvents->Invoke(dispid::kOnClickStone, args);
  } catch (...) {
    // A failing host handler must not disturb the board's click handling.
  }
}

}  // namespace dolmira::control
