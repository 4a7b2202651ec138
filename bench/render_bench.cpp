// Painting: full repaints of the viewer's and the user board's controls, the layout with its
// stone scaling, and a single-cell redraw. Each benchmark also reports the heap allocations one
// iteration makes, counted by the replaced global operator new below.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "board/go_board.h"
#include "headless/headless_platform.h"
#include "render/builtin_pictures.h"
#include "render/table_painter.h"
#include "support/sample_game.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace dolmira {
namespace {

// A board placed in a headless window with the painter, showing the sample game.
struct Scene {
  headless::HeadlessPlatform platform;
  headless::HeadlessSurface window;
  ZBadukTable table;

  Scene(int width, int height, bool ruler) {
    render::LoadBuiltinPictures();
    table.SetParent(&window);
    table.SetPainter(std::make_unique<render::TablePainter>(table));
    table.SetShowImageBack(false);
    table.SetShowRuller(ruler);
    if (ruler) {
      table.SetAlignHorizontal(ahCenter);
      table.SetAlignVertical(avCenter);
    } else {
      table.SetAlignVertical(avBottom);
    }
    table.SetSize(width, height);
    table.SetSoundEnabled(false);
    for (auto [x, y] : test::SampleGame())
      table.PutStone(x, y, true, 0);
    window.PaintNow(table);
  }
};

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs_per_iter"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

// A full repaint of a control of `width` x `height`, with or without the ruler.
void Repaint(benchmark::State& state, int width, int height, bool ruler) {
  Scene scene(width, height, ruler);
  const long before = allocations;
  for (auto _ : state)
    scene.window.PaintNow(scene.table);
  ReportAllocations(state, before);
}

void BM_RepaintViewer(benchmark::State& state) {
  Repaint(state, 576, 362, false);
}
BENCHMARK(BM_RepaintViewer)->Unit(benchmark::kMicrosecond);

void BM_RepaintUserBoard(benchmark::State& state) {
  Repaint(state, 500, 500, true);
}
BENCHMARK(BM_RepaintUserBoard)->Unit(benchmark::kMicrosecond);

void BM_UpdateLayout(benchmark::State& state) {
  Scene scene(500, 500, true);
  const long before = allocations;
  for (auto _ : state)
    scene.table.UpdateLayout();
  ReportAllocations(state, before);
}
BENCHMARK(BM_UpdateLayout)->Unit(benchmark::kMicrosecond);

void BM_RedrawCell(benchmark::State& state) {
  Scene scene(576, 362, false);
  ZBadukStone& cell = *scene.table.StoneAt(10, 10);
  const long before = allocations;
  for (auto _ : state)
    cell.Redraw(false);
  ReportAllocations(state, before);
}
BENCHMARK(BM_RedrawCell);

}  // namespace
}  // namespace dolmira

BENCHMARK_MAIN();
