// The drawing context: units and zoom, grid and page size, painting order, page mapping, hit
// test, bounds, pages and snapping.
#include "core/diagram/graphcontext.h"

#include <gtest/gtest.h>

#include "diagram/diagram_fixture.h"

namespace dravelin::testing {
namespace {

// LayoutDirty is true from the start, which makes the first Paint call LayoutChanged even if
// nothing was edited.
TEST_F(DiagramTest, FreshContextHasTheDefaults) {
  EXPECT_EQ(context.ZoomX, 100);
  EXPECT_EQ(context.ZoomY, 100);
  EXPECT_EQ(context.GridStepX, 100);
  EXPECT_EQ(context.GridUnitsX, 394);
  EXPECT_EQ(context.GridUnitsY, 394);
  EXPECT_TRUE(context.ShowGrid);
  EXPECT_FALSE(context.SnapToGrid);
  EXPECT_EQ(context.StepsPerLineX, 1);
  EXPECT_EQ(context.PageColumn, 1);
  EXPECT_EQ(context.PageRow, 1);
  EXPECT_EQ(context.MapMode, kMapScreen);
  EXPECT_TRUE(context.LayoutDirty);
  // no printer: the fallback page
  EXPECT_EQ(context.PageWidth, 750);
  EXPECT_EQ(context.PageHeight, 1000);
}

// The expected values follow n × 100 / 25.4, rounded to the nearest whole: 10 gives 39.37 and so
// 39, 100 gives 393.7 and so 394.
TEST_F(DiagramTest, GridStepsConvertFromMillimetres) {
  EXPECT_EQ(tgraphcontext::GridUnits(10), 39);
  EXPECT_EQ(tgraphcontext::GridUnits(100), 394);
  EXPECT_EQ(tgraphcontext::GridUnits(5), 20);  // 19.69 rounds up
}

TEST_F(DiagramTest, PageSizeComesFromThePrinterWhenThereIsOne) {
  context.Printer = PrinterMetrics{4960, 7016, 600, 600};  // A4 at 600 dpi, canvas 96 dpi
  // The printer is assigned after construction, when the fallback page is already set, so the size
  // has to be computed again. 4960 × 96 / 600 is 793.6, rounded to 794; 7016 × 96 / 600 is
  // 1122.56, rounded to 1123.
  context.ComputePageSize();
  EXPECT_EQ(context.PageWidth, 794);
  EXPECT_EQ(context.PageHeight, 1123);
}

// To logical is device × 100 / zoom, to device is logical × zoom / 100. Sending halves to the even
// neighbour makes both signs behave alike: 5 at 200 % gives 2 and −5 gives −2, where rounding
// halves up would give 3 and −2.
TEST_F(DiagramTest, ZoomMappingRoundsHalvesToEven) {
  struct Case {
    int zoom;
    int32_t device, logical;  // ToLogical(device) == logical
  } cases[] = {
      {200, 5, 2},   // 2.5 → 2
      {200, 7, 4},   // 3.5 → 4
      {200, -5, -2},  // −2.5 → −2
      {200, -7, -4},
      {40, 1, 2},    // 2.5 → 2
      {40, 3, 8},    // 7.5 → 8
      {30, 1, 3},    // 3.33 → 3
      {100, 17, 17},
  };
  for (const Case& c : cases) {
    context.SetZoom(c.zoom);
    EXPECT_EQ(context.ToLogicalX(c.device), c.logical) << c.zoom << " " << c.device;
    EXPECT_EQ(context.ToLogicalY(c.device), c.logical) << c.zoom << " " << c.device;
  }
  context.SetZoom(50);
  EXPECT_EQ(context.ToDeviceX(5), 2);  // 2.5 → 2
  EXPECT_EQ(context.ToDeviceX(7), 4);  // 3.5 → 4
  EXPECT_EQ(context.ToLogicalPoint({3, 4}), (DPoint{6, 8}));
}

TEST_F(DiagramTest, ApplyMappingHandsTheExtentsToTheCanvas) {
  context.SetZoom(150);
  context.ApplyMapping();
  // Setting the mapping adds no entry to the recorder's list. A rectangle is drawn because each
  // recorded call carries the mapping in force, which is where the extents can be read.
  context.PageRectangle({10, 10, 50, 50});
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].mapping, (DMapping{kMapScreen, 100, 100, 150, 150}));
}

// --- painting ---

int CountPixels(const RecordingCanvas& canvas) {
  return static_cast<int>(canvas.CallsOf(DrawOp::SetPixel).size());
}

TEST_F(DiagramTest, GridDotsAppearOnlyAboveHalfZoom) {
  context.GridStepX = context.GridStepY = 10;  // 39 units
  context.VisibleRight = context.VisibleBottom = 200;
  context.SetZoom(50);
  context.Paint(true);
  EXPECT_EQ(CountPixels(canvas), 0);
  // The recorder keeps adding calls, so it is emptied before the second paint; otherwise the count
  // would cover both.
  canvas.Clear();
  context.SetZoom(51);
  context.Paint(true);
  // the visible 200 pixels are 392 units at 51 %: columns and rows 1 to 10
  EXPECT_EQ(CountPixels(canvas), 100);
  // The first dot sits one step in, not at 0. 392 / 39 leaves ten whole steps each way, hence 10 ×
  // 10 dots.
  EXPECT_EQ(canvas.CallsOf(DrawOp::SetPixel).front().rect.left, 39);
}

TEST_F(DiagramTest, PageLinesAndLabelsCoverTheDrawingArea) {
  context.DiagramWidth = 1600;
  context.DiagramHeight = 900;
  context.ShowGrid = false;
  context.Paint(true);
  std::vector<int32_t> vertical;
  const auto& calls = canvas.calls();
  // A line is recorded as a MoveTo followed by its LineTo, so the loop stops one short to keep
  // calls[i + 1] valid. Starting at the top but not at the left edge picks out the vertical lines.
  for (size_t i = 0; i + 1 < calls.size(); ++i)
    if (calls[i].op == DrawOp::MoveTo && calls[i].rect.top == 0 && calls[i].rect.left > 0) {
      vertical.push_back(calls[i].rect.left);
      EXPECT_EQ(calls[i].pen.style, PenStyle::Dot);
      EXPECT_EQ(calls[i + 1].rect.top, 900);
    }
  // A width of 1600 reaches into the third page of 750. The lines run on to that page's right edge
  // at 2250, and the labels go one column further, to 4 but not 5.
  EXPECT_EQ(vertical, (std::vector<int32_t>{750, 1500, 2250}));
  const auto first = canvas.TextCalls("[1,1]");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].rect.left, 5);
  EXPECT_EQ(first[0].rect.top, 5);
  EXPECT_EQ(canvas.TextCalls("[4,1]").size(), 1u);
  EXPECT_EQ(canvas.TextCalls("[5,1]").size(), 0u);
  // A label stands 5 units inside its page, so in the second column it starts at 750 + 5. Row 2 is
  // labelled although the drawing area is only 900 high and the page 1000.
  EXPECT_EQ(canvas.TextCalls("[2,2]").front().rect.left, 755);
}

TEST_F(DiagramTest, NoPageMarksWhenPagesAreHidden) {
  // With the grid off and no objects in the context, page marks are the only source left for text
  // and lines.
  context.PageVisible = false;
  context.ShowGrid = false;
  context.Paint(true);
  EXPECT_TRUE(canvas.CallsOf(DrawOp::TextOut).empty());
  EXPECT_TRUE(canvas.CallsOf(DrawOp::LineTo).empty());
}

// Paints its name as text, so the order of painting can be read from the canvas.
class NamedShape : public tgraph_shape_abs {
 public:
  NamedShape(tgraphcontext& c, std::string name, bool back)
      : tgraph_shape_abs(c), name_(std::move(name)), back_(back) {
    Place(10, 10, 20, 20);
  }
  // The answer depends on back_, so it is right only once the constructor has finished. A call
  // from the base constructor would not reach this override at all.
  Layer Register() const override { return back_ ? Layer::Back : Layer::Front; }
  void Paint() override {
    TGraph_Base::Paint();
    Context->PageTextOut(X, Y, name_);
  }
  uint8_t Kind() const override { return 1; }

 private:
  std::string name_;
  bool back_;
};

// Page labels are text too and start with a bracket, so they are dropped here. A shape whose name
// began with one would vanish from the result.
std::vector<std::string> TextsDrawn(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const DrawCall& c : canvas.CallsOf(DrawOp::TextOut))
    if (c.text[0] != '[') out.push_back(c.text);
  return out;
}

TEST_F(DiagramTest, PaintDrawsTheBackLayerFirstAndSkipsHiddenObjects) {
  context.Create<NamedShape>("front1", false);
  // The hidden shape is created between two visible ones and the layers are interleaved, so the
  // result shows that order holds within each layer and not across the order of creation.
  auto* hidden = context.Create<NamedShape>("hidden", false);
  context.Create<NamedShape>("back1", true);
  auto* front2 = context.Create<NamedShape>("front2", false);
  context.Create<NamedShape>("back2", true);
  hidden->Visible = false;
  context.Paint(false);
  EXPECT_EQ(TextsDrawn(canvas), (std::vector<std::string>{"back1", "back2", "front1", "front2"}));
  // the layout hook runs once, at the first paint after a change
  EXPECT_EQ(context.calls, (std::vector<std::string>{"LayoutChanged"}));
  EXPECT_FALSE(context.LayoutDirty);
  canvas.Clear();
  // The first object of the front layer is front1. Raising it puts it last, so it is now painted
  // after front2. These changes follow a paint that cleared LayoutDirty, and the next paint must
  // call LayoutChanged a second time.
  context.BringToFront(context.FrontLayer.Get(0));
  front2->MoveTo(40, 40);
  context.Paint(false);
  EXPECT_EQ(TextsDrawn(canvas), (std::vector<std::string>{"back1", "back2", "front2", "front1"}));
  EXPECT_EQ(context.calls.size(), 2u);
}

TEST_F(DiagramTest, PrintingBlanksTheMarginsOfThePage) {
  context.Printing = true;
  context.PageColumn = 2;
  context.PageRow = 1;
  context.Paint(false);
  const auto fills = canvas.CallsOf(DrawOp::FillRect);
  // One strip blanks the right margin and one the bottom, both 40 units wide beyond the 750 × 1000
  // page. The bottom strip starts at diagram x = 0, which the mapping of column 2 moves to 0 − 750
  // = −750.
  ASSERT_EQ(fills.size(), 2u);
  // page mapping moves the second column's page to the origin
  EXPECT_EQ(fills[0].rect, (DRect{750, 0, 790, 1000}));
  EXPECT_EQ(fills[1].rect, (DRect{-750, 1000, 790, 1040}));
  EXPECT_EQ(fills[0].brush.color, kWhite);
}

// In mode 5 a point first loses its page's offset, then is multiplied by ten with y turned over.
// On column 2, row 3, (760, 2010) becomes (10, 10) and then (100, −100).
TEST_F(DiagramTest, PageMappingScalesAndFlipsInTheFineModes) {
  context.MapMode = 5;
  EXPECT_EQ(context.PageMap(10, 20), (DPoint{100, -200}));
  context.PageColumn = 2;
  context.PageRow = 3;
  EXPECT_EQ(context.PageMap(760, 2010), (DPoint{100, -100}));
  // A size has no position, so the page offset is not taken off; only the factor and the flip
  // apply.
  EXPECT_EQ(context.PageScale(8, 8), (DSize{80, -80}));
  // far coordinates are raised to −32768
  EXPECT_EQ(context.PageMap(100000, 10).x, 992500);
  EXPECT_EQ(context.PageMap(10, 100000).y, -32768);
  context.MapMode = kMapScreen;
  context.PageColumn = context.PageRow = 1;
  EXPECT_EQ(context.PageMap(10, 20), (DPoint{10, 20}));
  EXPECT_EQ(context.PageMap(-40000, 0).x, -32768);
}

// The canvas measures in its own fine units, ten to one diagram unit, and PageTextWidth divides
// them back. ApplyMapping must run after the mode changes, or the canvas would still measure in
// the old units.
TEST_F(DiagramTest, TextMeasuredInTheFineModesIsInDiagramUnits) {
  canvas.SetFont(TFont{}, kBlack);
  const int32_t screen = context.PageTextWidth("abc");
  context.MapMode = 5;
  context.ApplyMapping();
  EXPECT_EQ(context.PageTextWidth("abc"), screen);
  EXPECT_EQ(canvas.TextExtent("abc").cx, screen * 10);
}

// --- objects ---

TEST_F(DiagramTest, MoveToKeepsObjectsInsideTheDrawingArea) {
  TestShape* s = Box({100, 100, 150, 130});
  s->MoveTo(-10, -10);
  EXPECT_EQ(s->X, 1);
  EXPECT_EQ(s->Y, 1);
  s->MoveTo(99999, 99999);
  // The limit applies to the far edge, so the largest X is the area's width less the shape's 50.
  // At the near side the smallest coordinate is 1, not 0. Each call reports one change even when
  // the position was cut back.
  EXPECT_EQ(s->X, context.DiagramWidth - 50);
  EXPECT_EQ(s->Y, context.DiagramHeight - 30);
  EXPECT_EQ(context.changed, 2);
}

TEST_F(DiagramTest, ResizeToHasAMinimumAndMarksTheSizeManual) {
  TestShape* s = Box({100, 100, 150, 130});
  // The minimum of 10 applies to each side by itself: 3 is raised while 200 passes unchanged.
  s->ResizeTo(3, 200);
  EXPECT_EQ(s->Width, 10);
  EXPECT_EQ(s->Height, 200);
  EXPECT_TRUE(s->ManualSize);
}

TEST_F(DiagramTest, GetRectNormalisesTheObject) {
  TestShape* s = Box({100, 10, 100, 30});
  // A negative width means the shape extends to the left of X. GetRect does more than return the
  // ordered rectangle: it writes the new X and Width back, 100 − 20 = 80 and 20.
  s->Width = -20;
  EXPECT_EQ(s->GetRect(), (DRect{80, 10, 100, 30}));
  EXPECT_EQ(s->X, 80);
  EXPECT_EQ(s->Width, 20);
}

TEST_F(DiagramTest, ResizeHandleIsTheSixBySixCornerBlock) {
  TestShape* s = Box({100, 100, 150, 130});
  // The scan goes five units past the block on every side, so a handle that was too large would
  // raise the count. The block covers x 145 to 150 and y 125 to 130, both ends included.
  int inside = 0;
  for (int32_t x = 140; x <= 155; ++x)
    for (int32_t y = 120; y <= 135; ++y) inside += s->OnResizeHandle(x, y);
  EXPECT_EQ(inside, 36);
  EXPECT_TRUE(s->OnResizeHandle(145, 125));
  EXPECT_FALSE(s->OnResizeHandle(144, 125));
  EXPECT_FALSE(s->OnResizeHandle(151, 130));
}

TEST_F(DiagramTest, CentreTruncatesHalves) {
  EXPECT_EQ(Box({10, 10, 15, 17})->Center(), (DPoint{12, 13}));
  TestShape* negative = Box({10, 10, 10, 10});
  // Center works on the raw width without normalising it, and integer division cuts toward zero
  // for negative numbers as well.
  negative->Width = -5;
  EXPECT_EQ(negative->Center(), (DPoint{8, 10}));  // 10 + (−5 / 2) = 10 − 2
}

TEST_F(DiagramTest, HitTestPrefersTheFrontLayerAndTheLastObject) {
  auto* back = context.Create<NamedShape>("line", true);
  back->Place(0, 0, 200, 200);
  TestShape* a = Box({50, 50, 150, 150});
  TestShape* b = Box({100, 100, 180, 180});
  EXPECT_EQ(context.HitTest(60, 60), a);
  EXPECT_EQ(context.HitTest(120, 120), b);
  EXPECT_EQ(context.HitTest(190, 190), back);
  EXPECT_EQ(context.HitTest(300, 300), nullptr);
  context.BringToFront(a);
  EXPECT_EQ(context.HitTest(120, 120), a);
  // a label outside the box answers as well
  b->label = {300, 300, 340, 310};
  // The label field was changed directly, which the context cannot notice. IndexChanged must be
  // called before the next hit test; MoveTo and ResizeTo need no such call.
  context.IndexChanged();
  EXPECT_EQ(context.HitTest(305, 305), b);
}

TEST_F(DiagramTest, HitTestFollowsMovedObjects) {
  TestShape* a = Box({50, 50, 150, 150});
  // A hit test before the move makes sure the later ones cannot be answered from places found
  // earlier.
  EXPECT_EQ(context.HitTest(60, 60), a);
  a->MoveTo(2000, 2000);
  EXPECT_EQ(context.HitTest(60, 60), nullptr);
  EXPECT_EQ(context.HitTest(2010, 2010), a);
  a->ResizeTo(600, 600);
  EXPECT_EQ(context.HitTest(2590, 2590), a);
}

class LineShape : public tgraph_relace_abs {
 public:
  LineShape(tgraphcontext& c, DRect r) : tgraph_relace_abs(c) {
    Place(r.left, r.top, r.Width(), r.Height());
  }
  uint8_t Kind() const override { return kKindRelationLine; }
};

TEST_F(DiagramTest, DiagramBoundsLeaveOutRelationshipLines) {
  EXPECT_EQ(context.DiagramBounds(), (DRect{}));
  // The line is created first and is by far the largest, yet adds nothing once a front object is
  // there to start the rectangle. The stamp, from 900, 900 to 1000, 950, does count although it is
  // in the back layer.
  context.Create<LineShape>(DRect{0, 0, 5000, 5000});
  auto* stamp = context.Create<NamedShape>("stamp", true);
  stamp->Place(900, 900, 100, 50);
  Box({100, 200, 300, 400});
  EXPECT_EQ(context.DiagramBounds(), (DRect{100, 200, 1000, 950}));
}

TEST_F(DiagramTest, DiagramBoundsWithOnlyALineStartFromIt) {
  // the first back-layer object starts the rectangle even when it is a line
  context.Create<LineShape>(DRect{10, 10, 20, 20});
  EXPECT_EQ(context.DiagramBounds(), (DRect{10, 10, 20, 20}));
}

TEST_F(DiagramTest, PageOfAPoint) {
  // The row is in the high byte and the column in the low byte, both counted from 1: 800 / 750 + 1
  // = 2 and 1200 / 1000 + 1 = 2.
  const uint16_t page = context.PageOf({800, 1200});
  EXPECT_EQ(page >> 8, 2);
  EXPECT_EQ(page & 0xFF, 2);
  EXPECT_EQ(context.PageOf({0, 0}), 0x0101);
  // the column wraps at 256
  EXPECT_EQ(context.PageOf({750 * 255, 0}) & 0xFF, 0);
}

TEST_F(DiagramTest, SnapRoundsToTheNearestStepWithHalvesDown) {
  context.GridStepX = context.GridStepY = 10;
  // A new step takes effect in snapping through the recomputed grid units, here 39. Half of that,
  // cut to 19, is the largest remainder still rounded down: 58 is 39 + 19 and stays at 39, 59 goes
  // up to 78.
  context.ComputePageSize();
  EXPECT_EQ(context.SnapPoint(19, 20), (DPoint{19, 20}));  // snapping off
  context.SnapToGrid = true;
  EXPECT_EQ(context.SnapPoint(19, 20), (DPoint{0, 39}));
  EXPECT_EQ(context.SnapPoint(58, 59), (DPoint{39, 78}));
  // two steps per line: the unit is 19, a remainder of exactly 9 (half, truncated) rounds down
  context.StepsPerLineX = 2;
  // The unit is 39 / 2 = 19 and its half 9. 28 leaves 9 and falls to 19; 29 leaves 10 and rises to
  // 38.
  EXPECT_EQ(context.SnapPoint(28, 0).x, 19);
  EXPECT_EQ(context.SnapPoint(29, 0).x, 38);
  // the remainder keeps the sign of x
  EXPECT_EQ(context.SnapPoint(-5, 0).x, 0);
}

TEST_F(DiagramTest, ClearAllFreesEveryObjectAndTheSelection) {
  TestShape* a = Box({50, 50, 150, 150});
  context.Selection.Select(a);
  context.Focus = a;
  // The objects are freed here, so the pointer a must not be followed afterwards. Selection, focus
  // and hit test each hold references of their own and all have to let go.
  context.ClearAll();
  EXPECT_EQ(context.FrontLayer.Count(), 0u);
  EXPECT_FALSE(context.HasSelection());
  EXPECT_EQ(context.Focus, nullptr);
  EXPECT_EQ(context.HitTest(60, 60), nullptr);
}

TEST_F(DiagramTest, PaintAreaDrawsOnlyWhatMeetsTheArea) {
  context.PageVisible = false;
  context.ShowGrid = false;
  std::vector<NamedShape*> shapes;
  for (int i = 0; i < 20; ++i) {
    // Even shapes go to the back layer, so s2 and s4 are painted before s3. s4 spans 1200 to 1300
    // and meets the area only in part; s1 ends at 400 and s5 starts at 1500. The clip set first
    // keeps s4's overhang off the picture.
    auto* s = context.Create<NamedShape>("s" + std::to_string(i), i % 2 == 0);
    s->Place(i * 300, 100, 100, 100);
  }
  context.PaintArea({550, 0, 1250, 500});
  EXPECT_EQ(TextsDrawn(canvas), (std::vector<std::string>{"s2", "s4", "s3"}));
  EXPECT_EQ(canvas.calls().front().op, DrawOp::SetClip);
}

}  // namespace
}  // namespace dravelin::testing
