// The automatic layout on the large model: the main submodel of 500 and 2,000 entities measured on
// the recording canvas, laid out by Graphviz and written back, with the automatic choice the
// command uses (the spring layout at these sizes) and with the hierarchical one at 500 (it needs
// minutes at 2,000).
#include <benchmark/benchmark.h>

#include <map>

#include "core/diagram/recording_canvas.h"
#include "core/project/submodel_ops.h"
#include "layout/layout_submodel.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

constexpr int32_t kPlatform = 80;  // Firebird 3

// The large model with 6 relationships per 5 entities and data types shown.
TProjekt& ModelOf(int entities) {
  static std::map<int, std::unique_ptr<TProjekt>> made;
  auto& p = made[entities];
  if (!p) {
    ModelShape shape;
    shape.entities = entities;
    shape.relationships = entities / 5 * 6;
    p = MakeLargeModelOn(kPlatform, shape);
    EnsureMainSubmodel(*p);
    p->Submodels.FindById(0)->LDATATYPE = true;
  }
  return *p;
}

void BM_Layout(benchmark::State& state) {
  TProjekt& project = ModelOf(static_cast<int>(state.range(0)));
  LayoutOptions options;
  options.engine = static_cast<LayoutEngine>(state.range(1));
  RecordingCanvas canvas;
  LayoutResult result;
  for (auto _ : state) result = LayoutSubmodel(project, 0, canvas, options);
  if (!result.ok) state.SkipWithError(result.error.c_str());
  int32_t right = 0, bottom = 0;
  for (const TEntita& e : project.Entities) {
    right = std::max(right, e.POS.x);
    bottom = std::max(bottom, e.POS.y);
  }
  state.counters["width"] = right;
  state.counters["height"] = bottom;
}
constexpr int64_t kAutomatic = static_cast<int64_t>(LayoutEngine::Automatic);
constexpr int64_t kHierarchical = static_cast<int64_t>(LayoutEngine::Hierarchical);
BENCHMARK(BM_Layout)
    ->ArgNames({"entities", "engine"})
    ->Args({500, kAutomatic})
    ->Args({2000, kAutomatic})
    ->Args({500, kHierarchical})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
