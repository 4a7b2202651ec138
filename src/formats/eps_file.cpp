// Reader of the EPS game diagrams one converter writes: it recognises the converter's lines for
// stone discs and labels and ignores the PostScript around them.
#include "formats/eps_file.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "formats/zero_byte_error.h"
#include "platform/file_stream.h"
#include "text/byte_strings.h"
#include "formats/stream_line_reader.h"

namespace dolmira {
namespace {

// The first five tokens of `line` cut at single spaces (two spaces give an empty token);
// missing ones are empty.
std::array<std::string, 5> FirstTokens(const std::string& line) {
  std::array<std::string, 5> tokens;
  std::string rest = line;
  for (std::string& token : tokens)
    TakeToken(rest, " ", token);
  return tokens;
}

// The column or row of a disc's centre coordinate: rounded (halves to even), plus 4, div 14.
// Coordinates far off the board give 0.
int GridIndex(const std::string& coordinate) {
  const double rounded = std::nearbyint(FloatDef(coordinate, 0));
  if (!(rounded > -1000.0 && rounded < 1000.0)) return 0;
  return (static_cast<int>(rounded) + 4) / 14;
}

std::string CharOfByte(std::int32_t b) {
  return b == 0 ? std::string() : std::string(1, static_cast<char>(b));
}

// The text after the opening character of `token` up to `close` (or the end of the token).
std::string Enclosed(const std::string& token, char close) {
  const std::size_t end = token.find(close, 1);
  return token.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

class EpsDiagram {
 public:
  explicit EpsDiagram(ZBadukTable& table) : table_(table) {}

  // A black disc of radius 7.00 puts a black stone and makes its cell the current one; the
  // white inner disc of radius 6.50 turns the current stone white.
  void StoneLine(const std::string& line) {
    const auto tokens = FirstTokens(line);
    if (tokens[4] == "7.00") {
      const int column = GridIndex(tokens[2]);
      const int row = GridIndex(tokens[3]);
      const bool onGrid = column >= 1 && column <= 19 && row >= 1 && row <= 19;
      // A disc off the board puts nothing, and the lines that draw on it find no stone.
      current_ = onGrid ? table_.Cell(column, row) : nullptr;
      if (!current_) return;
      current_->SetStoneType(stBlack);
      current_->SetPreset(true);
    } else if (tokens[4] == "6.50" && current_) {
      current_->SetStoneType(stWhite);
    }
  }

  // Token 4 holds the label of the current stone: "(text)" or "<hex>".
  void LabelLine(const std::string& line) {
    const std::string token = FirstTokens(line)[3];
    if (token.empty() || !current_) return;
    if (token[0] == '(') {
      TextLabel(Enclosed(token, ')'));
    } else if (token[0] == '<') {
      const std::string hex = Enclosed(token, '>');
      const std::string second = hex.size() > 2 ? hex.substr(2, 2) : std::string();
      current_->SetStoneChar(CharOfByte(HexToInt(hex.substr(0, 2), 0)) +
                             CharOfByte(HexToInt(second, 0)));
    }
  }

 private:
  // The letters a to f name marks; any other text is written on the stone. An empty label
  // changes nothing.
  void TextLabel(const std::string& label) {
    if (label.empty()) return;
    switch (label[0]) {
      case 'a':
        current_->SetStoneShape(shCircle);
        break;
      case 'b':
        current_->SetStoneShape(shTriangle);
        break;
      case 'c':
        current_->SetStoneShape(shCross);
        break;
      case 'd':
        current_->SetStoneShape(shPlus);
        break;
      case 'e':
        current_->SetStoneShape(shRect);
        break;
      case 'f':
        current_->SetStoneType(stInfo);
        current_->SetStoneShape(shCross);
        break;
      default:
        current_->SetStoneChar(label);
        break;
    }
  }

  ZBadukTable& table_;
  ZBadukStone* current_ = nullptr;
};

// The stream stands at a zero byte, which the line reader never passes: the diagram ends there
// when only zero bytes pad the rest, and is refused when more of it follows.
void RefuseZeroByteBeforeEnd(platform::ByteStream& stream) {
  const std::int64_t at = stream.Position();
  std::array<char, 4096> block{};
  for (std::size_t got = stream.Read(block.data(), block.size()); got > 0;
       got = stream.Read(block.data(), block.size())) {
    for (std::size_t i = 0; i < got; ++i) {
      if (block[i] != '\0') throw ZeroByteError(static_cast<std::size_t>(at));
    }
  }
}

}  // namespace

bool LoadEpsStream(ZBadukTable& table, platform::ByteStream& stream) {
  StreamLineReader reader(stream);
  std::string line;
  reader.ReadLine(line);
  if (line != "%%!PS-Adobe-2.0") return false;
  reader.ReadLine(line);
  if (line != "%%Creator: TAMBER Convert") return false;
  EpsDiagram diagram(table);
  bool inProlog = true;
  while (reader.Position() < stream.Size()) {
    const std::int64_t start = reader.Position();
    reader.ReadLine(line);
    if (reader.Position() == start) {
      // A zero byte: the line reader never passes it.
      stream.Seek(start);
      RefuseZeroByteBeforeEnd(stream);
      break;
    }
    if (inProlog) {
      inProlog = line != "%%EndProlog";
      continue;
    }
    if (line.find(" fo ") != std::string::npos) diagram.StoneLine(line);
    if (line.find("show") != std::string::npos) diagram.LabelLine(line);
  }
  return true;
}

bool LoadEpsFile(ZBadukTable& table, const std::string& fileName) {
  platform::FileStream stream(fileName);
  platform::RefuseOversizedFile(fileName, stream.Size());
  return LoadEpsStream(table, stream);
}

}  // namespace dolmira
