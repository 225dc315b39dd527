// Generating the complete script of the large model on every shipped platform, with every kind
// of statement switched on.
#include <benchmark/benchmark.h>

#include "core/generator/generation_run.h"
#include "core/platforms/typ_sady.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

void BM_Generate(benchmark::State& state) {
  const auto p = MakeLargeModelOn(static_cast<int32_t>(state.range(0)));
  for (const RunSwitch& s : RunSwitches()) p.get()->*(s.project_switch) = true;
  state.SetLabel(p->TypeSet->NAME.str());
  const RunSettings settings = SettingsFromProject(*p);
  size_t bytes = 0;
  uint64_t expansions = 0;
  for (auto _ : state) {
    Tgenerator generator(*p);
    bytes = GenerateScript(*p, generator, settings).size();
    expansions = generator.Expansions();
  }
  state.counters["script_bytes"] = static_cast<double>(bytes);
  // what the run's limits are measured against
  state.counters["expansions"] = static_cast<double>(expansions);
  state.counters["tables"] = static_cast<double>(settings.tables.size());
}
BENCHMARK(BM_Generate)
    ->Arg(10)->Arg(80)->Arg(20)->Arg(30)->Arg(40)->Arg(50)->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
