// The Qt surfaces on the large model: the whole extent of a 2,000-entity submodel painted into a
// 4,096-pixel-wide image, and the 10,000-entity model written as an SVG document. Each timing
// includes measuring every text again, as a picture of a changed model does.
#include <benchmark/benchmark.h>

#include <map>

#include "model_maker.h"
#include "render/diagram_picture.h"
#include "render/gui_session.h"

namespace dravelin::bench {
namespace {

struct Picture {
  std::unique_ptr<TProjekt> project;
  std::unique_ptr<render::DiagramPicture> picture;
  explicit Picture(int entities) : project(MakeDiagramModel(entities)) {
    render::EnsureGuiApplication();
    picture = std::make_unique<render::DiagramPicture>(*project, render::DiagramChoice{});
  }
};

render::DiagramPicture& PictureOf(int entities) {
  static std::map<int, std::unique_ptr<Picture>> made;
  auto& p = made[entities];
  if (!p) p = std::make_unique<Picture>(entities);
  return *p->picture;
}

// The zoom at which the whole extent is 4,096 pixels wide.
int32_t ZoomFor4096(render::DiagramPicture& picture) {
  return static_cast<int32_t>(4096LL * 100 / picture.Extent().Width());
}

// Repainting an image of the whole extent, as a window or an export that keeps its image does.
void BM_PaintWholeExtent(benchmark::State& state) {
  render::DiagramPicture& picture = PictureOf(static_cast<int>(state.range(0)));
  const int32_t zoom = ZoomFor4096(picture);
  QImage image;
  for (auto _ : state) picture.PaintImage(image, zoom);
  state.counters["zoom"] = zoom;
  state.counters["width"] = image.width();
  state.counters["height"] = image.height();
}
BENCHMARK(BM_PaintWholeExtent)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same with a new image each time: the memory of 24 million pixels is part of the cost.
void BM_NewImageOfWholeExtent(benchmark::State& state) {
  render::DiagramPicture& picture = PictureOf(static_cast<int>(state.range(0)));
  const int32_t zoom = ZoomFor4096(picture);
  for (auto _ : state) benchmark::DoNotOptimize(picture.Image(zoom));
}
BENCHMARK(BM_NewImageOfWholeExtent)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SvgOfWholeModel(benchmark::State& state) {
  render::DiagramPicture& picture = PictureOf(static_cast<int>(state.range(0)));
  qsizetype bytes = 0;
  for (auto _ : state) bytes = picture.Svg(100).size();
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_SvgOfWholeModel)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dravelin::bench

BENCHMARK_MAIN();
