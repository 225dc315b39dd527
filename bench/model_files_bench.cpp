// Saving and loading the large model in both file forms, and the in-memory snapshot the desktop
// program keeps after every change for Undo (taken, and read back into a fresh project).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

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

// The first call writes both files, and later calls reuse them. Callers evaluate it before their
// timing loop starts, so building the model is not measured. As a function-local static, the
// object removes its files at normal program exit.
Files& Shared() {
  static Files files;
  return files;
}

// Constructing the empty project counts towards the time, while destroying the loaded one is kept
// out by the pause.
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
  // Save is given nothing but a path, so the XML copy has to end in .dmx again: model.dmx becomes
  // model.dmx.out.dmx, while model.dm2 becomes model.dm2.out. The separate name also leaves the
  // shared input intact for the other benchmarks.
  const std::string out = path + ".out" + (path.ends_with(".dmx") ? ".dmx" : "");
  p.MakeBackup = false;
  for (auto _ : state) p.Save(out);
  std::remove(out.c_str());
}

void BM_Snapshot(benchmark::State& state) {
  TProjekt p;
  LoadModel(p, Shared().binary);
  p.SetLock(false);
  size_t bytes = 0;
  for (auto _ : state) bytes = ModelSnapshot(p).size();
  // Bytes are divided by 2^20, so a snapshot of 5,242,880 bytes shows as 5.
  state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
}

void BM_RestoreSnapshot(benchmark::State& state) {
  // The string outlives the block below, which destroys the source project before timing starts,
  // so only the snapshot and the fresh project are in memory during the loop.
  std::string snapshot;
  {
    TProjekt p;
    LoadModel(p, Shared().binary);
    p.SetLock(false);
    snapshot = ModelSnapshot(p);
  }
  for (auto _ : state) {
    auto p = std::make_unique<TProjekt>();
    RestoreModelSnapshot(*p, snapshot);
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
}

void BM_LoadXml(benchmark::State& state) { Load(state, Shared().xml); }
void BM_SaveXml(benchmark::State& state) { Save(state, Shared().xml); }
void BM_LoadBinary(benchmark::State& state) { Load(state, Shared().binary); }
void BM_SaveBinary(benchmark::State& state) { Save(state, Shared().binary); }
BENCHMARK(BM_LoadXml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveXml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadBinary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveBinary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RestoreSnapshot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
