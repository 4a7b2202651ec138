/*
 * Turns a list of moves into diagrams and writes them to files. DiagramOfMoves plays the moves on
 * a board and copies each cell's type into a Diagram. It also copies the cell's move number when
 * that number is at or after `first`. BdlDiagram writes the Diagram as a binary header followed by
 * four bytes per point, row by row. EpsDiagram writes it as a PostScript page with the grid, star
 * points, stones and their labels. Both writers share the byte and coordinate helpers.
 */
#include "diagram_files.h"

#include <cstdio>

#include "board/go_board.h"
#include "board/stone.h"

namespace dolmira::samples {
namespace {

// Only the low 8 bits are kept; for example, 300 is written as 44.
void PutByte(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
}

// The four bytes of a cell: content code, shape, then the number (low byte first) or the one
// or two bytes of a mark's text.
void PutCell(std::string& out, const DiagramPoint& point) {
  // A text mark is written as code 3, shape 0, then its first two bytes, with 0 for each missing
  // byte. Any longer text is cut short.
  if (point.type == stChar) {
    PutByte(out, 3);
    PutByte(out, 0);
    PutByte(out, point.text.size() > 0 ? point.text[0] : 0);
    PutByte(out, point.text.size() > 1 ? point.text[1] : 0);
    return;
  }
  const bool stone = point.type == stBlack || point.type == stWhite;
  // Black is 1 and white is 2; any other type gives an all-zero cell. The number is written low
  // byte first, so 300 gives 44 then 1.
  PutByte(out, stone ? (point.type == stBlack ? 1 : 2) : 0);
  PutByte(out, stone ? point.shape : 0);
  PutByte(out, stone ? point.number : 0);
  PutByte(out, stone ? point.number >> 8 : 0);
}

// A diagram point's centre on the page: 14 points a cell, the first line at 14.
std::string Coordinate(int index) {
  char text[16];
  // Index 4 gives "56.00" and index 19 gives "266.00", which is inside the 280-point bounding box.
  std::snprintf(text, sizeof text, "%d.00", index * 14);
  return text;
}

// The prolog flips the y axis so row 1 is drawn at the top. `cshow` undoes the flip for text and
// centres each label across its point.
constexpr const char* kEpsProlog =
    "%%!PS-Adobe-2.0\n"
    "%%Creator: TAMBER Convert\n"
    "%%Title: TITLE\n"
    "%%BoundingBox: 0 0 280 280\n"
    "%%Pages: 1\n"
    "%%EndComments\n"
    "/fo { newpath 0 360 arc } def\n"
    "/f { fill } def\n"
    "/ln { newpath moveto lineto stroke } def\n"
    "/mt { moveto } def\n"
    "/cshow { gsave currentpoint translate 1 -1 scale\n"
    "  dup stringwidth pop -2 div -3 moveto show grestore } def\n"
    "/Helvetica-Bold findfont 7 scalefont setfont\n"
    "0 280 translate 1 -1 scale\n"
    "%%EndProlog\n";

// The label a converter writes for a stone's mark: the letters a to e draw the shapes.
std::string ShapeLabel(shShape shape) {
  // This assumes the shapes follow shCircle in order, so shCircle gives 'a'.
  return std::string(1, static_cast<char>('a' + shape - shCircle));
}

void PutGrid(std::string& out) {
  out += "0 setgray 0.5 setlinewidth\n";
  // The grid runs from 14 to 266 each way: 19 horizontal and 19 vertical lines.
  const std::string first = Coordinate(1), last = Coordinate(kDiagramSize);
  for (int i = 1; i <= kDiagramSize; ++i) {
    const std::string at = Coordinate(i);
    out += first + " " + at + " " + last + " " + at + " ln\n";
    out += at + " " + first + " " + at + " " + last + " ln\n";
  }
  for (int x : {4, 10, 16}) {
    for (int y : {4, 10, 16})
      out += "0 setgray " + Coordinate(x) + " " + Coordinate(y) + " 1.50 fo f\n";
  }
}

void PutStone(std::string& out, const DiagramPoint& point, int column, int row) {
  const std::string x = Coordinate(column), y = Coordinate(row);
  out += "0 setgray " + x + " " + y + " 7.00 fo f\n";
  // A white stone is a white disc of radius 6.50 drawn over the black one, which leaves a black
  // ring. A shape takes the place of a number. Labels are white on black stones and black on white
  // ones.
  if (point.type == stWhite) out += "1 setgray " + x + " " + y + " 6.50 fo f\n";
  std::string label;
  if (point.shape != shNone) {
    label = ShapeLabel(point.shape);
  } else if (point.number != 0) {
    label = std::to_string(point.number);
  }
  if (label.empty()) return;
  out += point.type == stBlack ? "1 setgray\n" : "0 setgray\n";
  out += x + " " + y + " mt (" + label + ") cshow\n";
}

}  // namespace

// `last` must not exceed the number of moves. The cells are read after every move is played, so
// points the board has emptied appear as such. For example, with first 101 and last 200, only
// stones from move 101 on keep their numbers.
Diagram DiagramOfMoves(const std::vector<GameMove>& moves, int first, int last) {
  ZBadukTable table;
  table.SetSoundEnabled(false);
  for (int i = 0; i < last; ++i)
    table.PutStone(moves[i].x, moves[i].y, true, 0);
  Diagram diagram;
  for (int row = 1; row <= kDiagramSize; ++row) {
    for (int column = 1; column <= kDiagramSize; ++column) {
      const ZBadukStone& cell = *table.Cell(column, row);
      DiagramPoint& point = diagram[row - 1][column - 1];
      point.type = cell.StoneType();
      if (cell.StoneOrderNo() >= first) point.number = cell.StoneOrderNo();
    }
  }
  return diagram;
}

std::string BdlDiagram(const Diagram& diagram, bool longHeader) {
  // The 9-character signature is padded with zeros to 42 bytes, followed by four edge bytes (1, 1,
  // 19, 19). The long form then adds a 233-byte zero block. The cells follow, giving 1490 bytes
  // for the short form and 1723 for the long.
  std::string out = longHeader ? "%%BADUK21" : "%%BADUK10";
  out.resize(42, '\0');
  for (int edge : {1, 1, kDiagramSize, kDiagramSize})
    PutByte(out, edge);
  if (longHeader) out.resize(out.size() + 233, '\0');
  for (const auto& row : diagram) {
    for (const DiagramPoint& point : row)
      PutCell(out, point);
  }
  return out;
}

std::string EpsDiagram(const Diagram& diagram, const std::string& title) {
  std::string out = kEpsProlog;
  // Only the first occurrence of TITLE is replaced, and the title is inserted as it stands.
  out.replace(out.find("TITLE"), 5, title);
  PutGrid(out);
  for (int row = 1; row <= kDiagramSize; ++row) {
    for (int column = 1; column <= kDiagramSize; ++column) {
      const DiagramPoint& point = diagram[row - 1][column - 1];
      if (point.type == stBlack || point.type == stWhite) PutStone(out, point, column, row);
    }
  }
  out += "showpage\n%%Trailer\n%%EOF\n";
  return out;
}

}  // namespace dolmira::samples
