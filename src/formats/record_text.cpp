// The record text: writing the board's record, and rebuilding a board from one.
#include "formats/record_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "board/table_update.h"
#include "formats/zero_byte_error.h"
#include "platform/platform.h"
#include "text/byte_strings.h"

namespace dolmira {
namespace {

const char* ColorLetter(stType color) {
  return color == stBlack ? "B" : color == stWhite ? "W" : "X";
}

std::string Num(int value) {
  return std::to_string(value);
}

constexpr int kPoints = ZBadukTable::kMaxBoardSize;

std::size_t PointIndex(int x, int y) {
  return static_cast<std::size_t>((y - 1) * kPoints + x - 1);
}

// The set-up stones taken during the game, by point (stNone elsewhere): a point whose first
// entry in the move list removes a stone held that stone before the first move, though no move
// put it there.
std::array<stType, kPoints * kPoints> TakenSetUpStones(const ZBadukTable& table) {
  std::array<stType, kPoints * kPoints> taken{};
  std::array<bool, kPoints * kPoints> seen{};
  const int size = table.BoardSize();
  for (const ZBadukMove& m : table.Moves()) {
    if (m.X < 1 || m.X > size || m.Y < 1 || m.Y > size) continue;
    const std::size_t at = PointIndex(m.X, m.Y);
    if (!seen[at] && m.Kind == mkDead) taken[at] = m.Color;
    seen[at] = true;
  }
  return taken;
}

// The fields "type,shape,text" of a point's S record, empty when it has none: a preset stone,
// label or mark on the board now, or else the set-up stone `taken` there during the game. The
// cell of a taken stone lost its preset flag, shape and text, so it is written as a plain stone,
// whose removal then reads back as the removal of a stone that stood there.
std::string PresetFields(const ZBadukStone& cell, stType taken) {
  if (cell.StoneType() != stNone && cell.Preset())
    return Num(cell.StoneType()) + "," + Num(cell.StoneShape()) + "," + cell.StoneChar();
  if (taken != stNone) return Num(taken) + "," + Num(shNone) + ",";
  return {};
}

// The preset cells as they stood before the first move.
std::string PresetPart(ZBadukTable& table) {
  const auto taken = TakenSetUpStones(table);
  std::string out;
  int n = 1;
  for (int y = 1; y <= table.BoardSize(); ++y) {
    for (int x = 1; x <= table.BoardSize(); ++x) {
      const std::string fields = PresetFields(*table.Cell(x, y), taken[PointIndex(x, y)]);
      if (fields.empty()) continue;
      out += "S" + Num(n++) + "=" + Num(x) + "," + Num(y) + "," + fields + ";";
    }
  }
  return out;
}

stType OtherColor(stType color) {
  return color == stWhite ? stBlack : stWhite;
}

// The colour the reader will give the move of each O record, followed record by record: the
// board's own choice in PutStone (the start colour for the first move, else the other colour of
// the move before), from the start colour the P record hands the reader.
class ReaderColors {
 public:
  explicit ReaderColors(const ZBadukTable& table)
      : start_(table.StartStoneType() == stWhite ? stWhite : stBlack) {}

  // The colour the next O record is given unless a C record names another.
  stType Next() const { return current_ == stNone ? start_ : OtherColor(current_); }

  // The move of that O record was read in `color` (stPass: the colour it was given).
  void Read(stType color) { current_ = color == stBlack || color == stWhite ? color : Next(); }

 private:
  stType start_;
  stType current_ = stNone;  // the colour of the move before; stNone before the first
};

std::string MovePart(const ZBadukTable& table) {
  const bool withSeconds = table.TimeBlack() > 0 && table.TimeWhite() > 0;
  ReaderColors colors(table);
  std::string out;
  for (const ZBadukMove& m : table.Moves()) {
    const std::string fields =
        Num(m.MoveNo) + "=" + ColorLetter(m.Color) + "," + Num(m.X) + "," + Num(m.Y);
    if (m.Kind == mkDead) {
      out += "D" + fields + ";";
      continue;
    }
    // A move that breaks the alternation (one side playing twice) gets its colour named in a
    // C record, which readers that do not know it skip.
    if ((m.Color == stBlack || m.Color == stWhite) && m.Color != colors.Next()) {
      out += std::string("C=") + ColorLetter(m.Color) + ";";
    }
    colors.Read(m.Color);
    out += "O" + fields + (withSeconds ? "," + Num(m.Seconds) : "") + ";";
  }
  return out;
}

// Cuts the next comma-separated field off `fields` and converts it; `def` when it does not.
int TakeInt(std::string& fields, int def) {
  std::string field;
  TakeToken(fields, ",", field);
  return TextToIntDef(field, def);
}

// Cuts the next field off `fields`; true when it converts to the number 0 (not merely
// defaults to it).
bool TakeZero(std::string& fields) {
  std::string field;
  TakeToken(fields, ",", field);
  return TextToIntDef(field, 1) == 0;
}

// A time counter plus the seconds of one move, held within the counter's range.
int AddSeconds(int total, int seconds) {
  const std::int64_t sum = std::int64_t{total} + seconds;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

bool OnBoard(const ZBadukTable& table, int x, int y) {
  return x >= 1 && x <= table.BoardSize() && y >= 1 && y <= table.BoardSize();
}

// Plays the next move without the rules, in `color` when that is black or white (the board
// alternates by itself otherwise).
ZBadukMove* PutStoneIn(ZBadukTable& table, int x, int y, stType color) {
  if (color != stBlack && color != stWhite) return table.PutStone(x, y, false, 0);
  if (table.RecordEmpty()) {
    // The first move takes the start colour; the start stays what the P record set.
    const stType start = table.StartStoneType();
    table.SetStartStoneType(color);
    ZBadukMove* entry = table.PutStone(x, y, false, 0);
    table.SetStartStoneType(start);
    return entry;
  }
  table.SetCurrStoneType(OtherColor(color));
  return table.PutStone(x, y, false, 0);
}

// `color` is the colour a C record named for this move, stNone without one.
void ReadMove(ZBadukTable& table, std::string fields, stType color) {
  std::string letter;
  TakeToken(fields, ",", letter);
  // Column and row 0 is the pass the writer writes; it is played as a point off the board.
  std::string probe = fields;
  const bool pass = TakeZero(probe) && TakeZero(probe);
  const int x = TakeInt(fields, 0);
  const int y = TakeInt(fields, 0);
  // An entry keeps 16 bits of its seconds: held within that range, the seconds and the time
  // counters read back as they are written.
  const std::int16_t seconds = EntrySeconds(TextToIntDef(fields, 0));
  if (!pass && !OnBoard(table, x, y)) return;
  if (ZBadukMove* entry = PutStoneIn(table, x, y, color)) {
    entry->Seconds = seconds;
  }
  if (table.CurrStoneType() == stBlack) table.SetTimeBlack(AddSeconds(table.TimeBlack(), seconds));
  if (table.CurrStoneType() == stWhite) table.SetTimeWhite(AddSeconds(table.TimeWhite(), seconds));
}

void ReadRemoval(ZBadukTable& table, std::string fields) {
  std::string letter;
  TakeToken(fields, ",", letter);
  const int x = TakeInt(fields, 0);
  const int y = TakeInt(fields, 0);
  if (!OnBoard(table, x, y)) return;
  const stType color = letter == "B" ? stBlack : stWhite;
  if (color == stBlack) table.SetDeadBlack(table.DeadBlack() + 1);
  if (color == stWhite) table.SetDeadWhite(table.DeadWhite() + 1);
  table.AddMove(mkDead, x, y, color);
}

// Move numbers are kept in 16 bits by the move list; a start beyond that range is refused.
void ReadStart(ZBadukTable& table, std::string fields) {
  std::string letter;
  TakeToken(fields, ",", letter);
  int start = TakeInt(fields, 1);
  if (start < kMinMoveNo || start > kMaxMoveNo) start = 1;
  table.SetStartStoneType(letter == "W" ? stWhite : stBlack);
  table.SetStartOrderNo(start);
}

void ReadPreset(ZBadukTable& table, std::string fields) {
  const int x = TakeInt(fields, 0);
  const int y = TakeInt(fields, 0);
  const int type = TakeInt(fields, 0);
  const int shape = TakeInt(fields, 0);
  std::string text;
  TakeToken(fields, ",", text);
  SetPresetStone(table, x, y, type, shape, text, true);
}

void ReadView(ZBadukTable& table, std::string fields) {
  platform::Rect r;
  r.Left = TakeInt(fields, 1);
  r.Top = TakeInt(fields, 1);
  r.Right = TakeInt(fields, 20);
  r.Bottom = TakeInt(fields, 20);
  table.SetViewRect(r);
}

// The colour letter of a C record: black or white, stNone for anything else.
stType ReadColor(std::string fields) {
  std::string letter;
  TakeToken(fields, ",", letter);
  return letter == "B" ? stBlack : letter == "W" ? stWhite : stNone;
}

// Reads one record; `nextColor` carries the colour of a C record to the next O record. False for
// a record whose key it does not know, which it skips.
bool ReadRecord(ZBadukTable& table, std::string record, stType& nextColor) {
  std::string key;
  TakeToken(record, "=", key);
  if (key.empty()) return false;
  switch (key[0]) {
    case 'C':
      nextColor = ReadColor(std::move(record));
      break;
    case 'O':
      ReadMove(table, std::move(record), std::exchange(nextColor, stNone));
      break;
    case 'D':
      ReadRemoval(table, std::move(record));
      break;
    case 'P':
      ReadStart(table, std::move(record));
      break;
    case 'S':
      ReadPreset(table, std::move(record));
      break;
    case 'V':
      ReadView(table, std::move(record));
      break;
    default:
      return false;
  }
  return true;
}

std::string_view TrimmedView(std::string_view text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

// TakeTrimmedToken with separator ";" on a view, so that a long text is cut in linear time:
// trims the rest, cuts the record before the first ";" and trims it.
std::string_view TakeRecord(std::string_view& rest) {
  rest = TrimmedView(rest);
  const std::size_t p = rest.find(';');
  const std::string_view record = rest.substr(0, p);
  rest = p == std::string_view::npos ? std::string_view() : rest.substr(p + 1);
  return TrimmedView(record);
}

// Holds the board's layout and painting while reading, and restores the sound switch and the
// cursor however reading ends.
class ReadingScope {
 public:
  explicit ReadingScope(ZBadukTable& table)
      : update_(table), table_(table), sound_(table.SoundEnabled()) {
    platform::CurrentPlatform().SetScreenCursor(platform::Cursor::HourGlass);
  }
  ~ReadingScope() {
    table_.SetSoundEnabled(sound_);
    platform::CurrentPlatform().SetScreenCursor(platform::Cursor::Default);
  }
  ReadingScope(const ReadingScope&) = delete;
  ReadingScope& operator=(const ReadingScope&) = delete;

 private:
  ZTableUpdate update_;  // ends last, after the sound switch and the cursor are back
  ZBadukTable& table_;
  bool sound_;
};

// Reads the records of `text` onto the board, telling `reading` of them when given.
void ReadRecords(ZBadukTable& table, const std::string& text, RecordTextReading* reading) {
  if (text.empty()) return;
  RefuseInnerZeroByte(text);
  ReadingScope scope(table);
  table.ResetBoard();
  table.SetSoundEnabled(false);
  std::string_view rest = text;
  stType nextColor = stNone;
  for (std::string_view record = TakeRecord(rest); !record.empty(); record = TakeRecord(rest)) {
    const bool known = ReadRecord(table, std::string(record), nextColor);
    if (!reading) continue;
    if (known) {
      ++reading->known;
    } else if (reading->keepSkipped) {
      reading->skipped.emplace_back(record);
    }
  }
}

}  // namespace

std::string GetRecordText(ZBadukTable& table) {
  table.SetOrderNo(table.OrderNum());
  std::string out;
  if (table.StartStoneType() == stBlack) out += "P=B," + Num(table.StartOrderNo()) + ";";
  if (table.StartStoneType() == stWhite) out += "P=W," + Num(table.StartOrderNo()) + ";";
  const platform::Rect& v = table.ViewRect();
  out += "V=" + Num(v.Left) + "," + Num(v.Top) + "," + Num(v.Right) + "," + Num(v.Bottom) + ";";
  out += PresetPart(table);
  out += MovePart(table);
  return out;
}

void SetRecordText(ZBadukTable& table, const std::string& text) {
  ReadRecords(table, text, nullptr);
}

void SetRecordTextWithReading(ZBadukTable& table, const std::string& text,
                              RecordTextReading& reading) {
  ReadRecords(table, text, &reading);
}

void SetPresetStone(ZBadukTable& table, int X, int Y, int Typ, int Shape, const std::string& Text,
                    bool Preset) {
  ZBadukStone* cell = table.StoneAt(X, Y);
  if (!cell) return;
  cell->SetStoneType(static_cast<stType>(Typ & 0xFF));
  const auto shape = static_cast<shShape>(Shape & 0xFF);
  if (shape != shNone) cell->SetStoneShape(shape);
  if (!Text.empty()) cell->SetStoneChar(Text);
  cell->SetPreset(Preset);
}

}  // namespace dolmira
