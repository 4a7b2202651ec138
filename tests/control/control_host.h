#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/control_object.h"
#include "headless/headless_platform.h"
#include "support/recording_platform.h"
#include "text/codec.h"

namespace dolmira::control::test {

// UTF-8 literal -> code page 949, the form every text of the system takes.
inline std::string Cp(std::string_view utf8) {
  return text::Utf8ToCp949(utf8);
}

// An event sink that writes every event as "dispid(arg,arg,...)" (texts in UTF-8) and may
// react to it (change a by-reference argument, throw).
class RecordingSink : public IDolmiraXEvents {
 public:
  void Invoke(std::int32_t dispId, std::vector<DispArg>& args) override {
    std::string line = std::to_string(dispId) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (i > 0) line += ",";
      if (const auto* s = std::get_if<std::int16_t>(&args[i])) line += std::to_string(*s);
      if (const auto* n = std::get_if<std::int32_t>(&args[i])) line += "i" + std::to_string(*n);
      if (const auto* t = std::get_if<std::u16string>(&args[i]))
        line += text::Cp949ToUtf8(text::Utf16ToCp949(*t));
    }
    events_.push_back(line + ")");
    lastArgs_ = args;
    if (react) react(dispId, args);
  }
  // The events since the last call.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }
  const std::vector<DispArg>& LastArgs() const { return lastArgs_; }

  std::function<void(std::int32_t dispId, std::vector<DispArg>& args)> react;

 private:
  std::vector<std::string> events_;
  std::vector<DispArg> lastArgs_;
};

// A file in the temporary directory, removed again at the end of the test.
class TempFile {
 public:
  TempFile(const std::string& name, const std::string& bytes)
      : path_(std::filesystem::temp_directory_path() / ("dolmira_ctl_" + name)) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// An SGF record of the first `count` moves of the sample game, with an event, the players and
// a date.
std::string SampleSgf(int count);

// The control as a host holds it on the headless platform, with a recording sink connected.
class ControlTest : public ::testing::Test {
 protected:
  ControlTest() { control->EventSinkChanged(sink); }

  TFrmVanteo& Panel() { return control->Viewer(); }
  ZBadukTable& Table() { return control->Viewer().Table(); }
  const std::string& Box(std::string_view name) {
    return Panel().FindAs<platform::TextBox>(name)->Text();
  }
  platform::Button& Button(std::string_view name) {
    return *Panel().FindAs<platform::Button>(name);
  }
  void ChooseMenu(const std::string& item) {
    Panel().FindAs<platform::PopupMenu>("PopupMenu")->Choose(item);
  }
  // The user presses and releases the left button over the cell (x, y) of the board.
  void ClickCell(int x, int y) {
    const platform::Rect r = Table().CellRect(x, y);
    const int px = (r.Left + r.Right) / 2;
    const int py = (r.Top + r.Bottom) / 2;
    Table().LeftButtonDown(px, py, kKeyLeft);
    Table().LeftButtonUp(px, py, 0);
  }
  // Writes DATA and expects success.
  void WriteData(const std::string& cp949) {
    ASSERT_TRUE(control->SetDATA(text::Cp949ToUtf16(cp949)).ok);
  }

  dolmira::test::RecordingPlatform platform;
  std::unique_ptr<TDolmiraX> control = std::make_unique<TDolmiraX>();
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

}  // namespace dolmira::control::test
