// Generating the complete script of the large model on every shipped platform, with every kind
// of statement switched on.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/files/glob.h"
#include "core/generator/generation_run.h"
#include "core/model/typ.h"
#include "core/platforms/typ_sady.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

TGlobal& Platforms() {
  static TGlobal global;
  static const bool loaded = [] {
    global.ReadSettings();
    global.LoadTypeSets();
    return true;
  }();
  (void)loaded;
  return global;
}

// The large model on the platform: the maker's eight type numbers become the platform's types
// of eight common kinds, then the foreign-key copies are derived.
std::unique_ptr<TProjekt> MakeModelOn(int32_t platform) {
  TGlobal& g = Platforms();
  auto p = std::make_unique<TProjekt>(&g.Models, g.MakeProjectDefaults());
  p->SetServer(platform);
  MakeLargeModel(*p);
  static const char* const kCodes[] = {"INTEGER",  "VARCHAR",   "DECIMAL", "DATE;TIMESTAMP",
                                       "BIGINT;INTEGER", "CHAR", "TIMESTAMP", "SMALLINT"};
  int32_t ids[8];
  for (int i = 0; i < 8; ++i) {
    const TTyp* t = p->Types->FindTypeByCodes(kCodes[i]);
    ids[i] = t ? t->ID : p->Types->Get(0)->ID;
  }
  for (TAtribut& a : p->Attributes) {
    a.IDTYPE = ids[(a.IDTYPE - 1) & 7];
    a.LENGTH = 40;
    a.DECIMAL = 2;
  }
  p->MigrateAllEntities();
  for (const RunSwitch& s : RunSwitches()) p.get()->*(s.project_switch) = true;
  return p;
}

void BM_Generate(benchmark::State& state) {
  const auto p = MakeModelOn(static_cast<int32_t>(state.range(0)));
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
