// The desktop program on the large models, on Qt's offscreen platform: opening the 10,000-entity
// model and showing its main submodel, repainting a window on the 2,000-entity submodel while it is
// panned, and zooming it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdio>
#include <memory>
#include <string>

#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/main_window.h"
#include "gui/model_history.h"
#include "model_maker.h"

namespace dravelin::bench {

constexpr const char* kLargeModelFile = "/tmp/dravelin_gui_bench_model.dm2";

namespace {

// The 10,000-entity diagram model saved once in the binary form.
const std::string& LargeModelFile() {
  static const std::string path = [] {
    auto project = MakeDiagramModel(10000);
    project->MigrateAllEntities();
    project->MakeBackup = false;
    project->Save(kLargeModelFile);
    return std::string(kLargeModelFile);
  }();
  return path;
}

// A full-HD window on the view, shown and painted once.
void ShowFullHd(QWidget& widget) {
  widget.resize(1920, 1080);
  widget.show();
  QApplication::processEvents();
}

// The file read, the main window made, the main submodel's shapes built and its first screen
// painted; the window closed untimed.
void BM_OpenLargeModelAndShowMainSubmodel(benchmark::State& state) {
  const std::string& file = LargeModelFile();
  for (auto _ : state) {
    auto window = std::make_unique<gui::MainWindow>();
    window->resize(1920, 1080);
    window->show();
    if (!window->openFile(QString::fromStdString(file))) state.SkipWithError("not opened");
    gui::DiagramView* view = window->currentDiagram();
    if (view == nullptr) {
      state.SkipWithError("no diagram shown");
      break;
    }
    view->viewport()->repaint();
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenLargeModelAndShowMainSubmodel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The view on the 2,000-entity main submodel at the zoom, shown full-HD.
struct PannedView {
  std::unique_ptr<TProjekt> project = MakeDiagramModel(2000);
  std::unique_ptr<gui::DiagramView> view;
  explicit PannedView(int32_t zoom) {
    project->MigrateAllEntities();
    view = std::make_unique<gui::DiagramView>(*project, render::DiagramChoice{0, std::nullopt});
    ShowFullHd(*view);
    view->setZoom(zoom);
  }
};

// One step of panning: the view scrolled by 40 pixels each way (back and forth across the
// diagram) and the whole viewport repainted at once, as dragging it does for every mouse move.
void BM_PanRepaint(benchmark::State& state) {
  PannedView panned(static_cast<int32_t>(state.range(0)));
  QScrollBar* h = panned.view->horizontalScrollBar();
  QScrollBar* v = panned.view->verticalScrollBar();
  int step = 40;
  for (auto _ : state) {
    if (h->value() + step > h->maximum() || h->value() + step < 0) step = -step;
    h->setValue(h->value() + step);
    v->setValue((v->value() + 40) % std::max(1, v->maximum()));
    panned.view->viewport()->repaint();
  }
}
BENCHMARK(BM_PanRepaint)->Arg(100)->Arg(50)->Arg(25)->Unit(benchmark::kMillisecond);

// One step of the zoom, in or out across the usual steps, with the repaint that follows.
void BM_ZoomStep(benchmark::State& state) {
  PannedView panned(100);
  bool in = true;
  for (auto _ : state) {
    if (in)
      panned.view->zoomIn();
    else
      panned.view->zoomOut();
    if (panned.view->zoom() >= 400) in = false;
    if (panned.view->zoom() <= 25) in = true;
    panned.view->viewport()->repaint();
  }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

// Undo's cost on the large model: the state kept after a change (snapshot and compression), and a
// step back and forth (the kept state read into a fresh project). The counter gives the bytes
// one kept state takes, compressed.
void BM_KeepStateAfterChange(benchmark::State& state) {
  auto project = MakeLargeModelOn(80);
  gui::ModelHistory history(*project);
  state.counters["kept_MiB"] = static_cast<double>(history.KeptBytes()) / (1 << 20);
  for (auto _ : state) history.Changed(*project);
}
BENCHMARK(BM_KeepStateAfterChange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UndoStep(benchmark::State& state) {
  auto project = MakeLargeModelOn(80);
  gui::ModelHistory history(*project);
  history.Changed(*project);
  bool back = true;
  for (auto _ : state) {
    auto fresh = std::make_unique<TProjekt>();
    if (!(back ? history.Undo(*fresh) : history.Redo(*fresh))) state.SkipWithError("no step");
    back = !back;
    state.PauseTiming();
    fresh.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
}  // namespace dravelin::bench

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(dravelin::bench::kLargeModelFile);
  return 0;
}
