// The UGF reader: sections [Header], [Data] and [Figure].
#include "formats/ugf_file.h"

#include <array>
#include <map>

#include "formats/sgf_file.h"
#include "text/byte_strings.h"
#include "text/charset_detect.h"

namespace dolmira {
namespace {

// The bodies of the sections the reader takes, each as its lines in file order.
struct Sections {
  std::vector<std::string_view> header, data, figure;
  // Set once a [Header] or [Data] name is met; a [Figure] section alone does not count.
  // LoadUgfText takes this as whether the text is a record at all.
  bool seen = false;
};

Sections SplitSections(std::string_view text) {
  Sections sections;
  std::vector<std::string_view>* current = nullptr;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    const std::string_view trimmed = TrimView(line);
    // A bracketed line ends the section before it. An unknown name sets current to null, so its
    // lines are dropped until a known name comes, as are the lines before the first name. A
    // section named twice gathers both bodies into one vector.
    if (trimmed.starts_with('[') && trimmed.ends_with(']')) {
      const std::string_view name = trimmed.substr(1, trimmed.size() - 2);
      current = name == "Header"   ? &sections.header
                : name == "Data"   ? &sections.data
                : name == "Figure" ? &sections.figure
                                   : nullptr;
      sections.seen = sections.seen || current == &sections.header || current == &sections.data;
      continue;
    }
    if (current) current->push_back(line);
  }
  return sections;
}

// The header's "Key=Value" lines; a key given twice keeps its last value.
std::map<std::string_view, std::string_view> HeaderValues(
    const std::vector<std::string_view>& lines) {
  std::map<std::string_view, std::string_view> values;
  for (const std::string_view line : lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    // Key and value are trimmed, so "Size = 19" maps "Size" to "19". Lines without "=" are
    // skipped.
    values[TrimView(line.substr(0, equals))] = TrimView(line.substr(equals + 1));
  }
  return values;
}

// Up to N fields of a line separated by ",".
template <std::size_t N>
std::array<std::string_view, N> Fields(std::string_view line) {
  std::array<std::string_view, N> fields{};
  // Stops once the line is used up, so missing fields stay empty and fields past N are ignored.
  for (std::size_t i = 0; i < N && !line.empty(); ++i)
    fields[i] = TrimView(TakeTokenView(line, ","));
  return fields;
}

// A decimal number without the zeros that end its fraction ("5.50" is "5.5", "6.00" is "6");
// empty when `text` is no number.
std::string Decimal(std::string_view text) {
  if (text.empty() || !IsFloatText(text)) return {};
  std::string number(text);
  if (number.find('.') == std::string::npos) return number;
  // The text holds a ".", so this loop stops at the "." at the latest: "6.50" becomes "6.5", and
  // "10.0" becomes "10." and then "10".
  while (number.back() == '0')
    number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number;
}

// Winner=B,1.5: the winner (B, W; D for a draw) and the margin in points, C or R for a
// resignation, T for time.
std::string Result(std::string_view winner) {
  // "B,1.5" gives "B+1.5", "W,R" gives "W+R", and "D" gives "0". "B" alone or "B,abc" gives an
  // empty result, since Decimal finds no margin.
  const auto [who, how] = Fields<2>(winner);
  if (who == "D") return "0";
  if (who != "B" && who != "W") return {};
  const std::string side = std::string(who) + "+";
  if (how == "C" || how == "R") return side + "R";
  if (how == "T") return side + "T";
  const std::string margin = Decimal(how);
  return margin.empty() ? std::string() : side + margin;
}

// The charset Lang= names: a charset's name or a language (JPN, KOR, CHN).
std::optional<text::Charset> LangCharset(std::string_view lang) {
  // A charset's own name wins over the language codes.
  if (const auto named = text::CharsetNamed(lang)) return named;
  if (lang == "JPN" || lang == "JP") return text::Charset::ShiftJis;
  if (lang == "KOR" || lang == "KR") return text::Charset::Cp949;
  if (lang == "CHN" || lang == "CN") return text::Charset::Gbk;
  return std::nullopt;
}

// A comment of the figure section: ".Text,MOVE" opens it, ".EndText" closes it.
struct RawComment {
  int move = 0;
  std::string text;
};

std::vector<RawComment> FigureComments(const std::vector<std::string_view>& lines) {
  std::vector<RawComment> comments;
  bool open = false;
  for (const std::string_view line : lines) {
    if (line.starts_with(".Text")) {
      const auto fields = Fields<2>(line);
      // A ".Text" line with no readable move number puts its comment on move 0, the root.
      comments.push_back({WholeNumber(fields[1]).value_or(0), {}});
      open = true;
    } else if (line.starts_with(".EndText")) {
      open = false;
    } else if (open) {
      // `open` is set only after a push, so back() always exists here.
      std::string& text = comments.back().text;
      if (!text.empty()) text.push_back('\n');
      text.append(line);
    }
  }
  return comments;
}

class UgfReader {
 public:
  UgfReader(ServerGame& game, const Sections& sections) : game_(game), sections_(sections) {}

  // The charset must be settled before anything is decoded. ReadMoves must run before Handicap,
  // which keeps the set-up stones the data gave. AddComments comes last, since it maps move
  // numbers to the nodes ReadMoves made.
  void Read() {
    const auto header = HeaderValues(sections_.header);
    const auto value = [&](std::string_view key) {
      const auto found = header.find(key);
      return found == header.end() ? std::string_view() : found->second;
    };
    // An empty or missing Size leaves game_.size as it was. A size outside the board's range
    // throws with the raw text.
    if (const std::string_view size = value("Size"); !size.empty()) {
      const std::optional<int> number = WholeNumber(size);
      if (!number || *number < ZBadukTable::kMinBoardSize || *number > ZBadukTable::kMaxBoardSize)
        throw SgfBoardSizeError(std::string(size));
      game_.size = *number;
    }
    fromBottom_ = value("CoordinateType") == "IGS";
    const std::vector<RawComment> comments = FigureComments(sections_.figure);
    const std::string_view lang = value("Lang");
    const auto [black, blackRank] = Fields<2>(value("PlayerB"));
    const auto [white, whiteRank] = Fields<2>(value("PlayerW"));
    const std::array<std::string_view, 6> texts = {value("Title"), value("Place"), black,
                                                   blackRank,      white,          whiteRank};
    // Without a Lang that names a charset, the charset is guessed from every text that will be
    // decoded, joined by line breaks, with ShiftJis as the fallback.
    charset_ = LangCharset(lang).value_or(text::Charset::ShiftJis);
    if (!LangCharset(lang)) {
      std::string all;
      for (const std::string_view raw : texts)
        all.append(raw).push_back('\n');
      for (const RawComment& comment : comments)
        all.append(comment.text).push_back('\n');
      charset_ = text::DetectCharset(all, text::Charset::ShiftJis);
    }
    GameFacts& facts = game_.facts;
    facts.event = Decode(value("Title"), "the title");
    facts.place = Decode(value("Place"), "the place");
    facts.black = Decode(black, "black's name");
    facts.blackRank = Decode(blackRank, "black's rank");
    facts.white = Decode(white, "white's name");
    facts.whiteRank = Decode(whiteRank, "white's rank");
    // Only the first comma-separated field of Date is taken.
    facts.date = SgfDate(Fields<1>(value("Date"))[0]);
    facts.result = Result(value("Winner"));
    // Hdcp holds "handicap,komi", and the komi goes through Decimal, so "6.50" is kept as "6.5".
    const auto [handicap, komi] = Fields<2>(value("Hdcp"));
    facts.komi = Decimal(komi);
    ReadMoves();
    Handicap(WholeNumber(handicap).value_or(0));
    AddComments(comments);
  }

 private:
  std::string Decode(std::string_view raw, const std::string& what) {
    return DecodedText(raw, charset_, what, game_.notes);
  }

  // "PP,B1,1,0": the point (column, row; A is line 1), the colour with the figure it is shown
  // in, the move number (0 for a stone set up before the first move), the time it took.
  void ReadMoves() {
    // One move per data line at most, so this is an upper bound.
    game_.moves.reserve(sections_.data.size());
    MoveOrder order;
    bool brokenNoted = false;
    for (const std::string_view line : sections_.data) {
      if (TrimView(line).empty()) continue;
      const auto [where, color, numberText, time] = Fields<4>(line);
      const std::optional<int> number = WholeNumber(numberText);
      // Broken lines are noted once however many there are; each is skipped.
      if (where.size() != 2 || color.empty() || (color[0] != 'B' && color[0] != 'W') || !number) {
        if (!brokenNoted) game_.notes.push_back({0, "a move line that names no move was left out"});
        brokenNoted = true;
        continue;
      }
      const stType stone = color[0] == 'W' ? stWhite : stBlack;
      const std::optional<BoardPoint> point =
          LetterPoint(where[0], where[1], 'A', game_.size, fromBottom_);
      // Move number 0 marks a set-up stone, so it never reaches order.Next.
      if (*number == 0) {
        SetUpStone(stone, point);
        continue;
      }
      // An off-board move still passes its number to order.Next before it is noted and skipped.
      order.Next(*number, game_.notes);
      if (!point) {
        game_.notes.push_back(OffBoardNote(*number));
        continue;
      }
      game_.moves.push_back({stone, *point, *number});
    }
  }

  void SetUpStone(stType stone, std::optional<BoardPoint> point) {
    // Only black stones on the board are kept. Each white or off-board set-up stone gets its own
    // note.
    if (stone == stBlack && point) {
      game_.setUp.push_back(*point);
    } else {
      game_.notes.push_back(
          {0, "a set-up stone that is not a black stone on the board was left out"});
    }
  }

  void Handicap(int stones) {
    // A handicap of 0 or 1 sets no fact.
    if (stones < 2) return;
    game_.facts.handicap = std::to_string(stones);
    // Fixed handicap points are used only when the data set up no stones itself.
    if (!game_.setUp.empty()) return;
    game_.setUp = HandicapPoints(game_.size, stones);
    if (game_.setUp.empty())
      game_.notes.push_back({0, "a handicap of " + game_.facts.handicap + " has no fixed points"});
  }

  // Each comment on its move's node, in node order; the root takes those of move 0, a comment
  // on a move the record does not hold is noted.
  void AddComments(const std::vector<RawComment>& comments) {
    // The root is node 0 and move i is node i + 1. With two moves of the same number, emplace
    // keeps the first. For moves numbered 1, 2 and 3, a comment on move 5 finds no node and is
    // noted.
    std::map<int, std::size_t> nodeOf{{0, 0}};
    for (std::size_t i = 0; i < game_.moves.size(); ++i)
      nodeOf.emplace(game_.moves[i].number, i + 1);
    // Keyed by node, so comments come out in node order. Several comments on one node are each
    // decoded and then joined with a line break.
    std::map<std::size_t, std::string> byNode;
    for (const RawComment& comment : comments) {
      const auto found = nodeOf.find(comment.move);
      if (found == nodeOf.end()) {
        game_.notes.push_back({comment.move, "the comment of move " + std::to_string(comment.move) +
                                                 ", which the record does not hold, was left out"});
        continue;
      }
      std::string& text = byNode[found->second];
      if (!text.empty()) text.push_back('\n');
      text.append(Decode(comment.text, "the comment of move " + std::to_string(comment.move)));
    }
    // The pairs are moved out of byNode into game_.comments, in node order.
    game_.comments.assign(std::make_move_iterator(byNode.begin()),
                          std::make_move_iterator(byNode.end()));
  }

  ServerGame& game_;
  // The section lines refer into the caller's text, which must outlive the reader.
  const Sections& sections_;
  bool fromBottom_ = false;
  text::Charset charset_ = text::Charset::ShiftJis;
};

}  // namespace

void LoadUgfText(ZBadukTable& table, const std::string& text, ServerReading& reading) {
  const Sections sections = SplitSections(text);
  // A text with neither [Header] nor [Data] is no record, and the table is left untouched.
  reading.record = sections.seen;
  if (!reading.record) return;
  ServerGame game;
  // The whole game is built first and only then handed to LoadServerGame.
  UgfReader(game, sections).Read();
  LoadServerGame(table, std::move(game), reading);
}

}  // namespace dolmira
