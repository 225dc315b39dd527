// The catalogue reader's run on recorded catalogues of 1,000 and 10,000 tables (15 columns each, a
// foreign key to the table before, a stand-alone index of two columns), key migration and layout
// included; the catalogue itself is read once, outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/project/projekt.h"
#include "core/reverse/rev_interb.h"
#include "tests/reverse/recorded_catalogue.h"

namespace dravelin::bench {
namespace {

InterbaseCatalogue MakeCatalogue(int tables) {
  testing::RecordedSource s;
  for (int t = 1; t <= tables; ++t) {
    const std::string name = "T" + std::to_string(t);
    s.Table(name);
    s.Column(name, "ID", 8, 4, 0, true);
    s.Column(name, "PARENT_ID", 8, 4);
    for (int c = 1; c <= 13; ++c)
      s.Column(name, "C" + std::to_string(c), 37, 40, 0, false, "DEFAULT 'x'");
    s.Constraint("PRIMARY KEY", "PK_" + name, name, {"ID"});
    if (t > 1) s.ForeignKey("FK_" + name, name, {"PARENT_ID"}, "PK_T" + std::to_string(t - 1));
    s.Index("IX_" + name, name, {"C1", "C3"});
  }
  InterbaseCatalogue c;
  c.Load(s);
  return c;
}

void BM_ReverseRun(benchmark::State& state) {
  const InterbaseCatalogue catalogue = MakeCatalogue(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto project = std::make_unique<TProjekt>();
    project->IDSERVER = 80;
    tRevInterb reader;
    reader.Catalogue = catalogue;
    reader.Project = project.get();
    state.ResumeTiming();
    reader.Run();
    state.PauseTiming();
    state.counters["attributes"] = project->Attributes.Count();
    project.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReverseRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
