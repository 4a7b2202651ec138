// Hostile inputs of about 1 MB, each built in memory and run once through the path a host or a
// file takes: the control object's DATA, INFO and OPTIONS, the pasted tag's parser, and every
// reader through ReadRecordBytes onto a board placed in a window with the painter (as the
// tool renders), painted at the end. Prints one line per shape with its time and the most heap
// memory it held at once (counted by the replaced global operator new below; FreeType's own
// allocations are not counted). Every shape should stay within 100 ms and 64 MB.
//
//   hostile_input_bench [FILTER]    only the shapes whose name contains FILTER
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "control/control_object.h"
#include "formats/object_tag.h"
#include "formats/record_files.h"
#include "headless/headless_platform.h"
#include "native/freetype_glyphs.h"
#include "platform/glyph_rasterizer.h"
#include "render/builtin_pictures.h"
#include "render/table_painter.h"
#include "server_move_lines.h"
#include "text/codec.h"

namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void Count(long long delta) {
  const long long now = liveBytes += delta;
  long long peak = peakBytes;
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}
}  // namespace

// The replacements pair malloc with free; GCC cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  Count(static_cast<long long>(malloc_usable_size(p)));
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  Count(-static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}

namespace dolmira {
namespace {

using bench::GibMove;
using bench::NgfMove;
using bench::UgfMove;

constexpr std::size_t kSize = 1'000'000;

// `unit` repeated after `head` until the text holds kSize bytes, then `tail`.
std::string Repeated(const std::string& head, const std::string& unit,
                     const std::string& tail = "") {
  std::string text = head;
  text.reserve(kSize + unit.size() + tail.size());
  while (text.size() < kSize)
    text += unit;
  return text + tail;
}

std::u16string Wide(const std::string& text) {
  return text::Cp949ToUtf16(text);
}

// ---- The paths ----

// A control object whose board draws into a headless window, as a page's control does.
struct ControlScene {
  headless::HeadlessSurface window;
  control::TDolmiraX control{&window};
};

// A board placed in a 500 x 500 window with the painter, as the tool renders.
struct BoardScene {
  headless::HeadlessSurface window;
  ZBadukTable table;
  BoardScene() {
    table.SetParent(&window);
    table.SetPainter(std::make_unique<render::TablePainter>(table));
    table.SetSize(500, 500);
  }
};

using Run = std::function<void()>;

Run Options(std::string text) {
  return [text] {
    ControlScene scene;
    scene.control.SetOPTIONS(Wide(text));
    scene.window.PaintNow(scene.control.Viewer().Table());
  };
}

Run Data(std::string text) {
  return [text] {
    ControlScene scene;
    scene.control.SetDATA(Wide(text));
    scene.window.PaintNow(scene.control.Viewer().Table());
  };
}

Run Info(std::string text) {
  return [text] {
    ControlScene scene;
    scene.control.SetINFO(Wide(text));
  };
}

Run Tag(std::string text) {
  return [text] { ParseObjectTag(text); };
}

Run Record(std::string bytes, std::string extension) {
  return [bytes, extension] {
    BoardScene scene;
    try {
      ReadRecordBytes(scene.table, extension, bytes);
    } catch (const std::exception&) {
      // A refused record is an answer too; its time and memory count all the same.
    }
    scene.window.PaintNow(scene.table);
  };
}

// ---- The shapes ----

struct Shape {
  std::string name;
  Run run;
};

std::string BdlHeader() {
  std::string head = "%%BADUK21";
  head.resize(42, '\0');
  head += std::string{1, 1, 19, 19};
  head.append(233, '\0');
  return head;
}

// A root with a label of about 2.7 KB on every point.
std::string LongLabels() {
  std::string text = "(;SZ[19]LB";
  for (char x = 'a'; x <= 's'; ++x) {
    for (char y = 'a'; y <= 's'; ++y)
      text += std::string("[") + x + y + ":" + std::string(kSize / 361, 'W') + "]";
  }
  return text + ")";
}

// Move lines until the text holds kSize bytes, after `head`: `line(number, colour, x, y)` with
// the colours alternating (1 black, 2 white) and the points walking the board row by row, so
// that the board fills and the later moves meet taken points.
std::string MoveLines(const std::string& head,
                      const std::function<std::string(int, int, int, int)>& line) {
  std::string text = head;
  for (int n = 1; text.size() < kSize; ++n)
    text += line(n, n % 2 ? 1 : 2, (n - 1) % 19, (n - 1) / 19 % 19);
  return text;
}

const std::string kNgfHeader =
    "Match\r\n19\r\nwhite 3k\r\nblack 4k\r\nsite\r\n0\r\n0\r\n6\r\n20260101\r\n15\r\n"
    "Black wins by resignation!\r\n3\r\n";

std::vector<Shape> Shapes() {
  const std::string eps = "%%!PS-Adobe-2.0\r\n%%Creator: TAMBER Convert\r\n%%EndProlog\r\n";
  const std::string label(kSize, 'W');
  return {
      {"OPTIONS BoardSize toggles", Options(Repeated("", "BoardSize=9;BoardSize=19;"))},
      {"OPTIONS ShowRuller toggles", Options(Repeated("", "ShowRuller=1;ShowRuller=0;"))},
      {"OPTIONS colours", Options(Repeated("", "BoardColor=$C0E0F0;BoardColor=WoodColor;"))},
      {"OPTIONS one key", Options("BoardSize=" + std::string(kSize, '9') + ";")},
      {"OPTIONS unknown keys", Options(Repeated("", "X=1;"))},
      {"DATA V records", Data(Repeated("", "V=1,1,9,9;V=2,2,19,19;"))},
      {"DATA S records", Data(Repeated("", "S=4,4,5,1,A;S=4,4,1,0,;"))},
      {"DATA one label", Data("S=4,4,5,0," + label + ";")},
      {"DATA C records", Data(Repeated("O1=B,4,4;", "C=W;C=B;"))},
      {"DATA one record", Data("O1=B," + std::string(kSize, '4') + ";")},
      {"DATA no separator", Data(std::string(kSize, '='))},
      {"DATA unknown records", Data(Repeated("", "X=1;"))},
      {"DATA many fields", Data("S1=4,4,5,1," + std::string(kSize, ',') + ";")},
      {"DATA blanks", Data("O1=B,4,4;" + std::string(kSize, ' '))},
      {"INFO fields", Info(Repeated("", ";"))},
      {"INFO one field", Info(std::string(kSize, 'x'))},
      {"tag params", Tag(Repeated("", "<param name=\"DATA\" value=\"O1=B,4,4;\">"))},
      {"tag open values", Tag(Repeated("", "param value"))},
      {"tag blanks", Tag("param" + std::string(kSize, ' ') + "value")},
      {"tag entities", Tag("<param name=\"DATA\" value=\"" + Repeated("", "&amp;&quot;") + "\">")},
      {"SGF MA rectangles", Record(Repeated("(;SZ[19]", "MA[aa:ss]", ")"), ".sgf")},
      {"SGF AB rectangles", Record(Repeated("(;SZ[19]", "AB[aa:ss]AE[aa:ss]", ")"), ".sgf")},
      {"SGF one label", Record("(;SZ[19]LB[dd:" + label + "])", ".sgf")},
      {"SGF labels", Record(Repeated("(;SZ[19]", "LB[dd:x][pp:yy]", ")"), ".sgf")},
      {"SGF long labels", Record(LongLabels(), ".sgf")},
      {"SGF nodes", Record(Repeated("(;SZ[19]", ";B[dd];W[pp]", ")"), ".sgf")},
      {"SGF variations", Record(Repeated("(;SZ[19]", "(;B[dd]", ")"), ".sgf")},
      {"SGF open brackets", Record(Repeated("(;C", "[", ")"), ".sgf")},
      {"SGF escapes", Record(Repeated("(;C[", "\\]", "])"), ".sgf")},
      {"SGF properties", Record(Repeated("(;", "XX[]", ")"), ".sgf")},
      {"SGF root lines", Record(Repeated("(;C[", "\xc8\xe6: x\n", "])"), ".sgf")},
      {"SGF root colons", Record(Repeated("(;C[", ":", "])"), ".sgf")},
      {"SGF facts", Record(Repeated("(;", "PB[x]EV[y]", ")"), ".sgf")},
      {"SGF comments", Record(Repeated("(;", ";C[note]", ")"), ".sgf")},
      {"SGF blanks", Record("(;" + std::string(kSize, ' ') + ")", ".sgf")},
      {"EPS bare CRs", Record(Repeated(eps, "\r"), ".eps")},
      {"EPS bare LFs", Record(Repeated(eps, "\n"), ".eps")},
      {"EPS one line", Record(eps + std::string(kSize, 'x'), ".eps")},
      {"EPS stones", Record(Repeated(eps, "1 0 42.00 42.00 7.00 fo newpath\r\n"), ".eps")},
      {"EPS labels",
       Record(Repeated(eps, "0 10 moveto (" + std::string(100, 'x') + ") show\r\n"), ".eps")},
      {"BDL moves", Record(Repeated(BdlHeader() + std::string(19 * 19 * 4, '\0'),
                                    std::string{0, 3, 3, 0, 0, 0, 0, 0}),
                           ".bdl")},
      {"BDX lines",
       Record(Repeated("[MAIN]\r\nEVENTNUM=1\r\nO1=1,3,3\r\n", "O1=1,3,3\r\n"), ".bdx")},
      {"BDX sections", Record(Repeated("", "[S]\r\n"), ".bdx")},
      {"BDX keys", Record(Repeated("[MAIN]\r\n", "K=\r\n"), ".bdx")},
      {"BDX one value",
       Record("[MAIN]\r\nEVENTNUM=1\r\nO1=1,3," + std::string(kSize, '3'), ".bdx")},
      {"BDW V records", Record(Repeated("", "V=1,1,9,9;\r\n"), ".bdw")},
      {"GIB moves", Record(MoveLines("\\HS\r\n\\HE\r\n\\GS\r\n", GibMove), ".gib")},
      {"GIB moves off the board", Record(Repeated("", "STO 0 1 1 40 40\r\n"), ".gib")},
      {"GIB broken move lines", Record(Repeated("", "STO x\r\n"), ".gib")},
      {"GIB one header line", Record("\\[GAMEBLACKNAME=" + label + "\\]\r\n", ".gib")},
      {"GIB one Korean name",
       Record("\\[GAMEBLACKNAME=" + Repeated("", "\xB1\xE8") + "\\]\r\n", ".gib")},
      {"GIB header lines", Record(Repeated("", "\\[GAMETAG=W3,Z1,G65\\]\r\n"), ".gib")},
      {"NGF moves", Record(MoveLines(kNgfHeader, NgfMove), ".ngf")},
      {"NGF one header line", Record("Match\r\n19\r\n" + label + " 3k\r\n", ".ngf")},
      {"NGF blank lines", Record(Repeated(kNgfHeader, "\r\n"), ".ngf")},
      {"UGF moves", Record(MoveLines("[Header]\r\nSize=19\r\n[Data]\r\n", UgfMove), ".ugf")},
      {"UGF header lines", Record(Repeated("[Header]\r\n", "Title=x\r\n"), ".ugf")},
      {"UGF sections", Record(Repeated("", "[Data]\r\n"), ".ugf")},
      {"UGF comments",
       Record(Repeated("[Data]\r\nDD,B1,1,0\r\n[Figure]\r\n", ".Text,1\r\nnote\r\n.EndText\r\n"),
              ".ugi")},
      {"UGF one comment",
       Record("[Data]\r\nDD,B1,1,0\r\n[Figure]\r\n.Text,1\r\n" + label + "\r\n", ".ugi")},
      {"BDW moves", Record(Repeated("", "O1=B,4,4;\r\n"), ".bdw")},
  };
}

}  // namespace
}  // namespace dolmira

int main(int argc, char** argv) {
  using namespace dolmira;
  const std::string filter = argc > 1 ? argv[1] : "";
  headless::HeadlessPlatform platform;
  native::FreeTypeGlyphRasterizer glyphs;
  platform::InstallGlyphRasterizer(&glyphs);
  render::LoadBuiltinPictures();
  std::printf("%-28s %10s %12s\n", "shape (1 MB)", "time ms", "peak MB");
  for (const Shape& shape : Shapes()) {
    if (shape.name.find(filter) == std::string::npos) continue;
    const long long before = liveBytes;
    peakBytes = before;
    const auto start = std::chrono::steady_clock::now();
    shape.run();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    const double peak = static_cast<double>(peakBytes - before) / 1e6;
    std::printf("%-28s %10.1f %12.1f\n", shape.name.c_str(), elapsed.count(), peak);
    std::fflush(stdout);
  }
  return 0;
}
