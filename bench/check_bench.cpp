// The model check on large models (it runs before every generation): migrated models of 1,000,
// 10,000 and 40,000 entities where one entity in ten shares its name and table name with the one
// before it (letter case and blanks differing) and one in a hundred has an index of a shared
// name, so the report has thousands of findings.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/model/index.h"
#include "core/project/model_check.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

std::unique_ptr<TProjekt> CollidingModel(int entities) {
  auto project = std::make_unique<TProjekt>();
  MakeLargeModel(*project, {.entities = entities, .relationships = entities * 6 / 5});
  project->MigrateAllEntities();
  int n = 0;
  const TEntita* previous = nullptr;
  for (TEntita& e : project->Entities) {
    if (previous && ++n % 10 == 0) {
      e.NAME = " " + UpperCase(previous->NAME.str());
      e.PHNAME = LowerCase(previous->PHNAME.str()) + " ";
    }
    previous = &e;
  }
  // index names unique across the model: the shared name gives a finding for every pair
  project->VARIABLES = {"lIndexNameUnique 1", "lPkNotNull 1"};
  project->RefreshVars();
  for (int i = 0; i < entities / 100; ++i) {
    TIndex* x = project->Indexes.AddNew();
    x->IDENT = project->Entities.Get(i)->ID;
    x->NAME = "ix_shared";
  }
  return project;
}

void BM_CheckModel(benchmark::State& state) {
  const auto project = CollidingModel(static_cast<int>(state.range(0)));
  for (auto _ : state) CheckModel(*project);
  state.counters["attributes"] = project->Attributes.Count();
  state.counters["report_lines"] = static_cast<double>(project->CheckMessages.size());
}
BENCHMARK(BM_CheckModel)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
