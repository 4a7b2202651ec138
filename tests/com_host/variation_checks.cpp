// A record whose node shown has variations, loaded through LoadFile: the board window draws the
// letters of the variations and the node's marks where the core's painter puts them, and leaves
// every other pixel as a record of the same moves without a tree draws it.

#include <fstream>
#include <string>
#include <vector>

#include "control/control_object.h"
#include "headless/headless_platform.h"
#include "host.h"

namespace com_host {
namespace {

// Black's move 3 marks the stones of moves 1 and 2 (a triangle and a label) and an empty point
// (a square); its answers are A at g3, B at e7, a pass and D at g5 (columns and rows from 1).
constexpr const char* kProblem =
    "(;SZ[9];B[cc];W[gg];B[cg]TR[cc]LB[gg:x]SQ[ee]C[three ways]"
    "(;W[gc];B[dd])(;W[eg])(;W[];B[ff])(;W[ge]))";
constexpr const char* kPlain = "(;SZ[9];B[cc];W[gg];B[cg])";

struct Cell {
  int x;
  int y;
};
const std::vector<Cell> kMarkers = {{7, 3}, {5, 7}, {7, 5}};
const std::vector<Cell> kMarks = {{3, 3}, {7, 7}, {5, 5}};

std::wstring Written(const std::wstring& name, const char* bytes) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + name;
  std::ofstream(path.c_str(), std::ios::binary) << bytes;
  return path;
}

// The board shown at move 3 of the record in file `name`.
dolmira::platform::Bitmap AtMoveThree(IDolmiraX* control, HWND board, const std::wstring& path) {
  Bstr name(path);
  CheckResult(control->LoadFile(name.Get()), S_OK, "LoadFile of a record with variations");
  control->put_OrderNo(3);
  SendMessageW(board, WM_MOUSELEAVE, 0, 0);
  Pump();
  return Printed(board);
}

bool Inside(const dolmira::platform::Rect& r, int x, int y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

}  // namespace

void CheckVariationMarkers(IDolmiraX* control, HWND board) {
  const auto plain = AtMoveThree(control, board, Written(L"dolmira-plain.sgf", kPlain));
  const auto marked = AtMoveThree(control, board, Written(L"dolmira-problem.sgf", kProblem));

  // Where the cells lie: the same board laid out by the core without a screen.
  dolmira::headless::HeadlessPlatform platform;
  dolmira::control::TDolmiraX reference;
  RECT client;
  GetClientRect(GetParent(board), &client);
  reference.Window().Resize(client.right, client.bottom);
  reference.LoadFileBytes(u"problem.sgf", kProblem);
  const auto& table = reference.Viewer().Table();
  auto cellOf = [&](Cell c) { return table.CellRect(c.x, c.y); };

  std::vector<int> changedIn(kMarkers.size() + kMarks.size(), 0);
  int changedElsewhere = 0;
  for (int y = 0; y < marked.Height() && y < plain.Height(); ++y) {
    for (int x = 0; x < marked.Width() && x < plain.Width(); ++x) {
      if (marked.Pixel(x, y) == plain.Pixel(x, y)) continue;
      bool found = false;
      for (std::size_t i = 0; i < kMarkers.size() + kMarks.size() && !found; ++i) {
        const Cell cell = i < kMarkers.size() ? kMarkers[i] : kMarks[i - kMarkers.size()];
        if (Inside(cellOf(cell), x, y)) {
          ++changedIn[i];
          found = true;
        }
      }
      if (!found) ++changedElsewhere;
    }
  }
  for (std::size_t i = 0; i < kMarkers.size(); ++i) {
    Check(changedIn[i] > 0, "the board draws a variation letter at (" +
                                std::to_string(kMarkers[i].x) + ", " +
                                std::to_string(kMarkers[i].y) + ")");
  }
  for (std::size_t i = 0; i < kMarks.size(); ++i) {
    Check(changedIn[kMarkers.size() + i] > 0, "the board draws the node's mark at (" +
                                                  std::to_string(kMarks[i].x) + ", " +
                                                  std::to_string(kMarks[i].y) + ")");
  }
  Check(changedElsewhere == 0, "the variations change no pixel outside their cells (" +
                                   std::to_string(changedElsewhere) + " changed)");
}

}  // namespace com_host
