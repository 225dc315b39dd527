// Generating the complete script of the large model on every shipped platform, with every kind
// of statement switched on, with the compiled templates (second argument 1) and with the one-pass
// interpreter that scans every expression at each evaluation (0).
#include <benchmark/benchmark.h>

#include "core/generator/generation_run.h"
#include "core/platforms/typ_sady.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

void BM_Generate(benchmark::State& state) {
  const auto p = MakeLargeModelOn(static_cast<int32_t>(state.range(0)));
  for (const RunSwitch& s : RunSwitches()) p.get()->*(s.project_switch) = true;
  const bool compiled = state.range(1) != 0;
  state.SetLabel(p->TypeSet->NAME.str() + (compiled ? "" : " (interpreted)"));
  const RunSettings settings = SettingsFromProject(*p);
  size_t bytes = 0;
  uint64_t expansions = 0;
  for (auto _ : state) {
    Tgenerator generator(*p);
    generator.SetCompiled(compiled);
    bytes = GenerateScript(*p, generator, settings).size();
    expansions = generator.Expansions();
  }
  state.counters["script_bytes"] = static_cast<double>(bytes);
  // what the run's limits are measured against
  state.counters["expansions"] = static_cast<double>(expansions);
  state.counters["tables"] = static_cast<double>(settings.tables.size());
}
BENCHMARK(BM_Generate)
    ->ArgsProduct({{10, 80, 20, 30, 40, 50, 60}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
