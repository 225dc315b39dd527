// Saving and loading the large model in both file forms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/files/projekt_files.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

// The large model with its copies derived, saved once in each form.
struct Files {
  std::string xml = "/tmp/dravelin_bench_model.dmx";
  std::string binary = "/tmp/dravelin_bench_model.dm2";
  Files() {
    TProjekt p;
    MakeLargeModel(p);
    p.MigrateAllEntities();
    p.Save(xml);
    p.Save(binary);
  }
  ~Files() {
    std::remove(xml.c_str());
    std::remove(binary.c_str());
  }
};

Files& Shared() {
  static Files files;
  return files;
}

void Load(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    auto p = std::make_unique<TProjekt>();
    LoadModel(*p, path);
    state.PauseTiming();
    state.counters["attributes"] = p->Attributes.Count();
    p.reset();
    state.ResumeTiming();
  }
}

void Save(benchmark::State& state, const std::string& path) {
  TProjekt p;
  LoadModel(p, path);
  p.SetLock(false);
  const std::string out = path + ".out" + (path.ends_with(".dmx") ? ".dmx" : "");
  p.MakeBackup = false;
  for (auto _ : state) p.Save(out);
  std::remove(out.c_str());
}

void BM_LoadXml(benchmark::State& state) { Load(state, Shared().xml); }
void BM_SaveXml(benchmark::State& state) { Save(state, Shared().xml); }
void BM_LoadBinary(benchmark::State& state) { Load(state, Shared().binary); }
void BM_SaveBinary(benchmark::State& state) { Save(state, Shared().binary); }
BENCHMARK(BM_LoadXml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveXml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadBinary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveBinary)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
