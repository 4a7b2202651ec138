#include "headless/headless_platform.h"

#include <gtest/gtest.h>

namespace dolmira::headless {
namespace {

using platform::Cursor;
using platform::MessageKind;

void Drive(HeadlessPlatform& host, int times) {
  for (int i = 0; i < times; ++i) {
    host.PlaySoundAsync("SETSTONE");
    host.ShowMessage(MessageKind::Warning, "w");
    host.SetScreenCursor(i % 2 ? Cursor::Default : Cursor::HourGlass);
  }
}

TEST(HeadlessPlatformTest, KeepsNoLogUntilRecordingIsSwitchedOn) {
  HeadlessPlatform host;
  EXPECT_FALSE(host.Recording());
  Drive(host, 1000);
  EXPECT_TRUE(host.SoundsPlayed().empty());
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_TRUE(host.CursorHistory().empty());
  // The cursor itself is state, not a log: it follows every call.
  EXPECT_EQ(host.ScreenCursor(), Cursor::Default);
}

TEST(HeadlessPlatformTest, RecordsInOrderOnlyWhileRecording) {
  HeadlessPlatform host;
  Drive(host, 3);
  host.SetRecording(true);
  host.PlaySoundAsync("A");
  host.ShowMessage(MessageKind::Error, "e");
  host.SetScreenCursor(Cursor::HourGlass);
  host.PlaySoundAsync("B");
  host.SetRecording(false);
  Drive(host, 3);
  EXPECT_EQ(host.SoundsPlayed(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(host.Messages(), (std::vector<HeadlessPlatform::Message>{{MessageKind::Error, "e"}}));
  EXPECT_EQ(host.CursorHistory(), std::vector<Cursor>{Cursor::HourGlass});
}

}  // namespace
}  // namespace dolmira::headless
