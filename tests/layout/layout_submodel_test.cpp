// The automatic layout checked through the diagram it produces: the shipped example model in
// every submodel, and a generated model of a few hundred entities with each engine.
#include "layout/layout_submodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>

#include "bench/model_maker.h"
#include "core/diagram/diagram_scene.h"
#include "core/diagram/freetext_shape.h"
#include "core/diagram/inherit_symbol.h"
#include "core/diagram/recording_canvas.h"
#include "core/diagram/stamp_shape.h"
#include "core/files/projekt_files.h"
#include "core/project/projekt.h"
#include "core/project/submodel_ops.h"
#include "support/temp_dir.h"

namespace dravelin::testing {
namespace {

// Submodel whose layout moves the positions kept on the entities themselves, as the selection test
// expects; a layout of another submodel may move just its own SubmodelItems.
constexpr int32_t kMain = 0;

// What the diagram of a submodel shows after the layout, measured by the engine.
struct Drawn {
  // Keyed by entity identifier, so drawings made before and after a layout can be compared entity
  // by entity.
  std::map<int32_t, DRect> entities;
  std::vector<DRect> boxes;  // entities and inheritance symbols
  std::vector<DRect> aside;  // stamps and free texts
};

// Builds a fresh scene from the project on each call and reads back the rectangles of its shapes,
// so a second call after a layout sees the new positions. If the scene can't show the submodel,
// the result is empty. The rectangles are taken after PrepareRepaint, and the project itself is
// passed as const.
Drawn Draw(const TProjekt& project, int32_t submodel) {
  RecordingCanvas canvas;
  tgraphcontext context(canvas);
  DiagramScene scene(context);
  Drawn out;
  if (!scene.ShowSubmodel(project, submodel)) return out;
  context.PrepareRepaint();
  for (tlistbase* layer : {&context.FrontLayer, &context.BackLayer})
    for (size_t i = 0; i < layer->Count(); ++i) {
      TGraph_Base* shape = layer->Get(i);
      const DRect r = shape->GetRect();
      // The pointer comparison matters, not just the number: identifiers are counted separately in
      // each list, so a stamp and an entity may both be 3. The shape counts as an entity if it is
      // the very one the scene holds for that identifier.
      if (scene.EntityShapeOf(shape->ModelId) == shape) {
        out.entities[shape->ModelId] = r;
        out.boxes.push_back(r);
      } else if (dynamic_cast<tgraph_inherit_abs*>(shape)) {
        // Inheritance symbols have to keep clear of other boxes, but they stay out of the entities
        // map, whose size is compared with LayoutResult::entities.
        out.boxes.push_back(r);
      } else if (dynamic_cast<StampShape*>(shape) || dynamic_cast<FreeTextShape*>(shape)) {
        // A shape that matches none of the three tests is left out of the result, so it may cross
        // boxes without failing a test.
        out.aside.push_back(r);
      }
    }
  return out;
}

std::string Show(const DRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// No two boxes share a point, no stamp or free text meets a box or another one, and everything
// lies at non-negative coordinates below the limit.
void ExpectTidy(const Drawn& d, int32_t limit) {
  // Boxes and asides go into one list, so a single pair loop covers box against box, box against
  // aside and aside against aside.
  std::vector<DRect> all = d.boxes;
  all.insert(all.end(), d.aside.begin(), d.aside.end());
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_GE(all[i].left, 0) << Show(all[i]);
    EXPECT_GE(all[i].top, 0) << Show(all[i]);
    // An edge lying exactly on the limit still passes.
    EXPECT_LE(all[i].right, limit) << Show(all[i]);
    EXPECT_LE(all[i].bottom, limit) << Show(all[i]);
    // Starting at i + 1 compares each pair once and keeps a box from being compared with itself.
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(all[i].Intersects(all[j])) << Show(all[i]) << " meets " << Show(all[j]);
  }
}

// Distance between the centres. Both edges are summed first and halved once: for a from 0 to 10
// and b from 20 to 40, dx is (0 + 10 - 20 - 40) / 2.0 = -25, the gap between the centres 5 and 30.
// Dividing by 2.0 keeps half units.
double Distance(const DRect& a, const DRect& b) {
  const double dx = (a.left + a.right - b.left - b.right) / 2.0;
  const double dy = (a.top + a.bottom - b.top - b.bottom) / 2.0;
  return std::sqrt(dx * dx + dy * dy);
}

// Mean centre distance of the entities a relationship joins, over that of all pairs of entities.
double RelatedToAverageDistance(const TProjekt& project, const Drawn& d) {
  // A result below 1 means that related entities lie closer together than entities in general.
  // Being a ratio, it doesn't depend on how large the whole diagram is.
  double related = 0;
  int related_count = 0;
  std::set<std::pair<int32_t, int32_t>> pairs;
  for (const TRelace& r : project.Relations) {
    auto a = d.entities.find(r.IDENTFROM), b = d.entities.find(r.IDENTTO);
    // Relationships with an end that isn't drawn have no distance to measure. One from an entity
    // to itself would add a distance of 0 and make the layout look better than it is.
    if (a == d.entities.end() || b == d.entities.end() || a == b) continue;
    related += Distance(a->second, b->second);
    ++related_count;
  }
  double all = 0;
  int all_count = 0;
  for (auto a = d.entities.begin(); a != d.entities.end(); ++a)
    for (auto b = std::next(a); b != d.entities.end(); ++b) {
      all += Distance(a->second, b->second);
      ++all_count;
    }
  // Needs at least one counted relationship and two entities. Without them a mean is 0 / 0, which
  // is NaN, and the EXPECT_LT of the callers then fails.
  return (related / related_count) / (all / all_count);
}

// Every position the diagrams read, by where it is kept.
std::map<std::string, TPoint> Positions(const TProjekt& p) {
  // The kind in front of the number keeps entity 3 and stamp 3 apart. Two of these maps can be
  // compared whole, or key by key to find out what moved.
  std::map<std::string, TPoint> out;
  for (const TEntita& e : p.Entities) out["entity " + std::to_string(e.ID)] = e.POS;
  for (const TInherit& n : p.Inherits) out["inheritance " + std::to_string(n.ID)] = n.POS;
  for (const TRazitko_item& s : p.Stamps) out["stamp " + std::to_string(s.ID)] = s.POS;
  for (const TFreetext& t : p.FreeTexts) out["text " + std::to_string(t.ID)] = t.POS;
  for (const Tsubmod_item& i : p.SubmodelItems)
    out["submodel " + std::to_string(i.IDSUBMODEL) + " placement " + std::to_string(i.ID)] = i.POS;
  return out;
}

// Reads the file again on every call, so a test can change its copy without affecting another.
std::unique_ptr<TProjekt> LoadExample() {
  auto p = std::make_unique<TProjekt>();
  LoadModel(*p, std::string(DRAVELIN_SOURCE_DATA_DIR) + "/examples/orders.dm2");
  return p;
}

// Lays out the whole submodel, since only_entities keeps its default; the selection test sets that
// option itself and calls LayoutSubmodel directly.
LayoutResult LayOut(TProjekt& p, int32_t submodel, LayoutEngine engine = LayoutEngine::Automatic) {
  RecordingCanvas measure;
  LayoutOptions options;
  options.engine = engine;
  return LayoutSubmodel(p, submodel, measure, options);
}

TEST(ExampleLayout, EverySubmodelGetsSeparateBoxesWithStampsAndTextsAside) {
  const auto original = LoadExample();
  // Makes sure that the loop below covers other submodels besides the main one.
  ASSERT_GE(original->Submodels.Count(), 3);
  for (const TSubmodel& s : original->Submodels) {
    SCOPED_TRACE(s.NAME.str());
    // A new copy for each submodel, so no layout starts from positions changed by the one before.
    const auto p = LoadExample();
    const Drawn before = Draw(*p, s.ID);
    const LayoutResult result = LayOut(*p, s.ID);
    ASSERT_TRUE(result.ok) << result.error;
    // The layout has to report as many entities as the diagram showed beforehand; the checks after
    // it make sure that none appears or disappears.
    EXPECT_EQ(result.entities, before.entities.size());
    EXPECT_TRUE(p->Modified);
    const Drawn after = Draw(*p, s.ID);
    EXPECT_EQ(after.entities.size(), before.entities.size());
    EXPECT_EQ(after.aside.size(), before.aside.size());
    ExpectTidy(after, 20000);
    if (s.ID == kMain) {
      // Below 0.8, related entities lie on average more than a fifth nearer to each other than
      // entities in general.
      EXPECT_LT(RelatedToAverageDistance(*p, after), 0.8);
    }
  }
}

TEST(ExampleLayout, OtherSubmodelMovesOnlyItsOwnPlacements) {
  const auto p = LoadExample();
  const TSubmodel* sales = nullptr;
  for (const TSubmodel& s : p->Submodels)
    if (s.NAME.str() == "Sales") sales = &s;
  ASSERT_NE(sales, nullptr);
  const std::map<std::string, TPoint> before = Positions(*p);
  ASSERT_TRUE(LayOut(*p, sales->ID).ok);
  const std::map<std::string, TPoint> after = Positions(*p);
  // The blank at the end is needed: without it the prefix for submodel 1 would also match the keys
  // of submodel 12.
  const std::string own = "submodel " + std::to_string(sales->ID) + " ";
  int moved = 0;
  for (const auto& [where, pos] : before) {
    // rfind with position 0 tests the start of the key alone, so this asks whether the key begins
    // with the prefix.
    if (where.rfind(own, 0) == 0)
      moved += !(after.at(where) == pos);
    else
      EXPECT_EQ(after.at(where), pos) << where;
  }
  // Without this, a layout that did nothing at all would pass.
  EXPECT_GT(moved, 0);
}

TEST(ExampleLayout, SameModelSamePlacesAndTheyAreSavedAndLoaded) {
  const auto first = LoadExample();
  // Loaded separately rather than copied, so equal results can't come from state shared by the two
  // projects.
  const auto second = LoadExample();
  ASSERT_TRUE(LayOut(*first, kMain).ok);
  ASSERT_TRUE(LayOut(*second, kMain).ok);
  EXPECT_EQ(Positions(*first), Positions(*second));
  TempDir dir;
  for (const char* name : {"laid-out.dm2", "laid-out.dmx"}) {
    const std::string file = dir.File(name);
    first->Save(file);
    // A new project for each format, so positions left from the first file can't hide a loss in
    // the second.
    TProjekt reloaded;
    LoadModel(reloaded, file);
    EXPECT_EQ(Positions(reloaded), Positions(*first)) << name;
  }
}

// Laying out a selection moves only its boxes, apart from each other, from the corner of the
// area they took; every other position stays.
TEST(ExampleLayout, SelectionMovesOnlyItsBoxesFromTheirCorner) {
  const auto p = LoadExample();
  const Drawn before = Draw(*p, kMain);
  std::vector<int32_t> chosen;
  for (const TEntita& e : p->Entities)
    if (chosen.size() < 4) chosen.push_back(e.ID);
  ASSERT_EQ(chosen.size(), 4u);
  // Starts at the largest value so that the first box replaces it. The least left and the least
  // top are taken separately, so the corner need not belong to a box: boxes at (10,50) and (40,20)
  // give (10,20).
  DPoint corner{INT32_MAX, INT32_MAX};
  for (int32_t id : chosen)
    corner = {std::min(corner.x, before.entities.at(id).left),
              std::min(corner.y, before.entities.at(id).top)};
  const std::map<std::string, TPoint> positions = Positions(*p);

  RecordingCanvas measure;
  LayoutOptions options;
  options.only_entities = chosen;
  const LayoutResult result = LayoutSubmodel(*p, kMain, measure, options);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.entities, chosen.size());
  EXPECT_EQ(result.others, 0u);

  const Drawn after = Draw(*p, kMain);
  DPoint new_corner{INT32_MAX, INT32_MAX};
  for (size_t i = 0; i < chosen.size(); ++i) {
    const DRect& a = after.entities.at(chosen[i]);
    new_corner = {std::min(new_corner.x, a.left), std::min(new_corner.y, a.top)};
    // Compares the chosen boxes with one another; an overlap with a box outside the selection
    // isn't tested here.
    for (size_t j = i + 1; j < chosen.size(); ++j)
      EXPECT_FALSE(a.Intersects(after.entities.at(chosen[j])));
  }
  EXPECT_EQ(new_corner.x, corner.x);
  EXPECT_EQ(new_corner.y, corner.y);
  std::set<std::string> moved;
  for (int32_t id : chosen) moved.insert("entity " + std::to_string(id));
  for (const auto& [where, pos] : Positions(*p)) {
    // Chosen entities are skipped rather than required to move, since a box may well end up where
    // it was.
    if (!moved.count(where)) {
      EXPECT_EQ(pos, positions.at(where)) << where;
    }
  }
}

TEST(ExampleLayout, UnknownSubmodelChangesNothing) {
  const auto p = LoadExample();
  const std::map<std::string, TPoint> before = Positions(*p);
  const LayoutResult result = LayOut(*p, 9999);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("9999"), std::string::npos) << result.error;
  EXPECT_EQ(Positions(*p), before);
  // Also relies on loading to leave Modified unset.
  EXPECT_FALSE(p->Modified);
}

// A generated model of 300 entities: identifying chains, one deep tree and loose relationships.
class GeneratedLayout : public ::testing::TestWithParam<LayoutEngine> {};

TEST_P(GeneratedLayout, BoxesApartRelatedTablesCloseAndRepeatable) {
  bench::ModelShape shape;
  shape.entities = 300;
  shape.relationships = 360;
  shape.big_tree_fanout = 4;
  // Builds the model anew for each run. Both builds have to give the same model, or the comparison
  // at the end would fail even with a repeatable engine.
  auto made = [&] {
    auto p = std::make_unique<TProjekt>();
    bench::MakeLargeModel(*p, shape);
    // The layout and the drawing below both ask for kMain, and a layout of an unknown submodel
    // fails.
    EnsureMainSubmodel(*p);
    return p;
  };
  const auto p = made();
  const LayoutResult result = LayOut(*p, kMain, GetParam());
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.entities, 300u);
  const Drawn d = Draw(*p, kMain);
  ExpectTidy(d, 1000000);
  EXPECT_LT(RelatedToAverageDistance(*p, d), 0.5);
  const auto again = made();
  ASSERT_TRUE(LayOut(*again, kMain, GetParam()).ok);
  EXPECT_EQ(Positions(*again), Positions(*p));
}

INSTANTIATE_TEST_SUITE_P(Engines, GeneratedLayout,
                         ::testing::Values(LayoutEngine::Hierarchical, LayoutEngine::Spring),
                         [](const auto& info) {
                           // The text becomes the end of the test's name, so it must be unique and
                           // made of letters and digits. An engine added to Values needs a name of
                           // its own here, or it would also be called Spring.
                           return info.param == LayoutEngine::Hierarchical ? "Hierarchical"
                                                                           : "Spring";
                         });

}  // namespace
}  // namespace dravelin::testing
