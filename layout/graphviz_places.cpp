// PlaceBoxes on Graphviz's C libraries: the graph is built through the API (node names are box
// indexes, never text of the model), laid out, and the centres read back.
#include <graphviz/gvc.h>
#include <graphviz/gvplugin.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "layout/box_graph.h"

extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
extern gvplugin_library_t gvplugin_neato_layout_LTX_library;
}

namespace dravelin {

namespace {

constexpr double kUnitsPerInch = 100.0;  // a diagram unit is 1/100 inch on paper
constexpr double kPointsPerInch = 72.0;
constexpr unsigned kSeed = 1;  // of every random choice of a layout
// The automatic choice: dot takes seconds from about a thousand boxes on (minutes at 2,000) and
// spreads wide trees into one long row; it is tried up to this many boxes and kept when its
// picture is no more than this many times as wide as high (or as high as wide).
constexpr size_t kHierarchicalLimit = 300;
constexpr double kMostElongated = 3.0;

// The engines are linked in and handed over as built-ins; demand loading stays off, so Graphviz
// neither reads its plugin configuration file nor loads plugins from disk.
lt_symlist_t kBuiltins[] = {
    {"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
    {"gvplugin_neato_layout_LTX_library", &gvplugin_neato_layout_LTX_library},
    {nullptr, nullptr}};

// Graphviz reports through a process-wide hook: collected here while a layout runs.
std::string* error_sink = nullptr;

int CollectError(char* message) {
  if (error_sink && message) *error_sink += message;
  return 0;
}

// Installs the collector for its lifetime, keeping only errors (not warnings).
class ErrorCapture {
 public:
  explicit ErrorCapture(std::string& sink)
      : previous_hook_(agseterrf(CollectError)), previous_level_(agseterr(AGERR)) {
    error_sink = &sink;
  }
  ~ErrorCapture() {
    error_sink = nullptr;
    agseterrf(previous_hook_);
    agseterr(previous_level_);
  }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

 private:
  agusererrf previous_hook_;
  agerrlevel_t previous_level_;
};

struct ContextFree {
  void operator()(GVC_t* c) const { gvFreeContext(c); }
};
struct GraphClose {
  void operator()(Agraph_t* g) const { agclose(g); }
};

// Graphviz's API takes names and values as char*; it copies them.
char* Text(const char* s) {
  return const_cast<char*>(s);
}

std::string Inches(double units) {
  return std::to_string(units / kUnitsPerInch);
}

void SetGraphAttributes(Agraph_t* g, const char* engine, int32_t gap) {
  const std::string gap_points =
      std::to_string(static_cast<int>(gap * kPointsPerInch / kUnitsPerInch) + 1);
  agattr(g, AGRAPH, Text("splines"), Text(""));  // we route the lines ourselves
  agattr(g, AGRAPH, Text("pack"), Text(gap_points.c_str()));
  agattr(g, AGRAPH, Text("packmode"), Text("graph"));
  if (std::string(engine) == "dot") {
    agattr(g, AGRAPH, Text("rankdir"), Text("TB"));
    agattr(g, AGRAPH, Text("nodesep"), Text(Inches(gap).c_str()));
    agattr(g, AGRAPH, Text("ranksep"), Text(Inches(2 * gap).c_str()));
  } else {
    agattr(g, AGRAPH, Text("overlap"), Text("prism"));
    agattr(g, AGRAPH, Text("sep"), Text("+0"));
    agattr(g, AGRAPH, Text("start"), Text(std::to_string(kSeed).c_str()));
  }
}

// One run of one engine.
BoxPlaces RunEngine(const BoxGraph& graph, const char* engine_name, int32_t gap) {
  BoxPlaces out;
  ErrorCapture capture(out.error);
  std::unique_ptr<GVC_t, ContextFree> context(gvContextPlugins(kBuiltins, 0));
  if (!context) {
    out.error = "Graphviz could not start";
    return out;
  }
  std::unique_ptr<Agraph_t, GraphClose> g(agopen(Text("layout"), Agstrictdirected, nullptr));
  SetGraphAttributes(g.get(), engine_name, gap);
  agattr(g.get(), AGNODE, Text("shape"), Text("box"));
  agattr(g.get(), AGNODE, Text("fixedsize"), Text("true"));
  agattr(g.get(), AGNODE, Text("label"), Text(""));
  Agsym_t* width = agattr(g.get(), AGNODE, Text("width"), Text("1"));
  Agsym_t* height = agattr(g.get(), AGNODE, Text("height"), Text("1"));

  // each node is its box grown by the gap, so nodes that merely touch keep their boxes apart
  std::vector<Agnode_t*> nodes;
  nodes.reserve(graph.boxes.size());
  for (size_t i = 0; i < graph.boxes.size(); ++i) {
    Agnode_t* n = agnode(g.get(), Text(std::to_string(i).c_str()), 1);
    agxset(n, width, Text(Inches(graph.boxes[i].cx + gap).c_str()));
    agxset(n, height, Text(Inches(graph.boxes[i].cy + gap).c_str()));
    nodes.push_back(n);
  }
  for (const BoxGraph::Edge& e : graph.edges)
    if (e.from != e.to && e.from < nodes.size() && e.to < nodes.size())
      agedge(g.get(), nodes[e.from], nodes[e.to], nullptr, 1);

  // parts of the spring layout (coarsening, overlap removal) draw from the C library's generators
  // without seeding them: seeded here so the same graph gives the same places in any process
  std::srand(kSeed);
  srand48(kSeed);
  if (gvLayout(context.get(), g.get(), engine_name) != 0) {
    if (out.error.empty()) out.error = std::string("the ") + engine_name + " layout failed";
    return out;
  }
  const boxf bb = GD_bb(g.get());
  constexpr double scale = kUnitsPerInch / kPointsPerInch;
  out.top_left.reserve(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    const pointf c = ND_coord(nodes[i]);
    const double x = (c.x - bb.LL.x) * scale - graph.boxes[i].cx / 2.0;
    const double y = (bb.UR.y - c.y) * scale - graph.boxes[i].cy / 2.0;
    out.top_left.push_back({std::max(0, static_cast<int32_t>(std::lround(x))),
                            std::max(0, static_cast<int32_t>(std::lround(y)))});
  }
  gvFreeLayout(context.get(), g.get());
  out.ok = true;
  out.error.clear();
  return out;
}

bool Elongated(const BoxGraph& graph, const BoxPlaces& places) {
  double width = 1, height = 1;
  for (size_t i = 0; i < places.top_left.size(); ++i) {
    width = std::max(width, 1.0 * places.top_left[i].x + graph.boxes[i].cx);
    height = std::max(height, 1.0 * places.top_left[i].y + graph.boxes[i].cy);
  }
  return width > kMostElongated * height || height > kMostElongated * width;
}

}  // namespace

BoxPlaces PlaceBoxes(const BoxGraph& graph, LayoutEngine engine, int32_t gap) {
  if (graph.boxes.empty()) return BoxPlaces{true, {}, {}};
  if (engine == LayoutEngine::Spring) return RunEngine(graph, "sfdp", gap);
  if (engine == LayoutEngine::Hierarchical) return RunEngine(graph, "dot", gap);
  if (graph.boxes.size() <= kHierarchicalLimit) {
    BoxPlaces ranked = RunEngine(graph, "dot", gap);
    if (!ranked.ok || !Elongated(graph, ranked)) return ranked;
  }
  return RunEngine(graph, "sfdp", gap);
}

}  // namespace dravelin
