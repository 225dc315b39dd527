// The diagram engine on the large model: a full paint of a 2,000-entity submodel to the
// recording canvas (Recalc of every shape and every drawing call), the hit test, and painting a
// screen-sized viewport through the spatial index, at 2,000 and 10,000 entities to show that the
// viewport's cost does not grow with the model.
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "core/diagram/diagram_scene.h"
#include "core/diagram/recording_canvas.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

// The large model on a grid, shown in the main submodel.
struct Diagram {
  std::unique_ptr<TProjekt> project;
  RecordingCanvas canvas;
  tgraphcontext context{canvas};
  DiagramScene scene{context};

  explicit Diagram(int entities) : project(MakeDiagramModel(entities)) {
    scene.ShowSubmodel(*project, 0);
  }
};

Diagram& DiagramOf(int entities) {
  static std::map<int, std::unique_ptr<Diagram>> made;
  auto& d = made[entities];
  if (!d) d = std::make_unique<Diagram>(entities);
  return *d;
}

void BM_FullPaint(benchmark::State& state) {
  Diagram& d = DiagramOf(static_cast<int>(state.range(0)));
  RecordingCanvas target;
  for (auto _ : state) {
    state.PauseTiming();
    target.Clear();
    state.ResumeTiming();
    d.context.PaintTo(target, true);
  }
  state.counters["calls"] = static_cast<double>(target.calls().size());
  state.counters["shapes"] =
      static_cast<double>(d.context.FrontLayer.Count() + d.context.BackLayer.Count());
}
BENCHMARK(BM_FullPaint)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& state) {
  Diagram& d = DiagramOf(static_cast<int>(state.range(0)));
  const DRect bounds = d.context.DiagramBounds();
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> x(bounds.left, bounds.right), y(bounds.top, bounds.bottom);
  d.context.HitTest(0, 0);  // the index is built before timing
  size_t hits = 0;
  for (auto _ : state) hits += d.context.HitTest(x(random), y(random)) != nullptr;
  state.counters["hit share"] = static_cast<double>(hits) / state.iterations();
}
BENCHMARK(BM_HitTest)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A 1,920 × 1,080 window at zoom 100 at random places of the diagram.
void BM_PaintViewport(benchmark::State& state) {
  Diagram& d = DiagramOf(static_cast<int>(state.range(0)));
  const DRect bounds = d.context.DiagramBounds();
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> x(bounds.left, std::max(bounds.left, bounds.right - 1920));
  std::uniform_int_distribution<int32_t> y(bounds.top, std::max(bounds.top, bounds.bottom - 1080));
  RecordingCanvas target;
  d.context.canvas = &target;
  d.context.HitTest(0, 0);
  size_t calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    target.Clear();
    const int32_t left = x(random), top = y(random);
    state.ResumeTiming();
    d.context.PaintArea({left, top, left + 1920, top + 1080});
    calls += target.calls().size();
  }
  d.context.canvas = &d.canvas;
  state.counters["calls"] = static_cast<double>(calls) / state.iterations();
}
BENCHMARK(BM_PaintViewport)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
