// The NGF reader: twelve header lines, then one PM line per move.
#include "formats/ngf_file.h"

#include <array>

#include "formats/sgf_file.h"
#include "text/byte_strings.h"
#include "text/charset_detect.h"

namespace dolmira {
namespace {

// The header's lines, counted from 1.
enum HeaderLine : std::size_t {
  kTitle = 1,
  kSize = 2,
  kWhite = 3,
  kBlack = 4,
  kSite = 5,
  kHandicap = 6,
  kKomi = 8,
  kDate = 9,
  kResult = 11,
  kMoveCount = 12,
};

// "name   rank": the name and its last word, the rank.
void SplitRank(std::string_view line, std::string_view& name, std::string_view& rank) {
  line = TrimView(line);
  const std::size_t blank = line.find_last_of(" \t");
  name = line;
  rank = {};
  if (blank == std::string_view::npos) return;
  name = TrimView(line.substr(0, blank));
  rank = line.substr(blank + 1);
}

// The first number of `text` ("18.5"), or empty.
std::string FirstNumber(std::string_view text) {
  const std::size_t start = text.find_first_of("0123456789");
  if (start == std::string_view::npos) return {};
  std::size_t end = text.find_first_not_of("0123456789", start);
  if (end != std::string_view::npos && text[end] == '.' && end + 1 < text.size() &&
      text[end + 1] >= '0' && text[end + 1] <= '9')
    end = text.find_first_not_of("0123456789", end + 1);
  return std::string(text.substr(start, end - start));
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool Has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The result line in SGF's words: "Black wins by resignation!", "White wins by 18.5 points!",
// "White loses on time", or in Korean "흑 불계승", "백 3.5집승", "백 3집반승", "흑 시간승",
// "백 반집승". Empty for a game without a result ("Progressing!") or words we do not know.
std::string Result(std::string_view line) {
  const std::string lower = Lower(TrimView(line));
  char winner = 0;
  if (Has(lower, "black wins") || Has(lower, "white loses") || lower.starts_with("흑"))
    winner = 'B';
  if (Has(lower, "white wins") || Has(lower, "black loses") || lower.starts_with("백"))
    winner = 'W';
  if (winner == 0) return {};
  const std::string who = std::string(1, winner) + "+";
  if (Has(lower, "resign") || Has(lower, "불계")) return who + "R";
  if (Has(lower, "time") || Has(lower, "시간")) return who + "T";
  if (Has(lower, "반집") && FirstNumber(lower).empty()) return who + "0.5";
  std::string margin = FirstNumber(lower);
  if (margin.empty()) return {};
  if (Has(lower, "집반") && margin.find('.') == std::string::npos) margin += ".5";
  return who + margin;
}

// The komi line: a whole number to which the half point is added, or the komi as written.
std::string Komi(std::string_view line) {
  line = TrimView(line);
  if (line.find('.') != std::string_view::npos)
    return FirstNumber(line).empty() ? "" : std::string(line);
  const std::optional<int> whole = WholeNumber(line);
  return whole ? std::to_string(*whole) + ".5" : std::string();
}

class NgfReader {
 public:
  explicit NgfReader(ServerGame& game) : game_(game) {}

  void Header(std::size_t number, std::string_view line) {
    if (number < lines_.size()) lines_[number] = line;
  }

  // Reads the header; false when its size line is no number.
  bool ReadHeader() {
    const std::optional<int> size = WholeNumber(TrimView(lines_[kSize]));
    if (size) {
      if (*size < ZBadukTable::kMinBoardSize || *size > ZBadukTable::kMaxBoardSize)
        throw SgfBoardSizeError(std::string(TrimView(lines_[kSize])));
      game_.size = *size;
    }
    ReadFacts();
    const std::optional<int> handicap = WholeNumber(TrimView(lines_[kHandicap]));
    if (handicap && *handicap >= 2) {
      game_.facts.handicap = std::to_string(*handicap);
      game_.setUp = HandicapPoints(game_.size, *handicap);
      if (game_.setUp.empty())
        game_.notes.push_back(
            {0, "a handicap of " + game_.facts.handicap + " has no fixed points"});
    }
    return size.has_value();
  }

  // A move line "PM" NUMBER COLOUR XY YX: the number in two letters (AB is 1), B or W, the
  // point's column and row as letters with B for line 1, then the same letters reversed.
  bool Move(std::string_view line) {
    line = TrimView(line);
    if (!line.starts_with("PM")) return false;
    const auto letter = [&](std::size_t i) { return line[i] >= 'A' && line[i] <= 'Z'; };
    if (line.size() < 7 || !letter(2) || !letter(3) || (line[4] != 'B' && line[4] != 'W')) {
      if (!brokenNoted_) game_.notes.push_back({0, "a move line that names no move was left out"});
      brokenNoted_ = true;
      return true;
    }
    const int number = (line[2] - 'A') * 26 + (line[3] - 'A');
    order_.Next(number, game_.notes);
    const std::optional<BoardPoint> point = LetterPoint(line[5], line[6], 'B', game_.size, false);
    if (!point) {
      game_.notes.push_back(OffBoardNote(number));
      return true;
    }
    game_.moves.push_back({line[4] == 'W' ? stWhite : stBlack, *point, number});
    return true;
  }

 private:
  void ReadFacts() {
    std::string_view white, whiteRank, black, blackRank;
    SplitRank(lines_[kWhite], white, whiteRank);
    SplitRank(lines_[kBlack], black, blackRank);
    const std::string_view title = TrimView(lines_[kTitle]);
    const std::string_view site = TrimView(lines_[kSite]);
    const std::string_view result = TrimView(lines_[kResult]);
    std::string texts;
    for (const std::string_view raw : {title, white, whiteRank, black, blackRank, site, result})
      texts.append(raw).push_back('\n');
    const text::Charset charset = text::DetectCharset(texts, text::Charset::Cp949);
    const auto decode = [&](std::string_view raw, const char* what) {
      return DecodedText(raw, charset, what, game_.notes);
    };
    GameFacts& facts = game_.facts;
    facts.event = decode(title, "the title");
    facts.white = decode(white, "white's name");
    facts.whiteRank = decode(whiteRank, "white's rank");
    facts.black = decode(black, "black's name");
    facts.blackRank = decode(blackRank, "black's rank");
    facts.place = decode(site, "the site");
    facts.date = SgfDate(TrimView(lines_[kDate]));
    facts.komi = Komi(lines_[kKomi]);
    facts.result = Result(decode(result, "the result"));
  }

  ServerGame& game_;
  std::array<std::string_view, kMoveCount + 1> lines_{};
  MoveOrder order_;
  bool brokenNoted_ = false;
};

}  // namespace

void LoadNgfText(ZBadukTable& table, const std::string& text, ServerReading& reading) {
  ServerGame game;
  game.moves.reserve(LineCount(text));
  NgfReader reader(game);
  std::string_view rest = text;
  for (std::size_t number = 1; number <= kMoveCount && !rest.empty(); ++number)
    reader.Header(number, TakeLine(rest));
  const bool header = reader.ReadHeader();
  bool anyMove = false;
  while (!rest.empty())
    anyMove = reader.Move(TakeLine(rest)) || anyMove;
  reading.record = header || anyMove;
  if (!reading.record) return;
  LoadServerGame(table, std::move(game), reading);
}

}  // namespace dolmira
