#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/go_board.h"
#include "headless/headless_platform.h"
#include "support/board_diagram.h"
#include "support/recording_platform.h"

namespace dolmira::test {

// A painter that only records which cells it was asked to draw.
class RecordingPainter : public ZTablePainter {
 public:
  struct Call {
    int x, y;
    bool highlight;
  };
  explicit RecordingPainter(std::vector<Call>& calls) : calls_(calls) {}
  void PrepareStoneImages(int) override {}
  void ResizeBackBuffer(int, int) override {}
  void DrawCell(const ZBadukStone& cell, bool highlight) override {
    calls_.push_back({cell.PosX(), cell.PosY(), highlight});
  }
  void Paint() override {}

 private:
  std::vector<Call>& calls_;
};

// A board on the headless platform, with its events logged.
class BoardTest : public ::testing::Test {
 protected:
  int SoundCount() const { return static_cast<int>(platform.SoundsPlayed().size()); }

  RecordingPlatform platform;
  headless::HeadlessSurface window;  // outlives the board placed in it
  ZBadukTable table;
  EventLog events{table};
};

}  // namespace dolmira::test
