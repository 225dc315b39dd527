// Redraw regions, their flushing into the window, the selection list and alignment.
#include <gtest/gtest.h>

#include "core/platform/dialogs.h"
#include "diagram/diagram_fixture.h"

namespace dravelin::testing {
namespace {

// The reference form of dynamic_cast throws std::bad_cast when entry i is the other kind of
// region, so a wrong kind fails the test at once.
const TUpdaterect& RectAt(const tgraphcontext& c, size_t i) {
  return dynamic_cast<const TUpdaterect&>(c.UpdateList.Get(i));
}
const TUpdatergn& RegionAt(const tgraphcontext& c, size_t i) {
  return dynamic_cast<const TUpdatergn&>(c.UpdateList.Get(i));
}
DRect Edges(const TUpdaterect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// Each result is the ordered rectangle grown by 1 on every side. A zero extent is first widened by
// 5 each way: x from 10 to 10 becomes 5 to 15, then 4 to 16.
TEST_F(DiagramTest, RectRegionsAreNormalisedWidenedAndGrown) {
  struct Case {
    DRect in, out;
  } cases[] = {
      {{10, 20, 30, 40}, {9, 19, 31, 41}},
      {{30, 40, 10, 20}, {9, 19, 31, 41}},   // corners swapped
      {{10, 20, 10, 40}, {4, 19, 16, 41}},   // zero width: 5 each side
      {{10, 20, 30, 20}, {9, 14, 31, 26}},   // zero height
  };
  for (const Case& c : cases) {
    // Emptying the list keeps this case's region at index 0.
    context.UpdateList.Clear();
    context.AddRectRegion(c.in);
    EXPECT_EQ(Edges(RectAt(context, 0)), c.out);
  }
}

// The right edge 155 is 150 plus the shadow offset of 4 plus the growth of 1. The left edge moves
// only by the growth, to 99, because the shadow falls to the right and downwards.
TEST_F(DiagramTest, InvalidateCoversTheShadow) {
  Box({100, 100, 150, 130})->Invalidate();
  EXPECT_EQ(Edges(RectAt(context, 0)), (DRect{99, 99, 155, 135}));
}

TEST_F(DiagramTest, InvalidateOnceInvalidatesOnlyTheFirstTime) {
  TestShape* s = Box({100, 100, 150, 130});
  s->InvalidateOnce();
  s->InvalidateOnce();
  EXPECT_EQ(context.UpdateList.Count(), 1u);
}

TEST_F(DiagramTest, LineRegionsAreThinBandsAroundTheSegment) {
  using P = std::array<DPoint, 5>;
  struct Case {
    DPoint a, b;
    // A closed outline, so the fifth point repeats the first. Steep lines are widened by 5 to each
    // side in x, flat ones by 5 up and down in y. The flat line from (10, 30) to (100, 20) thus
    // starts at x 9 with y 25 and 35.
    P band;
  } cases[] = {
      // vertical: the horizontal band, no division by zero
      {{50, 10}, {50, 90}, P{{{45, 9}, {55, 9}, {55, 91}, {45, 91}, {45, 9}}}},
      // flat, given right to left: ordered by x first
      {{100, 20}, {10, 30}, P{{{9, 25}, {101, 15}, {101, 25}, {9, 35}, {9, 25}}}},
      // slope exactly 1 counts as steep
      {{0, 0}, {10, 10}, P{{{-5, -1}, {5, -1}, {15, 11}, {5, 11}, {-5, -1}}}},
      // slope −1 is still flat; below −1 steep
      {{0, 10}, {10, 0}, P{{{-1, 5}, {11, -5}, {11, 5}, {-1, 15}, {-1, 5}}}},
      {{0, 11}, {10, 0}, P{{{-5, 10}, {5, 10}, {15, 1}, {5, 1}, {-5, 10}}}},
  };
  for (const Case& c : cases) {
    context.UpdateList.Clear();
    context.AddLineRegion(c.a, c.b);
    EXPECT_EQ(RegionAt(context, 0).Points, c.band);
  }
}

TEST_F(DiagramTest, FlushInvalidatesTheWindowInDevicePixelsAndEmptiesTheList) {
  // Regions are kept in diagram units and scaled only by the flush. At 200 % the grown rectangle
  // 9, 19, 31, 41 becomes 18, 38, 62, 82, and the band's first corner (45, 9) becomes (90, 18).
  context.SetZoom(200);
  context.AddRectRegion({10, 20, 30, 40});
  context.AddLineRegion({50, 10}, {50, 90});
  context.FlushUpdates();
  EXPECT_EQ(context.UpdateList.Count(), 0u);
  const auto rects = canvas.CallsOf(DrawOp::InvalidateRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].rect, (DRect{18, 38, 62, 82}));
  const auto regions = canvas.CallsOf(DrawOp::InvalidateRegion);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].points[0], (DPoint{90, 18}));
}

TEST_F(DiagramTest, RegionThatCannotBeReleasedReportsAndGoesOn) {
  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  canvas.FailRegionRelease(true);
  // Two regions are queued so that the second message proves the flush went on after the first
  // failure.
  context.AddLineRegion({0, 0}, {0, 10});
  context.AddLineRegion({0, 0}, {10, 0});
  context.FlushUpdates();
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"Internal error 003", "Internal error 003"}));
  EXPECT_EQ(context.UpdateList.Count(), 0u);
}

// --- selection ---

TEST_F(DiagramTest, SelectionQuestions) {
  TestShape* a = Box({10, 10, 50, 50});
  TestShape* b = Box({100, 10, 150, 50});
  EXPECT_FALSE(context.HasSelection());
  context.Selection.Select(a);
  EXPECT_TRUE(context.HasSelection());
  EXPECT_EQ(context.SelectionCount(), 0u);  // a plain click leaves the list empty
  EXPECT_TRUE(context.IsSelected(a));
  // Adding to an empty list first takes in the current object, so the list holds a before b, and a
  // stays current.
  context.Selection.Add(b);
  EXPECT_EQ(context.Selection.Items(), (std::vector<TGraph_Base*>{a, b}));
  EXPECT_TRUE(context.IsMultiSelection());
  EXPECT_EQ(context.Selection.CurrentOrLast(), a);
  // Adding an object that is already listed changes nothing; the count stays at 2.
  context.Selection.Add(b);
  EXPECT_EQ(context.SelectionCount(), 2u);
  // With Active off, IsSelected answers false even for an object that is still in the list.
  context.Selection.Active = false;
  EXPECT_FALSE(context.IsSelected(a));
}

TEST_F(DiagramTest, ClearSelectionRedrawsWithoutMarks) {
  TestShape* a = Box({10, 10, 50, 50});
  context.Selection.Select(a);
  // Starts as true so that the test also fails when ClearSelection never paints the probe.
  bool marked_while_redrawn = true;
  context.OnGraphMouseMove = nullptr;
  // the redraw happens with Active false: IsSelected answers false during it
  struct Probe : TestShape {
    using TestShape::TestShape;
    // Has no initial value, so it must be set before the first Paint, which writes through it.
    bool* seen;
    void Paint() override { *seen = Context->IsSelected(this); }
  };
  auto* probe = context.Create<Probe>(1, DRect{60, 60, 70, 70});
  probe->seen = &marked_while_redrawn;
  context.Selection.Add(probe);
  context.Selection.ClearSelection();
  EXPECT_FALSE(marked_while_redrawn);
  EXPECT_FALSE(context.HasSelection());
  EXPECT_TRUE(context.Selection.Active);
}

TEST_F(DiagramTest, BoundingRectOfTheSelection) {
  // With nothing selected the result is the zero rectangle.
  EXPECT_EQ(context.Selection.BoundingRect(), (DRect{}));
  TestShape* a = Box({100, 100, 150, 150});
  TestShape* b = Box({300, 50, 320, 120});
  context.Selection.Add(a);
  context.Selection.Add(b);
  // no Current: the rectangle is not stretched to the origin
  EXPECT_EQ(context.Selection.BoundingRect(), (DRect{100, 50, 320, 150}));
}

TEST_F(DiagramTest, SelectionMovesTheListOrElseCurrent) {
  TestShape* a = Box({100, 100, 150, 150});
  TestShape* b = Box({300, 100, 350, 150});
  context.Selection.Select(a);
  // The list is still empty here, so the move falls back to the current object.
  context.Selection.MoveBy(10, 5);
  EXPECT_EQ(a->X, 110);
  context.Selection.Add(b);
  // Now a is both current and listed, yet it moves once: from 110 to 120, not to 130.
  context.Selection.MoveBy(10, 5);
  EXPECT_EQ(a->X, 120);
  EXPECT_EQ(b->X, 310);
  EXPECT_EQ(b->Y, 105);
}

// Each alignment works on the positions left by the one before. After AlignLeft the boxes end at x
// 150 and 120, so AlignRight puts b, 20 wide, at 150 - 20 = 130. AlignBottom likewise puts a, 50
// high, at 120 - 50 = 70.
TEST_F(DiagramTest, AlignmentMovesTheListedObjects) {
  TestShape* a = Box({100, 100, 150, 150});
  TestShape* b = Box({300, 40, 320, 120});
  context.Selection.Add(a);
  context.Selection.Add(b);
  context.AlignLeft();
  EXPECT_EQ(b->X, 100);
  context.AlignRight();
  EXPECT_EQ(a->X, 100);
  EXPECT_EQ(b->X, 130);  // right edges at 150
  context.AlignTop();
  EXPECT_EQ(a->Y, 40);
  context.AlignBottom();
  EXPECT_EQ(a->Y, 70);  // bottoms at 120
  EXPECT_EQ(b->Y, 40);
  // Two for each of the four alignments, although each of them leaves one object where it was.
  EXPECT_EQ(context.changed, 8);
}

TEST_F(DiagramTest, AlignmentWithoutAListMovesNothing) {
  TestShape* a = Box({100, 100, 150, 150});
  context.AlignLeft();
  // Unlike MoveBy, alignment has no fallback to the current object.
  context.Selection.Select(a);  // only Current
  context.AlignLeft();
  context.AlignBottom();
  EXPECT_EQ(a->X, 100);
  EXPECT_EQ(a->Y, 100);
  EXPECT_EQ(context.changed, 0);
}

TEST_F(DiagramTest, SnapSelectionWritesPositionsWithoutNotifying) {
  context.GridStepX = context.GridStepY = 10;
  context.ComputePageSize();
  context.SnapToGrid = true;
  TestShape* a = Box({20, 58, 60, 90});
  context.Selection.Add(a);
  context.SnapSelection();
  EXPECT_EQ(a->X, 39);
  EXPECT_EQ(a->Y, 39);
  EXPECT_EQ(context.changed, 0);
  // The point (45, 45) lies above the old box, whose top was 58, so this hit shows that hit
  // testing already uses the snapped position.
  EXPECT_EQ(context.HitTest(45, 45), a);
}

TEST_F(DiagramTest, ResetSelectionSizeClearsManualSizes) {
  TestShape* a = Box({20, 20, 60, 90});
  TestShape* b = Box({200, 20, 260, 90});
  a->ResizeTo(100, 100);
  b->ResizeTo(100, 100);
  // Select followed by Add puts both objects in the list, so the reset reaches both.
  context.Selection.Select(a);
  context.Selection.Add(b);
  context.ResetSelectionSize();
  EXPECT_FALSE(a->ManualSize);
  EXPECT_FALSE(b->ManualSize);
}

}  // namespace
}  // namespace dravelin::testing
