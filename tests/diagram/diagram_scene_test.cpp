// Diagrams built from the shipped example model: every submodel and every level of its data-flow
// diagram, checked by what matters to a reader of the picture.
#include "core/diagram/diagram_scene.h"

#include <gtest/gtest.h>

#include "core/diagram/connector.h"
#include "core/diagram/recording_canvas.h"
#include "core/files/projekt_files.h"
#include "core/project/projekt.h"

namespace dravelin::testing {
namespace {

DRect RectOf(const TGraph_Base& o) { return {o.X, o.Y, o.X + o.Width, o.Y + o.Height}; }

// The Contains test comes first because one matching coordinate is not enough: a point with x
// equal to left but far below the box lies on the side's extension, not on the border.
bool OnBorder(DPoint p, const DRect& r) {
  return r.Contains(p.x, p.y) &&
         (p.x == r.left || p.x == r.right || p.y == r.top || p.y == r.bottom);
}

struct ExampleDiagrams : ::testing::Test {
  // The model is loaded once and shared by all tests of the suite, so a test must only read it.
  // Canvas, context and scene are built anew for each test, in that order, since each is handed a
  // reference to the one before.
  static void SetUpTestSuite() {
    project = new TProjekt;
    LoadModel(*project, std::string(DRAVELIN_SOURCE_DATA_DIR) + "/examples/orders.dm2");
  }
  static void TearDownTestSuite() { delete project; }
  static TProjekt* project;

  RecordingCanvas canvas;
  tgraphcontext context{canvas};
  DiagramScene scene{context};

  // Every connector's ends lie on the border of the shapes it joins.
  void ExpectConnectorsTouchTheirShapes() {
    for (size_t i = 0; i < context.BackLayer.Count(); ++i) {
      auto* line = dynamic_cast<ConnectorShape*>(context.BackLayer.Get(i));
      // The back layer also holds objects that are not connectors; the cast passes over them.
      if (!line) continue;
      const auto& route = line->Route();
      // An end without a shape has no border to lie on, so From and To are checked separately. The
      // route runs from From to To: its first point belongs to From and its last to To.
      if (line->From) {
        EXPECT_TRUE(OnBorder(route.front(), RectOf(*line->From))) << line->ModelId;
      }
      if (line->To) {
        EXPECT_TRUE(OnBorder(route.back(), RectOf(*line->To))) << line->ModelId;
      }
    }
  }
};
TProjekt* ExampleDiagrams::project = nullptr;

TEST_F(ExampleDiagrams, EverySubmodelShowsItsEntitiesWithTheirTextInside) {
  ASSERT_GE(project->Submodels.Count(), 2);
  for (const TSubmodel& s : project->Submodels) {
    ASSERT_TRUE(scene.ShowSubmodel(*project, s.ID));
    size_t expected = 0;
    // Submodel 0 is expected to show every entity of the project. For the others only the
    // placement records of that submodel with the entity type count.
    if (s.ID == 0)
      expected = project->Entities.Count();
    else
      for (const Tsubmod_item& item : project->SubmodelItems)
        expected += item.IDSUBMODEL == s.ID && item.TYPEOBJ == kPlacedEntity;
    size_t shown = 0;
    for (const TEntita& e : project->Entities) {
      // Null means the entity is not on the diagram now. As one scene shows the submodels in turn,
      // a box left over from the previous one would push shown above expected.
      const EntityShape* box = scene.EntityShapeOf(e.ID);
      if (!box) continue;
      ++shown;
      const DRect r = RectOf(*box);
      EXPECT_GT(r.left, 0);
      EXPECT_LT(r.right, context.DiagramWidth);
      for (const auto& text : box->TextPlaces())
        EXPECT_TRUE(r.StrictlyContains(text.rect)) << e.NAME.str() << ": " << text.text;
    }
    EXPECT_EQ(shown, expected) << s.NAME.str();
    ExpectConnectorsTouchTheirShapes();
    context.Paint(true);  // paints without fault
  }
}

TEST_F(ExampleDiagrams, MainSubmodelShowsEveryRelationshipOnce) {
  scene.ShowSubmodel(*project, 0);
  size_t lines = 0;
  for (size_t i = 0; i < context.BackLayer.Count(); ++i)
    lines += context.BackLayer.Get(i)->Kind() == kKindRelationLine;
  EXPECT_EQ(lines, static_cast<size_t>(project->Relations.Count()));
}

TEST_F(ExampleDiagrams, EveryDataFlowLevelJoinsItsFlowsToTheirSymbols) {
  // Level 0 is not a process, so it is added by hand before the process IDs. The flows are summed
  // over all levels and compared once at the end, which expects each flow to be drawn on one level
  // only.
  std::vector<int32_t> levels{0};
  for (const TProces& p : project->Processes) levels.push_back(p.ID);
  size_t flows = 0;
  for (int32_t level : levels) {
    scene.ShowDataFlowLevel(*project, level);
    for (size_t i = 0; i < context.BackLayer.Count(); ++i)
      flows += context.BackLayer.Get(i)->Kind() == kKindFlowLine;
    ExpectConnectorsTouchTheirShapes();
  }
  EXPECT_EQ(flows, static_cast<size_t>(project->DataFlows.Count()));
}

TEST_F(ExampleDiagrams, MissingSubmodelLeavesAnEmptyDiagram) {
  // A filled diagram is shown first, so the empty layers afterwards prove that the failed call
  // removed the old objects.
  scene.ShowSubmodel(*project, 0);
  EXPECT_FALSE(scene.ShowSubmodel(*project, 9999));
  EXPECT_EQ(context.FrontLayer.Count() + context.BackLayer.Count(), 0u);
}

}  // namespace
}  // namespace dravelin::testing
