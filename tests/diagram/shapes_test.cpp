// The concrete shapes: entity boxes by display level, relationship routes and their crow's-foot
// ends, labels, inheritance, stamps, free texts and data-flow symbols.
#include <gtest/gtest.h>

#include "core/diagram/dfd_shapes.h"
#include "core/diagram/entity_shape.h"
#include "core/diagram/flow_shape.h"
#include "core/diagram/freetext_shape.h"
#include "core/diagram/line_ends.h"
#include "core/diagram/relation_shape.h"
#include "core/diagram/route.h"
#include "core/diagram/stamp_shape.h"
#include "diagram/diagram_fixture.h"

namespace dravelin::testing {
namespace {

// The attributes are listed out of key order on purpose, so that tests can see the box sort them.
// The first flag adds NOT NULL to the type, and the second, third and fourth mark the PK, FK and
// AK.
EntityContent Customer() {
  EntityContent c;
  c.name = "Customer";
  c.table_name = "CUSTOMERS";
  c.attributes = {
      {"name", "NAME", "VARCHAR(60)", true, false, false, true, false},
      {"id", "CUSTOMER_ID", "INTEGER", true, true, false, false, false},
      {"region", "REGION_ID", "INTEGER", false, false, true, false, false},
  };
  return c;
}

// Keeps the order in which the box lays its texts out, which makes order part of each comparison.
std::vector<std::string> Texts(const EntityShape& e) {
  std::vector<std::string> out;
  for (const auto& p : e.TextPlaces()) out.push_back(p.text);
  return out;
}

struct ShapeTest : DiagramTest {
  ShapeOptions options;
  // The box gets its size here, in Recalc, so a test must set the options before it calls this.
  EntityShape* Entity(EntityContent content, int32_t x = 100, int32_t y = 100) {
    auto* e = context.Create<EntityShape>(options, std::move(content));
    // Placed with no size, since Recalc works out width and height from the text.
    e->Place(x, y, 0, 0);
    e->Recalc();
    return e;
  }
};

TEST_F(ShapeTest, EntityShowsKeysFirstThenTheOtherAttributes) {
  EntityShape* e = Entity(Customer());
  EXPECT_EQ(Texts(*e), (std::vector<std::string>{"Customer", "PK", "id", "AK", "name", "FK",
                                                 "region"}));
}

// The physical level swaps the entity and attribute names for table and column names. Types follow
// their attribute as a text of their own, with NOT NULL where the attribute is mandatory.
TEST_F(ShapeTest, DisplayLevelsChooseWhatTheBoxShows) {
  struct Case {
    uint8_t level;
    bool types;
    std::vector<std::string> texts;
  } cases[] = {
      {kShowEntityNames, false, {"Customer"}},
      {kShowPrimaryKeys, false, {"Customer", "PK", "id"}},
      {kShowPhysical, false, {"CUSTOMERS", "PK", "CUSTOMER_ID", "AK", "NAME", "FK", "REGION_ID"}},
      {kShowAttributes, true,
       {"Customer", "PK", "id", "INTEGER NOT NULL", "AK", "name", "VARCHAR(60) NOT NULL", "FK",
        "region", "INTEGER"}},
  };
  for (const Case& c : cases) {
    options.display_level = c.level;
    options.data_types = c.types;
    // The level is a uint8_t, which a stream would print as a character, hence the cast.
    EXPECT_EQ(Texts(*Entity(Customer())), c.texts) << int(c.level);
  }
}

TEST_F(ShapeTest, EntityGrowsWithItsTextAndKeepsEveryTextInside) {
  options.data_types = true;
  EntityContent content = Customer();
  EntityShape* small = Entity(content);
  // Only one attribute of the copy grows, so any extra width must come from this text.
  content.attributes[2].name = "a_very_long_attribute_name_that_needs_room";
  EntityShape* wide = Entity(content, 400, 100);
  EXPECT_GT(wide->Width, small->Width);
  for (EntityShape* e : {small, wide}) {
    const DRect box{e->X, e->Y, e->X + e->Width, e->Y + e->Height};
    for (const auto& p : e->TextPlaces()) {
      // The strict test also rejects text that touches the frame.
      EXPECT_TRUE(box.StrictlyContains(p.rect)) << p.text;
      EXPECT_EQ(p.rect.Width(), canvas.TextExtent(p.text).cx) << p.text;
    }
  }
}

// Text is measured again at each zoom, and the rounding of scaled fonts must not leak into the
// size, which is in diagram units.
TEST_F(ShapeTest, EntitySizeIsTheSameAtEveryZoom) {
  EntityShape* e = Entity(Customer());
  const DSize at100{e->Width, e->Height};
  for (int zoom : {25, 75, 300}) {
    context.SetZoom(zoom);
    e->Recalc();
    EXPECT_EQ((DSize{e->Width, e->Height}), at100) << zoom;
  }
}

TEST_F(ShapeTest, AlignedTypesStartInOneColumn) {
  options.data_types = true;
  options.align_columns = true;
  std::vector<int32_t> type_x;
  for (const auto& p : Entity(Customer())->TextPlaces())
    if (p.text.find("NOT NULL") != std::string::npos || p.text == "INTEGER")
      type_x.push_back(p.rect.left);
  // Stops the test before the indexing below if a type is missing. Two types are found by NOT NULL
  // and the nullable one by its exact text.
  ASSERT_EQ(type_x.size(), 3u);
  EXPECT_EQ(type_x[0], type_x[1]);
  EXPECT_EQ(type_x[1], type_x[2]);
}

TEST_F(ShapeTest, ManualSizeCutsTheTextAtTheFrame) {
  EntityShape* e = Entity(Customer());
  // A manual size survives Recalc, which would otherwise fit the box to its text again. Every text
  // then has to be drawn with a clip rectangle, here the frame from 100 to 130 both ways, and none
  // by the unclipped call.
  e->ResizeTo(30, 30);
  e->Recalc();
  EXPECT_EQ(e->Width, 30);
  e->Draw();
  EXPECT_TRUE(canvas.CallsOf(DrawOp::TextOut).empty());
  for (const DrawCall& c : canvas.CallsOf(DrawOp::TextRect))
    EXPECT_EQ(c.rect, (DRect{100, 100, 130, 130}));
}

TEST_F(ShapeTest, DependentEntitiesHaveRoundedCornersAndShadowsFollowTheContext) {
  EntityContent content = Customer();
  content.dependent = true;
  content.color = 0x00FFFF;
  EntityShape* e = Entity(content);
  e->Draw();
  auto rounds = canvas.CallsOf(DrawOp::RoundRect);
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].brush.color, 0x00FFFFu);
  EXPECT_TRUE(canvas.CallsOf(DrawOp::Rectangle).empty());
  // Drops the first drawing's calls so that the counts below cover only the drawing with the
  // shadow.
  canvas.Clear();
  context.SetShadow(true);
  e->Draw();
  rounds = canvas.CallsOf(DrawOp::RoundRect);
  ASSERT_EQ(rounds.size(), 2u);  // the shadow first, offset by 4
  EXPECT_EQ(rounds[0].rect.left, e->X + 4);
  EXPECT_EQ(rounds[0].rect.bottom, e->Y + e->Height + 4);
}

// A page is 750 units wide, so x 800 lies 50 units into column 2 and prints at 500 tenths. Printer
// y runs upwards, which turns the top edge at 100 into -1000.
TEST_F(ShapeTest, PrintedPagesShowShapesThroughThePageMapping) {
  EntityShape* e = Entity(Customer(), 800, 100);  // on the second page of the first row
  const DSize on_screen{e->Width, e->Height};
  context.Printing = true;
  context.MapMode = 5;
  context.PageColumn = 2;
  RecordingCanvas printer;
  context.PaintTo(printer, false);
  // text measured on the printer in tenths comes back in diagram units: the same box
  EXPECT_EQ((DSize{e->Width, e->Height}), on_screen);
  const auto boxes = printer.CallsOf(DrawOp::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rect,
            (DRect{500, -1000, (800 + e->Width - 750) * 10, -(100 + e->Height) * 10}));
  // The name starts 4 units inside the frame, so its left edge is (804 - 750) * 10 = 540.
  EXPECT_EQ(printer.TextCalls("Customer").front().rect.left, (800 + 4 - 750) * 10);
}

TEST_F(ShapeTest, SelectionMarksOnlyOnScreen) {
  EntityShape* e = Entity(Customer());
  context.Selection.Select(e);
  e->Draw();
  // A selected box has four marks, one filled rectangle each; while Printing is set the same
  // drawing leaves them out.
  EXPECT_EQ(canvas.CallsOf(DrawOp::FillRect).size(), 4u);
  canvas.Clear();
  context.Printing = true;
  e->Draw();
  EXPECT_EQ(canvas.CallsOf(DrawOp::FillRect).size(), 0u);
}

// --- routes ---

bool SegmentCrossesInterior(DPoint a, DPoint b, const DRect& r) {
  // orthogonal segments only
  if (a.x == b.x)
    return a.x > r.left && a.x < r.right && std::max(a.y, b.y) > r.top && std::min(a.y, b.y) < r.bottom;
  // The strict comparisons let a segment run along an edge or end on it without counting as a
  // crossing. A segment from x 300 to 200 only touches a box whose right edge is 200.
  return a.y > r.top && a.y < r.bottom && std::max(a.x, b.x) > r.left && std::min(a.x, b.x) < r.right;
}

// Contains is needed as well, because a point far above the box can share its left x without lying
// on the border.
bool OnBorder(DPoint p, const DRect& r) {
  return r.Contains(p.x, p.y) &&
         (p.x == r.left || p.x == r.right || p.y == r.top || p.y == r.bottom);
}

TEST(Route, OrthogonalRoutesRunFromBorderToBorderAroundTheBoxes) {
  const DRect a{100, 100, 200, 160};
  const DRect others[] = {
      {120, 300, 220, 360},  // below, sharing a span: one vertical run
      {400, 120, 500, 200},  // beside: one horizontal run
      {400, 400, 480, 450},  // diagonal, wider apart in x
      {230, 400, 300, 450},  // diagonal, wider apart in y
      {-300, -200, -200, -150},
  };
  for (const DRect& b : others) {
    // Every lane is tried, since shifting a line sideways must not push its ends off the border or
    // its segments through a box.
    for (int lane = 0; lane < 3; ++lane) {
      const auto route = RouteBetween(a, b, lane, true);
      // An assertion rather than an expectation, because front and back need a route with points
      // in it.
      ASSERT_GE(route.size(), 2u);
      EXPECT_TRUE(OnBorder(route.front(), a)) << b.left << " lane " << lane;
      EXPECT_TRUE(OnBorder(route.back(), b)) << b.left << " lane " << lane;
      for (size_t i = 1; i < route.size(); ++i) {
        // Orthogonal means that neighbouring points share an x or a y, which
        // SegmentCrossesInterior relies on too.
        EXPECT_TRUE(route[i - 1].x == route[i].x || route[i - 1].y == route[i].y);
        EXPECT_FALSE(SegmentCrossesInterior(route[i - 1], route[i], a)) << b.left;
        EXPECT_FALSE(SegmentCrossesInterior(route[i - 1], route[i], b)) << b.left;
      }
    }
  }
}

TEST(Route, LanesSeparateParallelLines) {
  const DRect a{100, 100, 200, 160}, b{100, 300, 200, 360};
  EXPECT_NE(RouteBetween(a, b, 0, true)[0].x, RouteBetween(a, b, 1, true)[0].x);
  EXPECT_NE(RouteBetween(a, b, 1, true)[0].x, RouteBetween(a, b, 2, true)[0].x);
  // direct lines too, in either direction
  EXPECT_NE(RouteBetween(a, b, 0, false)[0].x, RouteBetween(a, b, 1, false)[0].x);
  // The second route runs from b to a, so its point on a is the last one, index 1. Lane 1 must
  // stay apart from lane 0 even when the two lines run in opposite directions.
  EXPECT_NE(RouteBetween(a, b, 0, false)[0].x, RouteBetween(b, a, 1, false)[1].x);
}

// The centres are (50, 50) and (350, 350), so the line runs along the diagonal and meets each box
// exactly at its facing corner.
TEST(Route, DirectLinesStopAtTheBorders) {
  const auto route = RouteBetween({0, 0, 100, 100}, {300, 300, 400, 400}, 0, false);
  ASSERT_EQ(route.size(), 2u);
  EXPECT_EQ(route[0], (DPoint{100, 100}));
  EXPECT_EQ(route[1], (DPoint{300, 300}));
}

TEST(Route, DirectLineEndsLieOnTheBordersOfOddSizedBoxes) {
  // Width 81 and height 57 put the centre at (140.5, 128.5), so the line's ends need rounding and
  // must still land on a border.
  const DRect a{100, 100, 181, 157};
  for (const DRect& b : {DRect{300, 130, 377, 171}, DRect{90, 400, 141, 463},
                         DRect{-200, -150, -133, -97}, DRect{150, -300, 187, -233}}) {
    for (int lane : {0, 1, 2}) {
      const auto route = RouteBetween(a, b, lane, false);
      EXPECT_TRUE(OnBorder(route.front(), a)) << b.left << " lane " << lane;
      EXPECT_TRUE(OnBorder(route.back(), b)) << b.left << " lane " << lane;
    }
  }
}

TEST(Route, SelfLoopLeavesTheRightSideAndEntersTheTop) {
  const DRect box{100, 100, 190, 160};
  const auto loop = SelfLoop(box, 0);
  EXPECT_EQ(loop.front().x, box.right);
  EXPECT_EQ(loop.back().y, box.top);
  // The first and last points belong on the border and are left out. Writing i + 1 < size() avoids
  // subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < loop.size(); ++i) EXPECT_FALSE(box.Contains(loop[i].x, loop[i].y));
}

// --- relationship lines ---

struct RelationTest : ShapeTest {
  EntityShape* parent = nullptr;
  EntityShape* child = nullptr;
  // Sets parent and child for the test to use, with the child straight below the parent. With same
  // set, both ends are one entity and the line becomes a loop.
  RelationShape* Relation(RelationEnds ends, bool same = false) {
    parent = Entity(Customer(), 100, 100);
    child = same ? parent : Entity(Customer(), 100, 400);
    auto* r = context.Create<RelationShape>(options, parent, child, ends);
    // The label is set before Recalc so that its measured rectangle is ready for the tests.
    r->Label = "places";
    r->Recalc();
    return r;
  }
};

TEST_F(RelationTest, LineStyleFollowsTheKind) {
  EXPECT_EQ(RelationShape::LineStyle(0), PenStyle::Solid);
  EXPECT_EQ(RelationShape::LineStyle(1), PenStyle::Dash);
  EXPECT_EQ(RelationShape::LineStyle(2), PenStyle::Dot);
  RelationShape* r = Relation({1, false, false});
  r->Draw();
  const auto lines = canvas.CallsOf(DrawOp::Polyline);
  ASSERT_FALSE(lines.empty());
  // The first polyline is the route itself and carries the style of the kind. The later ones are
  // the symbols at the ends, which stay solid so that they remain readable.
  EXPECT_EQ(lines[0].pen.style, PenStyle::Dash);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].pen.style, PenStyle::Solid);
}

TEST_F(RelationTest, EndsTouchTheirBoxesAndTheFootIsAtTheChild) {
  RelationShape* r = Relation({0, false, false});
  const auto& route = r->Route();
  EXPECT_EQ(route.front().y, parent->Y + parent->Height);
  EXPECT_EQ(route.back().y, child->Y);
  r->Draw();
  // the crow's foot: toes on the child's border 6 units either side of the end
  const auto polylines = canvas.CallsOf(DrawOp::Polyline);
  // The route runs from parent to child, so its last point is where the foot belongs. The foot's
  // tip lies kFootLength above the child, back along the line.
  const DPoint end = route.back();
  bool foot = false;
  for (const DrawCall& c : polylines)
    if (c.points.size() == 3 && c.points[0] == DPoint{end.x + 6, end.y} &&
        c.points[2] == DPoint{end.x - 6, end.y} && c.points[1] == DPoint{end.x, end.y - kFootLength})
      foot = true;
  EXPECT_TRUE(foot);
}

TEST_F(RelationTest, OptionalityShowsAsRings) {
  struct Case {
    bool parent_optional, child_optional;
    size_t rings;
  } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}};
  for (const Case& c : cases) {
    // Both the old shapes and the recorded calls are removed, so each count holds the rings of one
    // relationship only.
    context.ClearAll();
    canvas.Clear();
    Relation({1, c.parent_optional, c.child_optional})->Draw();
    EXPECT_EQ(canvas.CallsOf(DrawOp::Ellipse).size(), c.rings);
  }
  // the parent's ring sits near the parent
  context.ClearAll();
  canvas.Clear();
  RelationShape* r = Relation({1, true, false});
  r->Draw();
  const DrawCall ring = canvas.CallsOf(DrawOp::Ellipse).front();
  // The two boxes are stacked far apart, so a distance under 20 from the route's start can only
  // mean the parent's end.
  EXPECT_LT(std::abs(ring.rect.top - r->Route().front().y), 20);
}

TEST_F(RelationTest, LineFollowsAMovedEntity) {
  RelationShape* r = Relation({0, false, false});
  // The child now stands beside the parent at the same height. The line must change from a
  // vertical run to a horizontal one without the test calling Recalc, and the hit below shows that
  // hit testing follows as well.
  child->MoveTo(600, 100);
  EXPECT_EQ(r->Route().back().x, 600);  // now enters the child's left side
  EXPECT_EQ(context.HitTest(r->Route().front().x + 20, r->Route().front().y), r);
}

// The entities are built by hand because Relation fixes the child at y 400. Here the line is
// thousands of units long and is probed 20 units from each box and in between.
TEST_F(RelationTest, LongLinesAreHitAlongTheirWholeLength) {
  parent = Entity(Customer(), 100, 100);
  child = Entity(Customer(), 100, 3900);
  auto* r = context.Create<RelationShape>(options, parent, child, RelationEnds{});
  const int32_t x = r->Route().front().x;
  for (int32_t y : {parent->Y + parent->Height + 20, 2000, child->Y - 20})
    EXPECT_EQ(context.HitTest(x, y), r) << y;
  EXPECT_EQ(context.HitTest(x + 200, 2000), nullptr);
}

TEST_F(RelationTest, HitOnlyNearTheLine) {
  RelationShape* r = Relation({0, false, false});
  const DPoint a = r->Route().front();
  // The tolerance is 3 units to the side of the line: 3 still hits and 4 misses.
  EXPECT_TRUE(r->Contains(a.x + 3, a.y + 50));
  EXPECT_FALSE(r->Contains(a.x + 4, a.y + 50));
}

TEST_F(RelationTest, LabelMovesAndFollowsTheLine) {
  RelationShape* r = Relation({0, false, false});
  const DRect label = r->GetLabelRect();
  EXPECT_EQ(label.Width(), canvas.TextExtent("places").cx);
  EXPECT_TRUE(r->OnLabel(label.left + 1, label.top + 1));
  EXPECT_EQ(context.HitTest(label.left + 1, label.top + 1), r);
  r->SetLabelPos(label.left + 40, label.top - 10);
  // The position is stored as an offset from the label's automatic place, not as a point, which is
  // why it can follow the line later.
  EXPECT_EQ(r->LabelOffset, (DPoint{40, -10}));
  EXPECT_EQ(r->GetLabelRect().left, label.left + 40);
  // moving both entities carries the label along
  parent->MoveTo(parent->X + 100, parent->Y);
  child->MoveTo(child->X + 100, child->Y);
  // The manual 40 plus the 100 by which both entities moved.
  EXPECT_EQ(r->GetLabelRect().left, label.left + 140);
}

TEST_F(RelationTest, DraggingTheLabelWithThePointerMovesIt) {
  RelationShape* r = Relation({0, false, false});
  context.PrepareRepaint();
  const DRect label = r->GetLabelRect();
  // The label is grabbed 2 units inside its corner. Only the pointer's travel counts, so going
  // from +2, +2 to +32, +22 shifts the label by 30 and 20 without its corner jumping to the
  // pointer.
  context.MouseDown(context, MouseButton::Left, kLeftButton, label.left + 2, label.top + 2);
  context.MouseMove(kLeftButton, label.left + 32, label.top + 22);
  context.MouseUp(MouseButton::Left, 0, label.left + 32, label.top + 22);
  EXPECT_EQ(r->GetLabelRect().left, label.left + 30);
  EXPECT_EQ(r->GetLabelRect().top, label.top + 20);
}

TEST_F(RelationTest, SelfRelationshipIsALoop) {
  RelationShape* r = Relation({1, false, true}, true);
  const auto& route = r->Route();
  // Five points make four segments, from the right side of the entity round to its top.
  EXPECT_EQ(route.size(), 5u);
  EXPECT_EQ(route.front().x, parent->X + parent->Width);
  EXPECT_EQ(route.back().y, parent->Y);
}

TEST_F(RelationTest, InvalidateUsesThinBandsNotTheBoundingBox) {
  RelationShape* r = Relation({0, false, false});
  // Creating the shapes may have queued regions already; only those of the next call are to be
  // counted.
  context.UpdateList.Clear();
  r->Invalidate();
  size_t bands = 0;
  for (size_t i = 0; i < context.UpdateList.Count(); ++i)
    bands += dynamic_cast<const TUpdatergn*>(&context.UpdateList.Get(i)) != nullptr;
  // One band for each segment, and a route has one segment fewer than points. The pointer cast
  // above yields null for rectangle regions, so those are passed over instead of throwing.
  EXPECT_EQ(bands, r->Route().size() - 1);
}

// --- stamp, free text, data flow ---

TEST_F(ShapeTest, StampIsATableOfCaptionsAndValues) {
  auto* stamp = context.Create<StampShape>(
      options, std::vector<std::pair<std::string, std::string>>{{"Projekt", "Orders"},
                                                                {"Autor", "Jana Nováková"}});
  stamp->Place(10, 10, 0, 0);
  stamp->Recalc();
  stamp->Draw();
  const auto value = canvas.TextCalls("Jana Nováková");
  ASSERT_EQ(value.size(), 1u);
  // Values start to the right of the longest caption, "Projekt", with 7 characters of 6 units
  // each. The value beside the shorter "Autor" has to keep to the same column.
  EXPECT_GT(value[0].rect.left, canvas.TextCalls("Projekt")[0].rect.left + 7 * 6);
  EXPECT_LE(value[0].rect.left + canvas.TextExtent("Jana Nováková").cx, stamp->X + stamp->Width);
  // The stamp goes into the back layer.
  EXPECT_EQ(context.BackLayer.Count(), 1u);
}

TEST_F(ShapeTest, FreeTextStacksItsLines) {
  auto* text = context.Create<FreeTextShape>(options, std::vector<std::string>{"one", "", "three"});
  text->Place(10, 10, 0, 0);
  text->Recalc();
  text->Draw();
  const auto three = canvas.TextCalls("three");
  ASSERT_EQ(three.size(), 1u);
  // The empty middle line still takes up a full line height, so "three" starts two lines below
  // "one".
  EXPECT_EQ(three[0].rect.top - canvas.TextCalls("one")[0].rect.top,
            2 * RecordingCanvas::LineHeight(options.font.size));
  EXPECT_GE(text->Height, 3 * RecordingCanvas::LineHeight(options.font.size));
}

TEST_F(ShapeTest, FlowsPointAtTheirTargetAndMayEndLoose) {
  auto* process = context.Create<ProcessShape>(options, DfdContent{"Take order", "1.2"});
  process->Place(100, 100, 0, 0);
  auto* store = context.Create<DataStoreShape>(options, DfdContent{"Orders", "D1"});
  // Level with the process and to its right, so the flow is expected to enter on the store's left
  // side.
  store->Place(400, 100, 0, 0);
  process->Recalc();
  store->Recalc();
  auto* flow = context.Create<FlowShape>(options, process, store);
  flow->Label = "order";
  // A flow without a source has no border to start from, so FromPoint supplies the start of its
  // route.
  auto* loose = context.Create<FlowShape>(options, nullptr, process);
  loose->FromPoint = {20, 300};
  context.PrepareRepaint();
  context.Paint(false);
  EXPECT_EQ(canvas.TextCalls("1.2").size(), 1u);
  EXPECT_EQ(canvas.TextCalls("order").size(), 1u);
  const auto heads = canvas.CallsOf(DrawOp::Polygon);
  ASSERT_EQ(heads.size(), 2u);
  // The heads come in the order in which the flows were created. The first point of each is its
  // tip, which must lie exactly on the end of the route.
  EXPECT_EQ(heads[0].points[0], flow->Route().back());
  EXPECT_EQ(heads[0].points[0].x, store->X);
  EXPECT_EQ(loose->Route().front(), (DPoint{20, 300}));
  EXPECT_EQ(flow->Kind(), kKindFlowLine);
  // a copy on a lower level has a dashed frame
  auto* copy = context.Create<TerminatorShape>(options, DfdContent{"Bank", "", true});
  // Only the frame's pen matters here, so the shape is sized but never placed.
  copy->Recalc();
  canvas.Clear();
  copy->Draw();
  EXPECT_EQ(canvas.CallsOf(DrawOp::Rectangle).front().pen.style, PenStyle::Dash);
}

}  // namespace
}  // namespace dravelin::testing
