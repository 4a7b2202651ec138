#include "board_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "headless/headless_platform.h"
#include "platform/canvas.h"
#include "platform/glyph_rasterizer.h"
#include "platform/system_colors.h"
#include "render/builtin_pictures.h"
#include "render/cell_text.h"
#include "render/rounding.h"
#include "render/smooth_disc.h"

namespace dolmira::cli {
namespace {

using platform::Canvas;
using platform::Color;
using platform::Rect;

constexpr Color kBlack = platform::Rgb(0, 0, 0);
constexpr Color kWhite = platform::Rgb(255, 255, 255);

// The labels' strips around the window, in cells.
constexpr double kLabelStrip = 0.8;
// The notes under the board: a gap above them and the height of each of their rows, in cells.
constexpr double kNotesGap = 0.3;
constexpr double kNoteRow = 1.15;

// Column letters skip I, which reads as J or 1.
char ColumnLetter(int column) {
  return "ABCDEFGHJKLMNOPQRST"[column - 1];
}

// The size of a note's text: that of the numbers on the board's stones.
int TextSize(int cell) {
  return render::ScaleRounded(cell, 8, 10);
}

// How wide the word between a note's stones is drawn.
int WordWidth(const std::string& word, int cell) {
  const platform::TextMask& mask = platform::RasterizeCentredCached(
      platform::FontSpec{"Arial", TextSize(cell), 0}, word, 1 << 16);
  return mask.boxWidth + cell / 2;
}

// One note as printed diagrams set it: the stone played, "at", the stone its point shows.
int NoteWidth(int cell) {
  return 2 * cell + WordWidth("at", cell);
}

// The notes laid out in rows no wider than `width`: how many notes each row holds.
std::vector<int> NoteRows(std::size_t notes, int cell, int width) {
  std::vector<int> rows;
  const int gap = cell;
  int used = 0;
  for (std::size_t i = 0; i < notes; ++i) {
    const int wanted = (rows.empty() || used == 0 ? 0 : gap) + NoteWidth(cell);
    if (rows.empty() || (used > 0 && used + wanted > width)) {
      rows.push_back(0);
      used = 0;
    }
    used += used == 0 ? NoteWidth(cell) : wanted;
    ++rows.back();
  }
  return rows;
}

int NotesHeight(std::size_t rows, int cell) {
  if (rows == 0) return 0;
  return static_cast<int>(std::ceil((kNotesGap + kNoteRow * static_cast<double>(rows)) * cell));
}

// A stone of a note with its number, drawn flat as printed diagrams draw them.
void PaintNoteStone(Canvas& canvas, const Rect& where, stType color, int number, int cell) {
  const bool black = color == stBlack;
  const double radius = (where.Right - where.Left) / 2.0 - 1;
  render::PaintSmoothDisc(canvas, (where.Left + where.Right) / 2, (where.Top + where.Bottom) / 2,
                          radius, black ? kBlack : kWhite, kBlack, std::max(1.0, cell / 25.0));
  render::DrawCellText(canvas, where, false, std::to_string(number), TextSize(cell),
                       black ? kWhite : kBlack);
}

// The notes in rows centred on `centre`, the first row's top at `top`.
void PaintNotes(Canvas& canvas, const std::vector<DiagramNote>& notes, int cell, int width,
                int centre, int top) {
  const std::vector<int> rows = NoteRows(notes.size(), cell, width);
  const int word = WordWidth("at", cell);
  std::size_t next = 0;
  int y = top + static_cast<int>(kNotesGap * cell);
  for (const int count : rows) {
    const int rowWidth = count * NoteWidth(cell) + (count - 1) * cell;
    int x = centre - rowWidth / 2;
    const int rowTop = y + static_cast<int>((kNoteRow - 1) * cell / 2);
    for (int i = 0; i < count; ++i, ++next) {
      const DiagramNote& note = notes[next];
      PaintNoteStone(canvas, {x, rowTop, x + cell, rowTop + cell}, note.color, note.number, cell);
      x += cell;
      render::DrawCentredText(canvas, {x, rowTop, x + word, rowTop + cell}, "at", TextSize(cell),
                              kBlack);
      x += word;
      PaintNoteStone(canvas, {x, rowTop, x + cell, rowTop + cell}, note.atColor, note.at, cell);
      x += 2 * cell;
    }
    y += static_cast<int>(kNoteRow * cell);
  }
}

// The cell size that fits `columns` by `rows` cells, and the notes' rows under them, in the
// picture; the notes are laid out again until their rows stop changing.
int FitCell(const BoardPicture& picture, double columns, double rows, int& noteRows) {
  const auto fit = [&](std::size_t notesRows) {
    const double notes = notesRows == 0 ? 0 : kNotesGap + kNoteRow * notesRows;
    return std::max(
        0, static_cast<int>(std::min(picture.width / columns, picture.height / (rows + notes))));
  };
  std::size_t counted = 0;
  int cell = fit(0);
  for (int round = 0; round < 4 && !picture.notes.empty(); ++round) {
    const int width = static_cast<int>(columns * cell);
    const std::size_t now = NoteRows(picture.notes.size(), cell, width).size();
    if (round > 0 && now == counted) break;
    counted = now;
    cell = fit(counted);
  }
  noteRows = static_cast<int>(counted);
  return cell;
}

// The board's surface over `area`: its colour, or the wood in blocks of a cell as the board's
// own points lay it, the lattice running on from the board whose top-left corner is at `origin`.
void PaintSurface(const ZBadukTable& table, Canvas& canvas, const Rect& area,
                  platform::Point origin, int cell) {
  const platform::Bitmap& wood = render::WoodBitmap();
  if (!table.ShowImageTable() || wood.Empty() || cell <= 0) {
    canvas.SetBrush({platform::ResolveColor(table.Color())});
    canvas.FillRect(area);
    return;
  }
  const auto firstBlock = [cell](int from, int originAt) {
    return originAt - ((originAt - from + cell - 1) / cell) * cell;
  };
  const auto positive = [](int value, int modulus) {
    return ((value % modulus) + modulus) % modulus;
  };
  for (int top = firstBlock(area.Top, origin.Y); top < area.Bottom; top += cell) {
    for (int left = firstBlock(area.Left, origin.X); left < area.Right; left += cell) {
      // A block in the board's own pixels, where its points take their piece of the wood.
      const int boardLeft = left - origin.X, boardTop = top - origin.Y;
      for (int y = top; y < top + cell; y += std::min(cell, wood.Height())) {
        for (int x = left; x < left + cell; x += std::min(cell, wood.Width())) {
          const bool small = cell < wood.Width() && cell < wood.Height();
          const int fromX = small ? positive(boardLeft, wood.Width() - cell) : 0;
          const int fromY = small ? positive(boardTop, wood.Height() - cell) : 0;
          const int right = std::min({x + std::min(cell, wood.Width()), left + cell, area.Right});
          const int bottom = std::min({y + std::min(cell, wood.Height()), top + cell, area.Bottom});
          const int clipLeft = std::max(x, area.Left), clipTop = std::max(y, area.Top);
          if (clipLeft >= right || clipTop >= bottom) continue;
          canvas.CopyRect(
              {clipLeft, clipTop}, wood,
              {fromX + clipLeft - x, fromY + clipTop - y, fromX + right - x, fromY + bottom - y});
        }
      }
    }
  }
}

// The labels in the strips around the window of the board at `board` (its pixels).
void PaintLabels(const ZBadukTable& table, Canvas& canvas, const Rect& board, int cell, int strip) {
  const Rect view = table.ViewRect();
  const int size = table.BoardSize();
  const int textSize = render::ScaleRounded(cell, 5, 10);
  for (int x = view.Left; x <= view.Right; ++x) {
    const int left = board.Left + (x - view.Left) * cell;
    const std::string letter(1, ColumnLetter(x));
    render::DrawCentredText(canvas, {left, board.Top - strip, left + cell, board.Top}, letter,
                            textSize, kBlack);
    render::DrawCentredText(canvas, {left, board.Bottom, left + cell, board.Bottom + strip}, letter,
                            textSize, kBlack);
  }
  for (int y = view.Top; y <= view.Bottom; ++y) {
    const int top = board.Top + (y - view.Top) * cell;
    const std::string number = std::to_string(size + 1 - y);
    render::DrawCentredText(canvas, {board.Left - strip, top, board.Left, top + cell}, number,
                            textSize, kBlack);
    render::DrawCentredText(canvas, {board.Right, top, board.Right + strip, top + cell}, number,
                            textSize, kBlack);
  }
}

// The board painted by itself into a window of `width` x `height`.
platform::Bitmap PaintTable(ZBadukTable& table, int width, int height) {
  headless::HeadlessSurface window;
  table.SetSize(width, height);
  table.SetParent(&window);
  window.PaintNow(table);
  platform::Bitmap screen = *window.Screen();
  table.SetParent(nullptr);
  return screen;
}

}  // namespace

platform::Bitmap PaintBoardPicture(ZBadukTable& table, const BoardPicture& picture) {
  table.SetShowRuller(picture.coordinates == Coordinates::Ruler);
  table.NormalizeViewRect();
  const Rect view = table.ViewRect();
  const int columns = view.Right - view.Left + 1;
  const int rows = view.Bottom - view.Top + 1;
  const bool around = picture.coordinates == Coordinates::Around;
  const double strips = around ? 2 * kLabelStrip : 0;
  int noteRows = 0;
  const int cell = FitCell(picture, columns + strips, rows + strips, noteRows);
  const int notesHeight = NotesHeight(static_cast<std::size_t>(noteRows), cell);

  if (!around) {
    // The board lays itself out over the space the notes leave, as in its own window.
    platform::Bitmap board = PaintTable(table, picture.width, picture.height - notesHeight);
    if (picture.notes.empty()) return board;
    platform::Bitmap whole(picture.width, picture.height);
    Canvas canvas(whole);
    canvas.SetBrush({platform::ResolveColor(table.Color())});
    canvas.FillRect({0, 0, picture.width, picture.height});
    canvas.CopyRect({0, 0}, board, {0, 0, board.Width(), board.Height()});
    PaintNotes(canvas, picture.notes, cell, picture.width, picture.width / 2,
               picture.height - notesHeight);
    return whole;
  }

  const int strip = static_cast<int>(std::lround(kLabelStrip * cell));
  const int boardWidth = columns * cell, boardHeight = rows * cell;
  const int left = (picture.width - boardWidth) / 2;
  const int top = (picture.height - (boardHeight + 2 * strip + notesHeight)) / 2 + strip;
  platform::Bitmap whole(picture.width, picture.height);
  Canvas canvas(whole);
  PaintSurface(table, canvas, {0, 0, picture.width, picture.height}, {left, top}, cell);
  if (cell == 0) return whole;
  const platform::Bitmap board = PaintTable(table, boardWidth, boardHeight);
  canvas.CopyRect({left, top}, board, {0, 0, boardWidth, boardHeight});
  const Rect placed{left, top, left + boardWidth, top + boardHeight};
  PaintLabels(table, canvas, placed, cell, strip);
  if (!picture.notes.empty()) {
    PaintNotes(canvas, picture.notes, cell, boardWidth + 2 * strip, left + boardWidth / 2,
               placed.Bottom + strip);
  }
  return whole;
}

}  // namespace dolmira::cli
