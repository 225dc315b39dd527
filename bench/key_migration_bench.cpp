// Key migration on a large model: every entity as after a load, one edit of a root key with
// hundreds of descendants, and the deletion of that root.
#include <benchmark/benchmark.h>

#include "model_maker.h"

namespace dravelin::bench {
namespace {

// A large model with its copies derived, ready for edits.
struct Migrated {
  TProjekt project;
  MadeModel made;
  Migrated() {
    made = MakeLargeModel(project);
    project.MigrateAllEntities();
    project.TakeAttributeSnapshots();
  }
};

void BM_MigrateEveryEntity(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto project = std::make_unique<TProjekt>();
    MakeLargeModel(*project);
    state.ResumeTiming();
    project->MigrateAllEntities();
    state.PauseTiming();
    state.counters["attributes"] = project->Attributes.Count();
    state.counters["relationships"] = project->Relations.Count();
    project.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MigrateEveryEntity)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MigrateAfterRootKeyChange(benchmark::State& state) {
  Migrated m;
  TAtribut* key = nullptr;
  for (TAtribut& a : m.project.Attributes)
    if (a.IDENT == m.made.big_root && !a.PK && !a.UNIQUE) {
      key = &a;
      break;
    }
  for (auto _ : state) {
    key->PK = !key->PK;  // the key grows and shrinks in turn: copies come and go below
    m.project.MigrateKeys(m.made.big_root, true, false);
  }
}
BENCHMARK(BM_MigrateAfterRootKeyChange)->Unit(benchmark::kMillisecond);

void BM_DeleteRootEntity(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto m = std::make_unique<Migrated>();
    state.ResumeTiming();
    m->project.DeleteEntity(m->made.big_root);
    state.PauseTiming();
    m.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteRootEntity)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
