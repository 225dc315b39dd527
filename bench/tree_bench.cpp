// The model tree window on the large model (10,000 entities): the outline built from the model
// alone, and the outline with the Qt tree widget filled from it (offscreen), as the window does
// after every change.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "gui/model_outline.h"
#include "gui/tree_window.h"
#include "model_maker.h"

namespace dravelin::bench {
namespace {

constexpr int32_t kPlatform = 80;  // Firebird 3

TProjekt& LargeModel() {
  static const std::unique_ptr<TProjekt> project = MakeLargeModelOn(kPlatform);
  return *project;
}

size_t CountNodes(const gui::OutlineNode& node) {
  size_t n = 1;
  for (const gui::OutlineNode& child : node.children) n += CountNodes(child);
  return n;
}

void BM_Outline(benchmark::State& state) {
  TProjekt& project = LargeModel();
  size_t nodes = 0;
  for (auto _ : state) {
    const gui::OutlineNode root = gui::BuildOutline(project);
    nodes = CountNodes(root);
    benchmark::DoNotOptimize(root.children.data());
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_Outline)->Unit(benchmark::kMillisecond);

// A rebuild of a window that shows the model already, expanded nodes and selection kept.
void BM_TreeWindow(benchmark::State& state) {
  TProjekt& project = LargeModel();
  gui::TreeWindow window;
  window.showProject(&project);
  for (auto _ : state) window.showProject(&project);
}
BENCHMARK(BM_TreeWindow)->Unit(benchmark::kMillisecond);

// The first showing, in a new window.
void BM_NewTreeWindow(benchmark::State& state) {
  TProjekt& project = LargeModel();
  for (auto _ : state) {
    gui::TreeWindow window;
    window.showProject(&project);
  }
}
BENCHMARK(BM_NewTreeWindow)->Unit(benchmark::kMillisecond);

// The attribute list (over 100,000 rows) filled when its tab is shown.
void BM_AttributeList(benchmark::State& state) {
  TProjekt& project = LargeModel();
  size_t rows = 0;
  for (auto _ : state) {
    const gui::OutlineList list = gui::BuildList(project, gui::ListKind::Attributes, 4);
    rows = list.rows.size();
    benchmark::DoNotOptimize(list.rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_AttributeList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravelin::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
