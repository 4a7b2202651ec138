#include "control/window_notices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "control_host.h"
#include "windows/user_board.h"

namespace dolmira::control::test {
namespace {

using Kind = WindowNotices::Kind;

class WindowNoticesTest : public ControlTest {
 protected:
  // Opens the go-to dialog from the bar and returns it.
  platform::Form* OpenGoTo() {
    Button("BtnGoTo").Click();
    return platform::Form::OpenDialogs().back();
  }
  static void Cancel(platform::Form* dialog) { dialog->KeyDown(platform::kKeyEscape); }
  // The forms of what opened, and whether each is a dialog.
  static std::vector<std::pair<const platform::Form*, Kind>> Opened(
      const WindowNotices::Notices& notices) {
    std::vector<std::pair<const platform::Form*, Kind>> opened;
    for (const auto& [form, kind] : notices.opened)
      opened.emplace_back(form, kind);
    return opened;
  }
  using Forms = std::vector<const platform::Form*>;

  WindowNotices notices{Panel()};
};

TEST_F(WindowNoticesTest, ADialogOfACallIsReportedOpenedOnceAndClosedOnce) {
  platform::Form* dialog = nullptr;
  notices.Run([&] { dialog = OpenGoTo(); });
  auto seen = notices.Take();
  EXPECT_EQ(Opened(seen),
            (std::vector<std::pair<const platform::Form*, Kind>>{{dialog, Kind::Dialog}}));
  EXPECT_TRUE(seen.closed.empty());
  seen = notices.Take();
  EXPECT_TRUE(seen.opened.empty() && seen.closed.empty()) << "nothing new since the last look";

  notices.Run([&] { Cancel(dialog); });  // the go-to dialog is freed when it closes
  seen = notices.Take();
  EXPECT_TRUE(seen.opened.empty());
  EXPECT_EQ(seen.closed, Forms{dialog});
  seen = notices.Take();
  EXPECT_TRUE(seen.opened.empty() && seen.closed.empty());
}

TEST_F(WindowNoticesTest, ADialogThatClosedBeforeTheLookIsNeverReported) {
  notices.Run([&] { Cancel(OpenGoTo()); });
  const auto seen = notices.Take();
  EXPECT_TRUE(seen.opened.empty() && seen.closed.empty());
}

TEST_F(WindowNoticesTest, DialogsOpenedOutsideThePanelsCallsAreOthersUnlessClaimed) {
  // Another viewer's call opens a dialog: it is not this panel's.
  platform::Form* other = OpenGoTo();
  EXPECT_TRUE(notices.Take().opened.empty());
  // A call of this panel that opens nothing does not take it either.
  notices.Run([] {});
  EXPECT_TRUE(notices.Take().opened.empty());
  // A face whose dialogs open from input anywhere claims every open dialog.
  notices.ClaimOpenDialogs();
  EXPECT_EQ(Opened(notices.Take()),
            (std::vector<std::pair<const platform::Form*, Kind>>{{other, Kind::Dialog}}));
  Cancel(other);
  EXPECT_EQ(notices.Take().closed, Forms{other});
}

TEST_F(WindowNoticesTest, TwoViewersEachSeeOnlyTheDialogsOfTheirOwnCalls) {
  TDolmiraX second;
  WindowNotices secondNotices(second.Viewer());
  platform::Form* mine = nullptr;
  platform::Form* theirs = nullptr;
  notices.Run([&] { mine = OpenGoTo(); });
  secondNotices.Run([&] {
    second.Viewer().Menu().Choose("N4");
    theirs = platform::Form::OpenDialogs().back();
  });
  ASSERT_NE(mine, theirs);
  EXPECT_EQ(Opened(secondNotices.Take()),
            (std::vector<std::pair<const platform::Form*, Kind>>{{theirs, Kind::Dialog}}));
  EXPECT_EQ(Opened(notices.Take()),
            (std::vector<std::pair<const platform::Form*, Kind>>{{mine, Kind::Dialog}}));
  Cancel(theirs);
  EXPECT_TRUE(notices.Take().closed.empty());
  EXPECT_EQ(secondNotices.Take().closed, Forms{theirs});
}

TEST_F(WindowNoticesTest, UserBoardsAreReportedFirstAndWhenTheyCloseOrGo) {
  // User boards open from any input, not only from a call; a dialog of the same look comes
  // after them.
  Button("BtnUserBoard").Click();
  platform::Form* dialog = nullptr;
  notices.Run([&] {
    Button("BtnUserBoard").Click();
    dialog = OpenGoTo();
  });
  ASSERT_EQ(Panel().UserBoards().size(), 2u);
  const platform::Form* first = Panel().UserBoards()[0].get();
  const platform::Form* second = Panel().UserBoards()[1].get();
  EXPECT_EQ(Opened(notices.Take()),
            (std::vector<std::pair<const platform::Form*, Kind>>{
                {first, Kind::UserBoard}, {second, Kind::UserBoard}, {dialog, Kind::Dialog}}));

  Panel().UserBoards()[1]->Close();  // closing frees it
  EXPECT_EQ(notices.Take().closed, Forms{second});
  // One closing and another opening between two looks: both in the one look.
  Panel().UserBoards()[0]->Close();
  Button("BtnUserBoard").Click();
  const platform::Form* third = Panel().UserBoards()[0].get();
  const auto seen = notices.Take();
  EXPECT_EQ(seen.closed, Forms{first});
  EXPECT_EQ(Opened(seen),
            (std::vector<std::pair<const platform::Form*, Kind>>{{third, Kind::UserBoard}}));
}

}  // namespace
}  // namespace dolmira::control::test
