// The viewer as the page drives it: calls return at once, and Flush hands over what the page
// must do next. Runs under Node with a page side that only records.
#include <dirent.h>
#include <emscripten.h>
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sample_game.h"
#include "web_platform.h"
#include "web_viewer.h"

namespace dolmira::web {
namespace {

using emscripten::val;

constexpr int kOrderNo = 18;
constexpr int kData = 16;
constexpr int kOnClickStone = 8;
constexpr int kOnKeyPress = 11;

// A record text of the first `count` moves of the sample game.
std::string SampleRecord(int count) {
  std::string record;
  const auto& moves = test::SampleGame();
  for (int i = 0; i < count; ++i) {
    record += "O" + std::to_string(i + 1) + "=" + (i % 2 == 0 ? "B," : "W,") +
              std::to_string(moves[i].first) + "," + std::to_string(moves[i].second) + ";";
  }
  return record;
}

val Bytes(const std::string& text) {
  val array = val::global("Uint8Array").new_(static_cast<int>(text.size()));
  for (std::size_t i = 0; i < text.size(); ++i)
    array.set(i, static_cast<unsigned char>(text[i]));
  return array;
}

// The names at the root of the module's file system.
std::vector<std::string> RootEntries() {
  std::vector<std::string> names;
  if (DIR* root = opendir("/")) {
    while (const dirent* entry = readdir(root))
      names.emplace_back(entry->d_name);
    closedir(root);
  }
  return names;
}

int Length(const val& list) {
  return list["length"].as<int>();
}

// The page side: timers never tick, sounds are skipped; the built-in glyphs draw the text.
EM_JS(void, InstallQuietHost, (),
      { Module.host = {setTimer : function(){}, playSound : function(){}}; });

class WebViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallQuietHost();
    platform::InstallPlatform(&WebPlatform::Instance());
  }
  void TearDown() override {
    viewer.reset();
    platform::InstallPlatform(nullptr);
  }

  // Flushes and returns the panel board's state.
  val Board() { return Flush()["boards"][0]; }
  val Flush() { return viewer->Flush(); }
  void Put(int dispId, val value) {
    ASSERT_TRUE(viewer->Call(dispId, "put", value)["ok"].as<bool>());
  }

  std::unique_ptr<WebViewer> viewer = std::make_unique<WebViewer>(576, 379);
};

TEST_F(WebViewerTest, EventsWaitForTheFlushThatFollowsTheCall) {
  Put(kData, val(SampleRecord(10)));
  Put(kOrderNo, val(3));
  Flush();
  // In view mode a click on a cell steps and reports the cell.
  viewer->Mouse(1, "down", 100, 100, 1);
  const val out = Flush();
  ASSERT_EQ(Length(out["events"]), 1);
  EXPECT_EQ(out["events"][0]["dispId"].as<int>(), kOnClickStone);
  EXPECT_EQ(Length(out["events"][0]["args"]), 4);
  EXPECT_EQ(out["boards"][0]["orderNo"].as<int>(), 4);
  EXPECT_EQ(Length(Flush()["events"]), 0);
}

TEST_F(WebViewerTest, TheHostsAnswerToAKeyIsWhatTheBoardProcesses) {
  Put(kData, val(SampleRecord(30)));
  Put(kOrderNo, val(10));
  struct Case {
    int key, answered;
    bool navigation;
    int processed, orderNo;
  };
  const Case cases[] = {
      {39, 39, true, 39, 11},   // Right steps forward
      {39, 37, true, 37, 10},   // replaced by Left
      {39, 0, true, 0, 10},     // cancelled
      {37, 37, false, 37, 10},  // "%" shares Left's code and does not step
      {34, 34, true, 34, 20},   // PageDown: ten on
      {34, 34, true, 34, 30},   // and no further than the last move
      {36, 36, true, 36, 1},    // Home: the first move
  };
  for (const Case& c : cases) {
    EXPECT_EQ(viewer->KeyPress(c.key, c.answered, c.navigation), c.processed)
        << c.key << "->" << c.answered;
    const val out = Flush();
    EXPECT_EQ(out["boards"][0]["orderNo"].as<int>(), c.orderNo) << c.key << "->" << c.answered;
    // The page dispatched OnKeyPress itself, before the call.
    for (int i = 0; i < Length(out["events"]); ++i)
      EXPECT_NE(out["events"][i]["dispId"].as<int>(), kOnKeyPress);
  }
}

TEST_F(WebViewerTest, ALoadedFileIsReadFromMemoryUnderItsOwnName) {
  const std::vector<std::string> before = RootEntries();
  const val done =
      viewer->LoadBytes("games/final.sgf", Bytes("(;GM[1]SZ[19];B[dd];W[pp];B[dp])"), true, false);
  EXPECT_TRUE(done["ok"].as<bool>());
  EXPECT_EQ(Board()["orderNum"].as<int>(), 3);
  EXPECT_EQ(RootEntries(), before) << "the load wrote to the module's file system";

  // A name whose extension no reader knows: the message box, and no failure.
  EXPECT_TRUE(viewer->LoadBytes("notes.txt", Bytes("hello"), true, false)["ok"].as<bool>());
  const val out = Flush();
  ASSERT_EQ(Length(out["messages"]), 1);
  EXPECT_EQ(out["messages"][0]["kind"].as<std::string>(), "warning");
  EXPECT_EQ(out["messages"][0]["text"].as<std::string>(), "아직 지원되지 않는 파일 형식입니다");
}

TEST_F(WebViewerTest, DialogsAndWindowsOpenedByACallAreMirroredUntilTheyClose) {
  Put(kData, val(SampleRecord(20)));
  Put(kOrderNo, val(5));
  Flush();
  viewer->Act(1, "BtnGoTo", "click", val::undefined());
  val out = Flush();
  ASSERT_EQ(Length(out["opened"]), 1);
  const int dialog = out["opened"][0]["id"].as<int>();
  EXPECT_EQ(out["opened"][0]["role"].as<std::string>(), "dialog");
  EXPECT_EQ(out["opened"][0]["name"].as<std::string>(), "FrmGoToOrderNo");

  viewer->Act(dialog, "SpinOrderNo", "type", val("12"));
  viewer->Act(dialog, "SpinOrderNo", "key", val(13));  // Enter
  out = Flush();
  ASSERT_EQ(Length(out["closed"]), 1);
  EXPECT_EQ(out["closed"][0].as<int>(), dialog);
  EXPECT_EQ(out["boards"][0]["orderNo"].as<int>(), 12);

  viewer->Act(1, "BtnUserBoard", "click", val::undefined());
  viewer->Act(1, "BtnUserBoard", "click", val::undefined());
  out = Flush();
  ASSERT_EQ(Length(out["opened"]), 2);
  EXPECT_EQ(out["opened"][0]["role"].as<std::string>(), "window");
  EXPECT_EQ(Length(out["boards"]), 3);
  const int window = out["opened"][1]["id"].as<int>();
  EXPECT_EQ(out["boards"][2]["orderNo"].as<int>(), 12);

  viewer->Act(window, "", "close", val::undefined());
  out = Flush();
  ASSERT_EQ(Length(out["closed"]), 1);
  EXPECT_EQ(out["closed"][0].as<int>(), window);
  EXPECT_EQ(Length(out["boards"]), 2);

  // The viewer goes: its remaining window closes with it and OnDestroy waits in the queue.
  viewer->Close();
  out = Flush();
  ASSERT_EQ(Length(out["events"]), 1);
  EXPECT_EQ(out["events"][0]["dispId"].as<int>(), 6);
}

TEST_F(WebViewerTest, AStepCopiesOnlyTheCellsItChanged) {
  Put(kData, val(SampleRecord(40)));
  Put(kOrderNo, val(20));
  const val first = Board();
  const int width = first["width"].as<int>();
  const int height = first["height"].as<int>();
  EXPECT_EQ(first["dirty"][2].as<int>() - first["dirty"][0].as<int>(), width);

  Put(kOrderNo, val(21));
  const val step = Board();
  const int area = (step["dirty"][2].as<int>() - step["dirty"][0].as<int>()) *
                   (step["dirty"][3].as<int>() - step["dirty"][1].as<int>());
  EXPECT_GT(area, 0);
  EXPECT_LT(area, width * height / 4);

  const val idle = Board();
  EXPECT_EQ(idle["dirty"][2].as<int>(), 0) << "nothing changed, nothing to copy";
}

TEST_F(WebViewerTest, AboveRatioOneTheBoardCountsDevicePixelsAndTheInfoPanelFollowsIt) {
  Put(kData, val(SampleRecord(5)));
  Put(15, val("1;Cup"));  // INFO shows the info panel
  const val at1 = Board();
  viewer->Resize(576, 379, 2);
  const val out = Flush();
  const val board = out["boards"][0];
  EXPECT_EQ(board["width"].as<int>(), 2 * at1["width"].as<int>());
  EXPECT_EQ(board["ratio"].as<double>(), 2.0);
  bool placed = false;
  for (int i = 0; i < Length(out["changed"]); ++i) {
    const val state = out["changed"][i];
    if (state["name"].as<std::string>() != "PanelInfo") continue;
    placed = true;
    EXPECT_EQ(state["left"].as<int>(), 361);
    EXPECT_EQ(state["height"].as<int>(), 361);
  }
  EXPECT_TRUE(placed);
}

}  // namespace
}  // namespace dolmira::web
