// The catalogue reader's run on recorded catalogues of 1,000 and 10,000 tables (15 columns each, a
// foreign key to the table before, a stand-alone index of two columns), key migration and layout
// included; the catalogue itself is read once, outside the timing. The SQL Server reader runs on
// the same catalogue of 1,000 tables as its fixed queries return it.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/project/projekt.h"
#include "core/reverse/mssql_module.h"
#include "core/reverse/rev_interb.h"
#include "core/reverse/rev_mssql.h"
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

// The same catalogue as a SQL Server database records it: the rows of the fixed queries.
std::string MakeMssqlRows(int tables) {
  std::string objects = "[objects]\n", columns = "[columns]\n", indexes = "[indexes]\n",
              keys = "[primary_keys]\n", index_columns = "[index_columns]\n",
              fks = "[foreign_keys]\n";
  for (int t = 1; t <= tables; ++t) {
    const std::string id = std::to_string(1000 + t), name = "T" + std::to_string(t);
    const std::string table = "\tDb\tdbo\t" + name;
    objects += id + table + "\tU\n";
    columns += "ID\t" + id + "\t1\t56\t56\t0\t4\t0\t\n";
    columns += "PARENT_ID\t" + id + "\t2\t56\t56\t8\t4\t0\t\n";
    for (int c = 1; c <= 13; ++c)
      columns += "C" + std::to_string(c) + "\t" + id + "\t" + std::to_string(c + 2) +
                 "\t167\t167\t8\t40\t0\t\n";
    indexes += "PK_" + name + "\t" + id + "\t1\t2066\t\n";
    indexes += "IX_" + name + "\t" + id + "\t2\t0\t\n";
    keys += id + table + "\tID\t1\tPK_" + name + "\n";
    index_columns += id + "\t2" + table + "\t1\tIX_" + name + "\t1\tC1\tA\t0\n";
    index_columns += id + "\t2" + table + "\t1\tIX_" + name + "\t2\tC3\tA\t0\n";
    if (t > 1)
      fks += id + "\tDb\tdbo\tT" + std::to_string(t - 1) + "\tID" + table +
             "\tPARENT_ID\t1\t1\t1\tFK_" + name + "\tPK_T" + std::to_string(t - 1) + "\n";
  }
  return objects + columns + indexes + keys + index_columns + fks;
}

void BM_ReverseRunMssql(benchmark::State& state) {
  MssqlRecordedRunner runner(MakeMssqlRows(static_cast<int>(state.range(0))));
  MssqlCatalogueModule module(runner);
  MssqlCatalogue lists;
  module.Load(lists, nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    auto project = std::make_unique<TProjekt>();
    project->IDSERVER = 20;
    TRevBdeMSSQL reader;
    reader.Lists = lists;
    reader.Catalogue = &module;
    reader.Project = project.get();
    state.ResumeTiming();
    reader.Run();
    state.PauseTiming();
    state.counters["attributes"] = project->Attributes.Count();
    project.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReverseRunMssql)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
