#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dolmira/export.h"

namespace dolmira {

// What stands on a point.
enum class Stone { None, Black, White };

// A mark drawn on a point.
enum class Mark { None, Circle, Triangle, Cross, Plus, Square };

// A point of the board: column x from the left and row y from the top, both 1-based.
struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// A rectangle of points, corners included: columns left..right, rows top..bottom.
struct Window {
  int left = 1;
  int top = 1;
  int right = 19;
  int bottom = 19;
  bool operator==(const Window&) const = default;
};

// One move of a record.
struct Move {
  int number = 0;              // the move's number (the first move of most records is 1)
  Stone color = Stone::None;   // Black or White
  std::optional<Point> point;  // empty for a pass
  bool operator==(const Move&) const = default;
};

// What a point shows.
struct PointState {
  Stone stone = Stone::None;
  int number = 0;         // the number on a stone (0: none, unless `numbered` says otherwise)
  bool numbered = false;  // the stone shows `number` even where it is 0 or below (records
                          // whose first move is numbered 0 or less)
  Mark mark = Mark::None;
  std::string label;  // a letter or word on the point, UTF-8 (empty: none)
  // Drawn over the point while a game shows a node of its tree, and no part of the record: the
  // node's own mark or label, or the letter of one of its variations (UTF-8). Over a stone a
  // node label takes the place of its number; elsewhere it takes the place of what the point
  // shows.
  Mark nodeMark = Mark::None;
  std::string nodeLabel;
  bool operator==(const PointState&) const = default;
};

// A board position: every point, the move it follows, the stones taken so far and the move to
// mark as the last one.
struct DOLMIRA_API Position {
  int boardSize = 19;
  int moveNumber = 0;              // the last move on the board (one below the first: none)
  std::optional<Point> lastMove;   // the point of the marked move; empty for none or a pass
  int blackStonesCaptured = 0;     // black stones taken off the board so far
  int whiteStonesCaptured = 0;     // white stones taken off the board so far
  Window view;                     // the part of the board a picture shows
  std::vector<PointState> points;  // boardSize x boardSize, row by row

  // The point (x, y), both in 1..boardSize. Throws Error (InvalidArgument) outside the board.
  const PointState& at(int x, int y) const;
  PointState& at(int x, int y);
};

// A note on something a reader skipped or refused while reading a record; reading went on.
struct Note {
  int move = 0;      // the number of the move concerned (0 when none is)
  std::string text;  // what happened, in English; names and labels in UTF-8
  bool operator==(const Note&) const = default;
};

// The facts of a game as a record file states them, in UTF-8; an empty field is one the file
// does not state. SGF, MGT, GIB, NGF and UGF files carry facts.
struct GameInfo {
  std::string event;
  std::string round;
  std::string black;
  std::string blackRank;
  std::string white;
  std::string whiteRank;
  std::string date;
  std::string place;
  std::string result;
  std::string komi;
  std::string handicap;
  std::string timeLimit;
  bool operator==(const GameInfo&) const = default;
};

}  // namespace dolmira
