// The pointer state machine driven by scripted events: selection by click, Shift-click and
// rubber band; moving, resizing and label moving through the outline; connections; placing.
#include <gtest/gtest.h>

#include "diagram/diagram_fixture.h"

namespace dravelin::testing {
namespace {

// This is the held-button flag inside the key state, separate from the MouseButton argument. It is
// set on press and move and absent on release.
constexpr uint8_t kLeft = kLeftButton;

struct PointerTest : DiagramTest {
  // The same numbers go to press and release, which is right only at 100 % zoom, where diagram
  // units and pixels agree.
  void Click(int32_t x, int32_t y, uint8_t keys = 0) {
    context.MouseDown(context, MouseButton::Left, keys | kLeft, x, y);
    context.MouseUp(MouseButton::Left, keys, x, y);
  }
  // Button down at the start, moves through the points, release at the last.
  void Drag(DPoint from, std::initializer_list<DPoint> path, uint8_t keys = 0) {
    context.MouseDown(context, MouseButton::Left, keys | kLeft, from.x, from.y);
    DPoint last = from;
    for (DPoint p : path) {
      context.MouseMove(keys | kLeft, p.x, p.y);
      last = p;
    }
    // MouseDown and MouseMove take diagram units but MouseUp takes window pixels, so the last
    // point is converted. With an empty path the release falls on the starting point.
    context.MouseUp(MouseButton::Left, keys, context.ToDeviceX(last.x), context.ToDeviceY(last.y));
  }
};

TEST_F(PointerTest, ClickOnEmptySpaceClearsTheSelectionOnlyWithThePointerTool) {
  TestShape* a = Box({10, 10, 50, 50});
  Click(20, 20);
  EXPECT_EQ(context.Selection.Current, a);
  EXPECT_EQ(context.Focus, a);
  // With another tool active a click on empty space leaves the selection alone; only the pointer
  // tool clears it, and the focus with it.
  context.Tool = 2;
  Click(300, 300);
  EXPECT_EQ(context.Selection.Current, a);
  context.Tool = kToolPointer;
  Click(300, 300);
  EXPECT_FALSE(context.HasSelection());
  EXPECT_EQ(context.Focus, nullptr);
}

TEST_F(PointerTest, ShiftClickBuildsAList) {
  TestShape* a = Box({10, 10, 50, 50});
  TestShape* b = Box({100, 10, 150, 50});
  Click(20, 20);
  // The Shift-click puts the earlier object into the list along with the new one, so the list
  // starts with two entries. Current stays on the first.
  Click(120, 20, kShift);
  EXPECT_EQ(context.Selection.Items(), (std::vector<TGraph_Base*>{a, b}));
  EXPECT_EQ(context.Selection.Current, a);
}

TEST_F(PointerTest, PlainClickInsideAMultipleSelectionKeepsItAndMovesCurrent) {
  TestShape* a = Box({10, 10, 50, 50});
  TestShape* b = Box({100, 10, 150, 50});
  Click(20, 20);
  Click(120, 20, kShift);
  // Keeping the list on a plain press is what lets a group be dragged by any of its members;
  // dropping it here would leave only the pressed object to move.
  Click(120, 20);
  EXPECT_EQ(context.SelectionCount(), 2u);
  EXPECT_EQ(context.Selection.Current, b);
  EXPECT_TRUE(context.IsSelected(a));
}

TEST_F(PointerTest, ShiftClickOnALineReplacesTheSelection) {
  Box({10, 10, 50, 50});
  TestShape* line = Box({100, 10, 150, 50}, kKindRelationLine);
  Click(20, 20);
  // A line is held in Current alone and is never listed, so the list is empty although something
  // is selected.
  Click(120, 20, kShift);
  EXPECT_EQ(context.SelectionCount(), 0u);
  EXPECT_EQ(context.Selection.Current, line);
  // and a Shift-click from a line does not start a list either
  Box({200, 10, 250, 50});
  Click(220, 20, kShift);
  EXPECT_EQ(context.SelectionCount(), 0u);
}

TEST_F(PointerTest, ClickBringsTheObjectToFront) {
  TestShape* a = Box({10, 10, 100, 100});
  TestShape* b = Box({50, 50, 150, 150});
  // The point (20, 20) belongs only to a, which lies under b. Afterwards (60, 60), which both
  // cover, must answer with a.
  Click(20, 20);
  EXPECT_EQ(context.FrontLayer.Last(), a);
  EXPECT_EQ(context.HitTest(60, 60), a);
  (void)b;
}

TEST_F(PointerTest, DraggingAnObjectMovesItByThePointersTravel) {
  TestShape* a = Box({100, 100, 150, 150});
  // Only the distance from press to release counts: 150 − 110 = 40 and 140 − 110 = 30. The stop in
  // between leaves no trace in the result.
  Drag({110, 110}, {{130, 115}, {150, 140}});
  EXPECT_EQ(a->X, 140);
  EXPECT_EQ(a->Y, 130);
  EXPECT_EQ(context.DragState, kDragIdle);
  EXPECT_FALSE(context.ButtonDown);
  // the outline was drawn and wiped with the inverting pen, and the places repainted
  EXPECT_FALSE(canvas.CallsOf(DrawOp::Polyline).empty());
  // Drawing the same outline twice in this mode restores the pixels beneath it, so an outline
  // drawn in another mode could not be wiped by repeating it.
  for (const DrawCall& c : canvas.CallsOf(DrawOp::Polyline)) EXPECT_EQ(c.pen.mode, PenMode::NotXor);
  EXPECT_FALSE(canvas.CallsOf(DrawOp::InvalidateRect).empty());
  EXPECT_EQ(context.UpdateList.Count(), 0u);
}

TEST_F(PointerTest, DraggingAMultipleSelectionMovesEveryListedObject) {
  TestShape* a = Box({100, 100, 150, 150});
  TestShape* b = Box({300, 100, 350, 150});
  Click(110, 110);
  Click(310, 110, kShift);
  // The press falls on an object already listed, so the list survives and both shapes move by the
  // same 10 and 20.
  Drag({110, 110}, {{120, 130}});
  EXPECT_EQ(a->X, 110);
  EXPECT_EQ(a->Y, 120);
  EXPECT_EQ(b->X, 310);
  EXPECT_EQ(b->Y, 120);
}

TEST_F(PointerTest, DraggedObjectsSnapToTheGrid) {
  context.GridStepX = context.GridStepY = 10;
  context.ComputePageSize();
  context.SnapToGrid = true;
  TestShape* a = Box({78, 78, 100, 100});
  // The new position is snapped, not the distance: 78 + 45 = 123 and 78 + 10 = 88 are the values
  // rounded to multiples of 39.
  Drag({80, 80}, {{125, 90}});
  EXPECT_EQ(a->X, 117);  // 123 snaps to 117
  EXPECT_EQ(a->Y, 78);   // 88 snaps to 78
}

TEST_F(PointerTest, ResizeFromTheHandle) {
  TestShape* a = Box({100, 100, 150, 150});
  // The new size is the pointer's distance from the top-left corner, 200 − 100 and 220 − 100.
  // Adding the travel to the old size would give 101 and 121, as the press is one unit inside the
  // corner.
  Drag({149, 149}, {{160, 170}, {200, 220}});
  EXPECT_EQ(a->Width, 100);
  EXPECT_EQ(a->Height, 120);
  EXPECT_TRUE(a->ManualSize);
  EXPECT_EQ(a->X, 100);
}

TEST_F(PointerTest, ResizingWithTwoObjectsListedChangesNothing) {
  TestShape* a = Box({100, 100, 150, 150});
  Box({300, 100, 350, 150});
  Click(110, 110);
  Click(310, 110, kShift);
  // The press is on the handle of a listed object. The drag must not fall back to moving either,
  // which is why X is checked along with the size.
  Drag({149, 149}, {{200, 220}});
  EXPECT_EQ(a->Width, 50);
  EXPECT_EQ(a->Height, 50);
  EXPECT_EQ(a->X, 100);
  EXPECT_FALSE(a->ManualSize);
}

TEST_F(PointerTest, LabelMoveDropsTheLabelOfAConnector) {
  TestShape* line = Box({100, 100, 300, 102}, kKindRelationLine);
  line->label = {180, 80, 220, 95};
  context.IndexChanged();
  // The press is 5 units right of and below the label's corner, and that offset is kept: 235 − 5 =
  // 230 and 125 − 5 = 120.
  Drag({185, 85}, {{200, 100}, {235, 125}});
  EXPECT_EQ(line->label_dropped, (DPoint{230, 120}));
  EXPECT_EQ(line->X, 100);  // the line itself did not move
}

TEST_F(PointerTest, LabelOfAnotherKindIsNotDropped) {
  TestShape* box = Box({100, 100, 300, 150}, 1);
  box->label = {180, 160, 220, 175};
  context.IndexChanged();
  // The press hits the label below the box. The label keeps its initial (−1, −1) marker, so
  // SetLabelPos was not called, and label mode must be off again for the next drag.
  Drag({185, 165}, {{235, 205}});
  EXPECT_EQ(box->label_dropped, (DPoint{-1, -1}));
  EXPECT_EQ(box->X, 100);
  EXPECT_FALSE(context.DragOutline.LabelMode);
}

TEST_F(PointerTest, RubberBandSelectsWhatLiesStrictlyInside) {
  TestShape* inside = Box({100, 100, 150, 150});
  TestShape* touching = Box({200, 100, 250, 150});
  Box({400, 400, 450, 450});
  // The band ends at x = 250, exactly on the right edge of the second box, so that box is left
  // out. A band fills only the list; Current stays null even with a single hit.
  Drag({90, 90}, {{150, 150}, {250, 160}});
  EXPECT_EQ(context.Selection.Items(), (std::vector<TGraph_Base*>{inside}));
  EXPECT_EQ(context.Selection.Current, nullptr);
  EXPECT_FALSE(context.IsSelected(touching));
  EXPECT_EQ(context.Selection.BoundingRect(), (DRect{100, 100, 150, 150}));
}

TEST_F(PointerTest, RubberBandDraggedUpAndLeftStillSelects) {
  TestShape* inside = Box({100, 100, 150, 150});
  // The release point is above and left of the press, so the band's corners must be put in order
  // before anything can lie inside it.
  Drag({200, 200}, {{120, 120}, {50, 50}});
  EXPECT_EQ(context.Selection.Items(), (std::vector<TGraph_Base*>{inside}));
}

TEST_F(PointerTest, ConnectionToAnotherShapeCallsTheHost) {
  TestShape* a = Box({100, 100, 150, 150});
  TestShape* b = Box({300, 100, 350, 150});
  context.Tool = 15;
  Drag({120, 120}, {{200, 130}, {320, 130}});
  // Only the first host call is checked, because a release may be followed by LayoutChanged, as
  // the next test shows.
  EXPECT_EQ(context.calls.front(), "Connect");
  EXPECT_EQ(context.connected_from, a);
  EXPECT_EQ(context.connected_to, b);
  EXPECT_EQ(context.DragState, kDragIdle);
  // the rubber line followed the pointer with the inverting pen
  EXPECT_EQ(context.RubberLine.X + context.RubberLine.Width, 320);
}

TEST_F(PointerTest, ConnectionReleasedOverItsSourceOrNothingStillRepaints) {
  Box({100, 100, 150, 150});
  context.Tool = 15;
  // Creating a shape leaves the layout marked dirty, so the flag is cleared to show that the
  // release itself brings about the LayoutChanged call. Neither release may call Connect.
  context.LayoutDirty = false;
  Drag({120, 120}, {{130, 130}});
  EXPECT_EQ(context.calls, (std::vector<std::string>{"LayoutChanged"}));
  Drag({120, 120}, {{500, 500}});
  EXPECT_EQ(context.calls, (std::vector<std::string>{"LayoutChanged", "LayoutChanged"}));
  EXPECT_EQ(context.DragState, kDragIdle);
}

TEST_F(PointerTest, EntityConnectorsStartOnlyOnEntitiesAndInheritanceSymbols) {
  Box({100, 100, 150, 150});  // a plain shape, not an entity
  context.Tool = 3;
  // The check is made right after the press: with this tool a shape of an unsuitable kind must not
  // even begin a drag.
  context.MouseDown(context, MouseButton::Left, kLeft, 120, 120);
  EXPECT_EQ(context.DragState, kDragIdle);
}

TEST_F(PointerTest, MouseUpTakesWindowPixelsForTheConnectionTarget) {
  Box({100, 100, 150, 150});
  TestShape* b = Box({300, 100, 350, 150});
  context.SetZoom(50);
  context.Tool = 16;
  context.MouseDown(context, MouseButton::Left, kLeft, 120, 120);
  // At 50 % the pixels (160, 60) stand for (320, 120), inside b. Taken as diagram units they would
  // miss both boxes.
  context.MouseUp(MouseButton::Left, 0, 160, 60);  // pixels of (320, 120)
  EXPECT_EQ(context.connected_to, b);
}

TEST_F(PointerTest, ConnectHandleHandsTheDragToTheHost) {
  TestShape* a = Box({100, 100, 150, 150});
  a->connect_handle = true;
  // The host's BeginConnect sets the drag state, so the rest of the drag runs as a connection. It
  // ends over its own source, and ConnectSource still names that shape after the release.
  Drag({120, 120}, {{130, 130}});
  EXPECT_EQ(context.calls.front(), "BeginConnect");
  EXPECT_EQ(context.ConnectSource, a);
}

TEST_F(PointerTest, CtrlDragOfAKindZeroObjectGoesToTheHost) {
  TestShape* a = Box({100, 100, 150, 150}, kKindCtrlDrag);
  context.MouseDown(context, MouseButton::Left, kLeft | kCtrl, 120, 120);
  // The host is asked on the first move, not on the press. This host only records the call and
  // leaves DragState alone.
  context.MouseMove(kLeft | kCtrl, 130, 130);
  EXPECT_EQ(context.calls, (std::vector<std::string>{"CtrlDrag"}));
  EXPECT_EQ(context.CtrlDragObject, a);
  // the host did not start a drag, so the move goes on as a plain move
  EXPECT_EQ(context.DragState, kDragOutline);
}

TEST_F(PointerTest, PlacingEndsOnReleaseAndShiftDropsTheTool) {
  // The state is set directly, standing in for a placement in progress. It must be set again for
  // the second release because the first one ends it.
  context.DragState = kDragPlacing;
  context.MouseUp(MouseButton::Left, 0, 40, 50);
  EXPECT_EQ(context.DragState, kDragIdle);
  context.DragState = kDragPlacing;
  context.MouseUp(MouseButton::Left, kShift, 60, 70);
  EXPECT_EQ(context.calls, (std::vector<std::string>{"PlaceAt 40,50 keep", "PlaceAt 60,70 drop"}));
}

TEST_F(PointerTest, MoveWithoutButtonsRepairsALostRelease) {
  Box({100, 100, 150, 150});
  context.MouseDown(context, MouseButton::Left, kLeft, 120, 120);
  EXPECT_TRUE(context.ButtonDown);
  // A move whose key state has no button, while ButtonDown is still set, means the release went
  // elsewhere; the drag is ended.
  context.MouseMove(0, 200, 200);
  EXPECT_FALSE(context.ButtonDown);
  EXPECT_EQ(context.DragState, kDragIdle);
}

TEST_F(PointerTest, HoverReportsTheObjectUnderThePointer) {
  TestShape* a = Box({100, 100, 150, 150});
  std::vector<std::pair<TGraph_Base*, DPoint>> seen;
  // At 200 % the handler's last two arguments differ from the event's diagram units: 120 arrives
  // as 240 pixels. MouseLeave reports once more, with zeros.
  context.SetZoom(200);
  context.OnGraphMouseMove = [&](tgraphcontext&, TGraph_Base* o, int32_t, int32_t, int32_t dx,
                                 int32_t dy) { seen.push_back({o, {dx, dy}}); };
  context.MouseMove(0, 120, 120);
  context.MouseMove(0, 10, 10);
  context.MouseLeave();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, a);
  EXPECT_EQ(seen[0].second, (DPoint{240, 240}));
  EXPECT_EQ(seen[1].first, nullptr);
  EXPECT_EQ(seen[2].second, (DPoint{0, 0}));
  // while a button is held the handler hears of the move without an object, and the drag goes on
  context.MouseDown(context, MouseButton::Left, kLeft, 120, 120);
  context.MouseMove(kLeft, 130, 130);
  EXPECT_EQ(seen.back().first, nullptr);
  EXPECT_EQ(context.DragState, kDragOutline);
}

}  // namespace
}  // namespace dravelin::testing
