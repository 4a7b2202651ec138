#pragma once

#include <map>
#include <string>
#include <vector>

#include "game_files.h"

namespace dolmira::samples {

// A game to be written as the Go servers write their records. Texts are UTF-8 and are written
// in `charset` (an iconv name: "CP949", "UTF-8", "GBK", "SHIFT_JIS").
struct ServerGamePlan {
  int size = 19;
  std::string black, blackRank, white, whiteRank, event, place;
  int year = 2026, month = 12, day = 16;
  int handicap = 0;  // the stones on their fixed points, before the moves
  int komiTenths = 65;
  char winner = 0;              // 'B', 'W', 'D' for a draw, 0 while the game goes on
  std::string how;              // "R" resignation, "T" time, or the margin in points ("3.5")
  std::string resultWords;      // NGF's result line when not the English one the result gives
  std::vector<GameMove> moves;  // no passes
  std::map<int, std::string> comments;  // by move number, 0 before the first move (UGF only)
  std::string charset = "CP949";
  std::string lang;  // UGF's Lang= (empty: none)
};

// The game as a .gib file: header fields, then INI and STO lines.
std::string GibGame(const ServerGamePlan& game);

// The game as a .ngf file: twelve header lines, then PM lines.
std::string NgfGame(const ServerGamePlan& game);

// The game as a .ugf/.ugi file: [Header], [Data] (the handicap stones numbered 0) and [Figure]
// with the comments.
std::string UgfGame(const ServerGamePlan& game);

}  // namespace dolmira::samples
