// The GIB reader: header fields \[KEY=VALUE\], then INI and STO lines.
#include "formats/gib_file.h"

#include <array>

#include "text/byte_strings.h"
#include "text/charset_detect.h"

namespace dolmira {
namespace {

// Up to `N` words of a line separated by blanks.
template <std::size_t N>
std::size_t Words(std::string_view line, std::array<std::string_view, N>& words) {
  // Each word is a view into `line`. Once `N` words are found the rest of the line is ignored, so
  // "STO 0 12 1 3 15 extra" still gives six words.
  std::size_t count = 0;
  while (count < N) {
    line = TrimView(line);
    if (line.empty()) break;
    const std::size_t end = line.find_first_of(" \t");
    words[count++] = line.substr(0, end);
    // The cut is made at the blank, not past it, and the blank is dropped by TrimView on the next
    // round.
    line = end == std::string_view::npos ? std::string_view() : line.substr(end);
  }
  return count;
}

// A number of tenths as SGF writes it: "6.5", "7", "0".
std::string Tenths(int tenths) {
  // Integer division gives the whole part and the remainder gives the tenth: 65 gives "6" and 5,
  // so "6.5"; 70 gives "7" with no fraction.
  const std::string whole = std::to_string(tenths / 10);
  const int rest = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
  return rest == 0 ? whole : whole + "." + std::to_string(rest);
}

// The raw header fields the reader takes.
struct Header {
  std::string_view black, white, event, place, date;
  std::optional<int> resultCode, score, komi;
  std::string_view tagDate;  // GAMETAG's C: "2016:03:26:17:29"
  // Any header field sets this, known or not. It alone decides whether a file without moves is
  // still a record.
  bool seen = false;
};

// The value of "KEY:VALUE" items separated by ",": GAMEINFOMAIN's.
std::optional<int> InfoItem(std::string_view items, std::string_view key) {
  // Items are scanned left to right and the first whose trimmed key matches wins: in
  // "GRLT:1,ZIPSU:65" the key "ZIPSU" yields 65. No match, or an item without a colon, gives
  // nothing.
  while (!items.empty()) {
    const std::string_view item = TakeTokenView(items, ",");
    const std::size_t colon = item.find(':');
    if (colon != std::string_view::npos && TrimView(item.substr(0, colon)) == key)
      return WholeNumber(TrimView(item.substr(colon + 1)));
  }
  return std::nullopt;
}

// GAMETAG's items: a letter and its value ("W3", "Z0", "G65", "C2016:03:26").
void ReadTag(std::string_view items, Header& header) {
  while (!items.empty()) {
    const std::string_view item = TrimView(TakeTokenView(items, ","));
    // Empty items, as between two commas, are skipped before `item[0]` is read.
    if (item.empty()) continue;
    const std::string_view value = item.substr(1);
    switch (item[0]) {
      case 'W':
        // Only values still unset are filled, so a value that GAMEINFOMAIN already gave stays.
        if (!header.resultCode) header.resultCode = WholeNumber(value);
        break;
      case 'Z':
        if (!header.score) header.score = WholeNumber(value);
        break;
      case 'G':
        if (!header.komi) header.komi = WholeNumber(value);
        break;
      case 'C':
        // The date is the text after the letter, and a later C item replaces an earlier one.
        header.tagDate = value;
        break;
      default:
        break;
    }
  }
}

void ReadField(std::string_view key, std::string_view value, Header& header) {
  header.seen = true;
  if (key == "GAMEBLACKNAME") header.black = value;
  if (key == "GAMEWHITENAME") header.white = value;
  if (key == "GAMENAME") header.event = value;
  if (key == "GAMEPLACE") header.place = value;
  if (key == "GAMEDATE") header.date = value;
  // All three are assigned, even to nothing when an item is missing, so this line replaces what an
  // earlier GAMETAG gave.
  if (key == "GAMEINFOMAIN") {
    header.resultCode = InfoItem(value, "GRLT");
    header.score = InfoItem(value, "ZIPSU");
    header.komi = InfoItem(value, "GONGJE");
  }
  if (key == "GAMETAG") ReadTag(value, header);
}

// A header line "\[KEY=VALUE\]"; a value cut short by the file's end is read as far as it goes.
bool HeaderLine(std::string_view line, Header& header) {
  // The literal holds two characters, a backslash and "[". Any line that does not open that way is
  // left for the move reader.
  if (line.substr(0, 2) != "\\[") return false;
  line.remove_prefix(2);
  const std::size_t equals = line.find('=');
  // A header line without "=" is still taken as header, so it never reaches the move reader. It
  // sets no field, though, and does not count as one.
  if (equals == std::string_view::npos) return true;
  std::string_view value = line.substr(equals + 1);
  // The last "\]" ends the value, so one inside the value survives. Without any, the value runs to
  // the end of the line.
  if (const std::size_t end = value.rfind("\\]"); end != std::string_view::npos)
    value = value.substr(0, end);
  ReadField(line.substr(0, equals), value, header);
  return true;
}

// "nick (rank)": the name and the rank in its parentheses.
void SplitRank(std::string_view field, std::string_view& name, std::string_view& rank) {
  field = TrimView(field);
  name = field;
  rank = {};
  const std::size_t open = field.rfind('(');
  // Only a field that ends in ")" and holds a "(" is split; "lee" or "lee (3k" stays whole as the
  // name, with no rank.
  if (field.empty() || field.back() != ')' || open == std::string_view::npos) return;
  name = TrimView(field.substr(0, open));
  // This takes the text from after "(" to before the closing ")": "lee (3k)" has size 8 and "(" at
  // 4, so 2 characters from 5, giving "3k".
  rank = TrimView(field.substr(open + 1, field.size() - open - 2));
}

std::string Result(const Header& header) {
  // Codes 0 and 1 are wins on points, with the margin taken from ZIPSU in tenths: code 1 with 65
  // gives "W+6.5". A missing score gives "+0", and codes not listed give no result.
  if (!header.resultCode) return {};
  switch (*header.resultCode) {
    case 0:
      return "B+" + Tenths(header.score.value_or(0));
    case 1:
      return "W+" + Tenths(header.score.value_or(0));
    case 3:
      return "B+R";
    case 4:
      return "W+R";
    case 7:
      return "B+T";
    case 8:
      return "W+T";
    default:
      return {};
  }
}

// The facts in UTF-8, the texts decoded in the charset their bytes show.
GameFacts Facts(const Header& header, std::vector<ReadNote>& notes) {
  std::string_view blackName, blackRank, whiteName, whiteRank;
  SplitRank(header.black, blackName, blackRank);
  SplitRank(header.white, whiteName, whiteRank);
  // GAMEDATE wins, and GAMETAG's C item is the fallback.
  const std::string_view date = header.date.empty() ? header.tagDate : header.date;
  std::string texts;
  // The texts are joined one per line so that the charset is detected once from all their bytes,
  // and every field is then decoded in that same charset.
  for (const std::string_view raw :
       {blackName, blackRank, whiteName, whiteRank, header.event, header.place, date})
    texts.append(raw).push_back('\n');
  const text::Charset charset = text::DetectCharset(texts, text::Charset::Cp949);
  const auto decode = [&](std::string_view raw, const char* what) {
    return DecodedText(raw, charset, what, notes);
  };
  GameFacts facts;
  facts.black = decode(blackName, "black's name");
  facts.blackRank = decode(blackRank, "black's rank");
  facts.white = decode(whiteName, "white's name");
  facts.whiteRank = decode(whiteRank, "white's rank");
  facts.event = decode(header.event, "the event");
  facts.place = decode(header.place, "the place");
  facts.date = SgfDate(decode(date, "the date"));
  facts.result = Result(header);
  // Komi is kept in tenths, so G65 becomes "6.5". Without any komi the field stays as GameFacts
  // starts it.
  if (header.komi) facts.komi = Tenths(*header.komi);
  return facts;
}

// Reads the moves: "INI 0 1 HANDICAP ..." and "STO 0 NUMBER COLOUR X Y" (colour 1 black, 2
// white; X and Y from 0, from the upper left corner).
class MoveLines {
 public:
  explicit MoveLines(ServerGame& game) : game_(game) {}

  bool Line(std::string_view line) {
    std::array<std::string_view, 6> words;
    const std::size_t count = Words(line, words);
    // An INI line counts as a move line even when it sets no handicap. A missing or non-numeric
    // fourth word reads as 0.
    if (count >= 4 && words[0] == "INI") {
      const int handicap = WholeNumber(words[3]).value_or(0);
      if (handicap >= 2) Handicap(handicap);
      return true;
    }
    if (count == 0 || words[0] != "STO") return false;
    // A STO line needs six words. With fewer, every field reads as missing and the line is treated
    // as broken below.
    const std::optional<int> number = count == 6 ? WholeNumber(words[2]) : std::nullopt;
    const std::optional<int> color = count == 6 ? WholeNumber(words[3]) : std::nullopt;
    const std::optional<int> x = count == 6 ? WholeNumber(words[4]) : std::nullopt;
    const std::optional<int> y = count == 6 ? WholeNumber(words[5]) : std::nullopt;
    // A missing colour compares unequal to both 1 and 2, so it fails here too.
    if (!number || !x || !y || (color != 1 && color != 2)) {
      // Only the first broken line of a file is noted. It still returns true, so the file counts
      // as holding moves.
      if (!brokenNoted_) game_.notes.push_back({0, "a move line that names no move was left out"});
      brokenNoted_ = true;
      return true;
    }
    Move(*number, *color == 1 ? stBlack : stWhite, *x, *y);
    return true;
  }

 private:
  void Handicap(int stones) {
    game_.facts.handicap = std::to_string(stones);
    // A later INI line replaces the handicap and points of an earlier one.
    game_.setUp = HandicapPoints(game_.size, stones);
    if (game_.setUp.empty())
      game_.notes.push_back({0, "a handicap of " + game_.facts.handicap + " has no fixed points"});
  }

  void Move(int number, stType color, int x, int y) {
    // The number is checked against the order before the point is, so an off-board move still
    // takes its place in the numbering.
    order_.Next(number, game_.notes);
    if (x < 0 || x >= game_.size || y < 0 || y >= game_.size) {
      game_.notes.push_back(OffBoardNote(number));
      return;
    }
    // GIB counts from 0 and the board from 1: x 3, y 15 becomes point (4, 16).
    game_.moves.push_back({color, {x + 1, y + 1}, number});
  }

  ServerGame& game_;
  MoveOrder order_;
  bool brokenNoted_ = false;
};

}  // namespace

void LoadGibText(ZBadukTable& table, const std::string& text, ServerReading& reading) {
  ServerGame game;
  // No line holds more than one move, so the line count bounds the moves.
  game.moves.reserve(LineCount(text));
  Header header;
  MoveLines moves(game);
  bool anyMove = false;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::string_view line = TakeLine(rest);
    // Header lines are tried first, and only the remaining lines are offered to the move reader.
    if (HeaderLine(line, header)) continue;
    // The call sits before `||` so that every line is read, even after a move has been seen.
    anyMove = moves.Line(line) || anyMove;
  }
  reading.record = header.seen || anyMove;
  // A text with neither a header field nor a move leaves the board untouched.
  if (!reading.record) return;
  // Facts builds a new GameFacts, so the handicap the INI line set is saved first and put back
  // after.
  const std::string handicap = game.facts.handicap;
  game.facts = Facts(header, game.notes);
  game.facts.handicap = handicap;
  LoadServerGame(table, std::move(game), reading);
}

}  // namespace dolmira
