// Platform conversion of the large model: ConvertModel alone on a fresh copy (the copy itself is
// timed apart), at three sizes to show how the time grows, and onto three target platforms.
#include <benchmark/benchmark.h>

#include "core/platforms/list_sady.h"
#include "core/project/convert_model.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

constexpr int32_t kSource = 80;  // Firebird 3

std::unique_ptr<TProjekt> MakeSource(int entities) {
  ModelShape shape;
  shape.entities = entities;
  shape.relationships = entities / 5 * 6;
  return MakeLargeModelOn(kSource, shape);
}

// A copy as the conversion run makes it: content, identifier counters, the source platform.
std::unique_ptr<TProjekt> CopyOf(const TProjekt& source) {
  TGlobal& g = BenchPlatforms();
  auto copy = std::make_unique<TProjekt>(&g.Models, g.MakeProjectDefaults());
  copy->Assign(source);
  copy->RecalcAllNextIds();
  copy->SetServer(source.IDSERVER);
  return copy;
}

// Arguments: the number of entities, the target platform.
void BM_ConvertModel(benchmark::State& state) {
  const auto source = MakeSource(static_cast<int>(state.range(0)));
  const TTyp_sady* target =
      BenchPlatforms().TypeSets.FindTypeSet(static_cast<int32_t>(state.range(1)));
  state.SetLabel(target->NAME.str());
  size_t report_lines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto copy = CopyOf(*source);
    state.ResumeTiming();
    ConvertModel(*copy, *target, copy->CheckMessages);
    state.PauseTiming();
    report_lines = copy->CheckMessages.size();
    copy.reset();
    state.ResumeTiming();
  }
  state.counters["attributes"] = static_cast<double>(source->Attributes.Count());
  state.counters["report_lines"] = static_cast<double>(report_lines);
}
BENCHMARK(BM_ConvertModel)
    ->Args({1000, 30})
    ->Args({10000, 30})
    ->Args({40000, 30})
    ->Args({10000, 60})
    ->Args({10000, 50})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The copy the run converts (Assign, identifier counters, SetServer) of the 10,000-entity model.
void BM_CopyForConversion(benchmark::State& state) {
  const auto source = MakeSource(10000);
  for (auto _ : state) {
    auto copy = CopyOf(*source);
    state.PauseTiming();
    copy.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyForConversion)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
