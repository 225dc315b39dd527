// The clipboard on the large model: 1,000 entities copied (with everything that belongs to them and
// the relationships among them) and pasted into a project of another platform, key migration of
// the pasted entities included.
#include <benchmark/benchmark.h>

#include "core/project/copy_selection.h"
#include "core/project/paste.h"
#include "core/project/schranka.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

constexpr int32_t kSource = 80;  // Firebird 3
constexpr int32_t kTarget = 30;  // PostgreSQL

// The first 1,000 entities of the 10,000-entity model.
std::vector<int32_t> FirstEntities(const TProjekt& p, size_t n) {
  std::vector<int32_t> ids;
  for (const TEntita& e : p.Entities) {
    if (ids.size() == n) break;
    ids.push_back(e.ID);
  }
  return ids;
}

void BM_CopyAndPaste1000(benchmark::State& state) {
  const auto source = MakeLargeModelOn(kSource);
  const std::vector<int32_t> chosen = FirstEntities(*source, 1000);
  TGlobal& g = BenchPlatforms();
  size_t attributes = 0, relationships = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto target = std::make_unique<TProjekt>(&g.Models, g.MakeProjectDefaults());
    target->SetServer(kTarget);
    TSchranka clip;
    state.ResumeTiming();
    CopyEntities(clip, *source, chosen);
    const PasteResult result = PasteIntoProject(*target, clip, true);
    state.PauseTiming();
    attributes = static_cast<size_t>(target->Attributes.Count());
    relationships = static_cast<size_t>(result.relationships);
    target.reset();
    state.ResumeTiming();
  }
  state.counters["attributes"] = static_cast<double>(attributes);
  state.counters["relationships"] = static_cast<double>(relationships);
}
BENCHMARK(BM_CopyAndPaste1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
