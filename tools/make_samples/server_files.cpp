/*
 * Turns a ServerGamePlan into the text of three Go server record formats, GIB, NGF and UGF, each
 * returned as one byte string with CRLF line ends. All three writers share the same helpers:
 * Encoded converts the free texts (event, place, names, result words, comments) from UTF-8 into
 * the plan's charset, TwoDigits pads the date parts, and the result fields come from winner and
 * how. Numbers, coordinates and tags stay ASCII, so only the encoded texts depend on the charset.
 * Each writer only reads the plan, so one plan can be written in any of the formats in any order.
 */
#include "server_files.h"

#include <iconv.h>

#include <cstdio>
#include <stdexcept>

#include "formats/handicap_points.h"

namespace dolmira::samples {
namespace {

// `utf8` in the game's charset; a text that charset cannot hold is a mistake of the caller.
std::string Encoded(const ServerGamePlan& game, const std::string& utf8) {
  // UTF-8 plans skip iconv entirely, so their text passes through unchanged.
  if (game.charset == "UTF-8") return utf8;
  const iconv_t cd = iconv_open(game.charset.c_str(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no charset " + game.charset);
  // iconv advances non-const char pointers, so it works on a copy of the input.
  std::string in = utf8;
  // This reserves twice the input plus four bytes, and the unused tail is cut off below.
  std::string out(in.size() * 2 + 4, '\0');
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  // One call converts the whole text. iconv returns (size_t)-1 when a character has no form in the
  // target charset.
  const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  // The descriptor is closed before the check, so the throw below does not leave it open.
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1))
    throw std::runtime_error("\"" + utf8 + "\" is not written in " + game.charset);
  // outLeft is the space still unused, so the resize keeps exactly the bytes written.
  out.resize(out.size() - outLeft);
  return out;
}

// Pads month and day to two digits: 5 becomes "05", and 12 stays "12".
std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// The margin in tenths of a point.
int MarginTenths(const std::string& how) {
  // Only the whole part and the first digit after the dot count: "2.5" gives 2*10+5 = 25, "16.5"
  // gives 165, and "3" with no dot gives 30.
  const std::size_t dot = how.find('.');
  const int whole = std::stoi(how.substr(0, dot));
  return whole * 10 + (dot == std::string::npos ? 0 : how[dot + 1] - '0');
}

// Any how other than empty, "R" or "T" is read as a point margin.
bool ByPoints(const ServerGamePlan& game) {
  return !game.how.empty() && game.how != "R" && game.how != "T";
}

// GIB's result code: a win by points is 0 for black and 1 for white, by resignation 3 or 4, on
// time 7 or 8. A draw or an unfinished game is 255 whatever how says.
int GibResultCode(const ServerGamePlan& game) {
  const int white = game.winner == 'W' ? 1 : 0;
  if (game.winner != 'B' && game.winner != 'W') return 255;
  if (game.how == "R") return 3 + white;
  if (game.how == "T") return 7 + white;
  return white;
}

}  // namespace

std::string GibGame(const ServerGamePlan& game) {
  const std::string date =
      std::to_string(game.year) + "-" + TwoDigits(game.month) + "-" + TwoDigits(game.day);
  const int code = GibResultCode(game);
  // The margin is written in tenths (2.5 points gives 25). Resignation, time and no result write
  // 0.
  const int score = ByPoints(game) ? MarginTenths(game.how) : 0;
  const std::string komi = std::to_string(game.komiTenths);
  std::string out = "\\HS\r\n";
  const auto field = [&](const std::string& key, const std::string& value) {
    out += "\\[" + key + "=" + value + "\\]\r\n";
  };
  field("GAMENAME", Encoded(game, game.event));
  field("GAMEDATE", date);
  field("GAMEPLACE", Encoded(game, game.place));
  // GRLT and W carry the same result code, ZIPSU and Z the same margin, and GONGJE and G the same
  // komi in tenths (6.5 is 65). TCNT is the move count, and the other values are fixed.
  field("GAMEINFOMAIN", "GBKIND:3,GTYPE:0,GCDT:1,GTIME:1200-30-3,GRLT:" + std::to_string(code) +
                            ",ZIPSU:" + std::to_string(score) + ",DUM:0,GONGJE:" + komi +
                            ",TCNT:" + std::to_string(game.moves.size()));
  // The C part repeats the date with colons and a fixed 15:20 start time.
  field("GAMETAG", "S1,R3,D5,G" + komi + ",W" + std::to_string(code) + ",Z" +
                       std::to_string(score) + ",T30-3-1200,C" + std::to_string(game.year) + ":" +
                       TwoDigits(game.month) + ":" + TwoDigits(game.day) + ":15:20");
  field("GAMEBLACKNAME", Encoded(game, game.black + " (" + game.blackRank + ")"));
  field("GAMEWHITENAME", Encoded(game, game.white + " (" + game.whiteRank + ")"));
  // The move count also opens the game section, ahead of the INI line that carries the handicap.
  out += "\\HE\r\n\\GS\r\n2 1 0\r\n" + std::to_string(game.moves.size()) + " 0 &4\r\n";
  out += "INI 0 1 " + std::to_string(game.handicap) + " &4\r\n";
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    // STO gives the move number from 1, colour 1 for black or 2 for white, and zero-based
    // coordinates: black's {16,4} as move 1 becomes "STO 0 1 1 15 3".
    const GameMove& move = game.moves[i];
    out += "STO 0 " + std::to_string(i + 1) + " " + (move.color == stWhite ? "2" : "1") + " " +
           std::to_string(move.x - 1) + " " + std::to_string(move.y - 1) + "\r\n";
  }
  return out + "\\GE\r\n";
}

std::string NgfGame(const ServerGamePlan& game) {
  // Each later test overrides the earlier one, so resultWords beats the generated sentence. A plan
  // with an empty how stays "Progressing!".
  std::string result = "Progressing!";
  // Any winner other than 'W' reads as Black here.
  const std::string winner = game.winner == 'W' ? "White" : "Black";
  const std::string loser = game.winner == 'W' ? "Black" : "White";
  if (game.how == "R") result = winner + " wins by resignation!";
  if (game.how == "T") result = loser + " loses on time";
  if (ByPoints(game)) result = winner + " wins by " + game.how + " points!";
  if (!game.resultWords.empty()) result = game.resultWords;
  std::string out = Encoded(game, game.event) + "\r\n" + std::to_string(game.size) + "\r\n";
  out += Encoded(game, game.white + "      " + game.whiteRank) + "\r\n";
  out += Encoded(game, game.black + "      " + game.blackRank) + "\r\n";
  out += Encoded(game, game.place) + "\r\n" + std::to_string(game.handicap) + "\r\n0\r\n";
  // Only whole points of komi are kept: 65 gives 6, and 5 gives 0.
  out += std::to_string(game.komiTenths / 10) + "\r\n";
  out += std::to_string(game.year) + TwoDigits(game.month) + TwoDigits(game.day) + " [15:20]\r\n";
  out += "15\r\n" + Encoded(game, result) + "\r\n" + std::to_string(game.moves.size()) + "\r\n";
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const GameMove& move = game.moves[i];
    const int n = static_cast<int>(i + 1);
    // Letters are offset from 'A', so coordinate 1 is 'B' and 16 is 'Q'.
    const char x = static_cast<char>('A' + move.x);
    const char y = static_cast<char>('A' + move.y);
    // The move number is two base-26 letters (move 1 is "AB", move 26 is "BA"), followed by the
    // colour and the point as xy and again as yx. Black's {16,4} as move 1 gives "PMABBQEEQ".
    out += std::string("PM") + static_cast<char>('A' + n / 26) + static_cast<char>('A' + n % 26) +
           (move.color == stWhite ? 'W' : 'B') + x + y + y + x + "\r\n";
  }
  return out;
}

std::string UgfGame(const ServerGamePlan& game) {
  // Rows are counted from the bottom, as CoordinateType=IGS has them.
  const auto point = [&](int x, int y) {
    // Columns start at 'A' for x = 1, and rows flip, so on 19 lines y = 19 is 'A' and y = 1 is
    // 'S': {16,4} becomes "PP".
    return std::string{static_cast<char>('A' + x - 1), static_cast<char>('A' + game.size - y)};
  };
  std::string winner = "Winner=";
  // A draw writes D,0. With winner 0 the line stays a bare "Winner=".
  if (game.winner == 'D') winner += "D,0";
  if (game.winner == 'B' || game.winner == 'W') {
    // Resignation becomes C, while "T" or a margin passes through as given, as in B,T or B,4.5.
    winner += std::string(1, game.winner) + "," + (game.how == "R" ? "C" : game.how);
  }
  std::string out = "[Header]\r\nVer=UGF2,200\r\n";
  // Lang is copied as given and is not derived from charset.
  if (!game.lang.empty()) out += "Lang=" + game.lang + "\r\n";
  out += "Title=" + Encoded(game, game.event) + "\r\nPlace=" + Encoded(game, game.place) + "\r\n";
  // Hdcp rebuilds komi from tenths with two decimals: 65 gives 6.50, and 5 gives 0.50.
  out += "Date=" + std::to_string(game.year) + "/" + TwoDigits(game.month) + "/" +
         TwoDigits(game.day) + ",15:20:00\r\nRule=JPN\r\nSize=" + std::to_string(game.size) +
         "\r\nHdcp=" + std::to_string(game.handicap) + "," + std::to_string(game.komiTenths / 10) +
         "." + std::to_string(game.komiTenths % 10) + "0\r\n";
  out += winner + "\r\nMoves=" + std::to_string(game.moves.size()) + "\r\nCoordinateType=IGS\r\n";
  out += "PlayerB=" + Encoded(game, game.black + "," + game.blackRank) + ",0,\r\n";
  out += "PlayerW=" + Encoded(game, game.white + "," + game.whiteRank) + ",0,\r\n[Data]\r\n";
  // Handicap stones come first, all numbered 0, at the points HandicapPoints gives for this size
  // and count.
  for (const BoardPoint stone : HandicapPoints(game.size, game.handicap))
    out += point(stone.x, stone.y) + ",B1,0,0\r\n";
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const GameMove& move = game.moves[i];
    out += point(move.x, move.y) + (move.color == stWhite ? ",W1," : ",B1,") +
           std::to_string(i + 1) + ",0\r\n";
  }
  if (game.comments.empty()) return out;
  out += "[Figure]\r\n";
  // The map yields comments in move-number order. Each text is encoded and keeps its own line
  // breaks.
  for (const auto& [move, comment] : game.comments)
    out += ".Text," + std::to_string(move) + "\r\n" + Encoded(game, comment) + "\r\n.EndText\r\n";
  return out;
}

}  // namespace dolmira::samples
