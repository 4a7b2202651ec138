/*
 * Checks the headless host: its logs of sounds, messages and cursor changes fill only while
 * recording is switched on, in call order, while the current cursor follows every call. Its
 * surface collects changed rectangles, hands them over and clears them on TakeChanged, and keeps
 * their number within kMaxChanged while still covering every change.
 */
#include "headless/headless_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dolmira::headless {
namespace {

using platform::Cursor;
using platform::MessageKind;

void Drive(HeadlessPlatform& host, int times) {
  for (int i = 0; i < times; ++i) {
    host.PlaySoundAsync("SETSTONE");
    host.ShowMessage(MessageKind::Warning, "w");
    // Odd rounds set Default and even rounds set HourGlass, so the cursor a run ends with depends
    // on the parity of its last round.
    host.SetScreenCursor(i % 2 ? Cursor::Default : Cursor::HourGlass);
  }
}

TEST(HeadlessPlatformTest, KeepsNoLogUntilRecordingIsSwitchedOn) {
  HeadlessPlatform host;
  EXPECT_FALSE(host.Recording());
  // The last of the 1000 rounds has i = 999, which is odd, so the cursor ends at Default.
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

// Drawing reports rectangles without end; the window keeps them apart up to a bound, then keeps
// one rectangle that covers them all.
TEST(HeadlessSurfaceTest, KeepsABoundedListOfChangedRectangles) {
  using platform::Rect;
  HeadlessSurface surface;
  surface.ScreenChanged({1, 1, 2, 2});
  surface.ScreenChanged({5, 5, 6, 6});
  EXPECT_EQ(surface.TakeChanged(), (std::vector<Rect>{{1, 1, 2, 2}, {5, 5, 6, 6}}));
  // TakeChanged empties the list, so a second call right after the first finds nothing.
  EXPECT_TRUE(surface.TakeChanged().empty());

  // Unit squares with x = i % 100 and y = i / 100 tile the 100 x 100 area exactly once.
  for (int i = 0; i < 10'000; ++i)
    surface.ScreenChanged({i % 100, i / 100, i % 100 + 1, i / 100 + 1});
  const std::vector<Rect> changed = surface.TakeChanged();
  ASSERT_FALSE(changed.empty());
  EXPECT_LE(changed.size(), HeadlessSurface::kMaxChanged);
  Rect bounds = changed[0];
  for (const Rect& r : changed) {
    bounds = {std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top),
              std::max(bounds.Right, r.Right), std::max(bounds.Bottom, r.Bottom)};
  }
  // However the rectangles were merged, together they must still cover the whole area that
  // changed.
  EXPECT_EQ(bounds, (Rect{0, 0, 100, 100}));
}

}  // namespace
}  // namespace dolmira::headless
