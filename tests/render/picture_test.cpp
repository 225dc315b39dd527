// Pictures of the example model's diagrams, checked by what a reader of them needs: every object
// inside the picture, boxes apart, text inside its box, lines ending on the boxes they join, one
// SVG group per object, PDF pages as the printed diagram numbers them.
#include "render/diagram_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <set>

#include "core/diagram/print_pages.h"
#include "core/files/projekt_files.h"
#include "core/project/projekt.h"
#include "render/svg_reader.h"

namespace dravelin::testing {
namespace {

using render::DiagramChoice;
using render::DiagramPicture;

constexpr double kTolerance = 2.0;  // pixels: outlines sit on pixel centres

bool IsNode(const QString& kind) {
  return kind == "entity" || kind == "process" || kind == "data-store" || kind == "terminator";
}
bool IsLine(const QString& kind) { return kind == "relationship" || kind == "flow"; }

// Edges compared, so a line's zero-height rectangle counts too.
bool Inside(const QRectF& inner, const QRectF& outer, double slack = 0.5) {
  return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
         inner.top() >= outer.top() - slack && inner.bottom() <= outer.bottom() + slack;
}

bool OnBorder(QPointF p, const QRectF& r) {
  const QRectF outer = r.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
  const QRectF inner = r.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance);
  return outer.contains(p) && !inner.contains(p);
}

struct ExamplePictures : ::testing::Test {
  static void SetUpTestSuite() {
    project = new TProjekt;
    LoadModel(*project, std::string(DRAVELIN_SOURCE_DATA_DIR) + "/examples/orders.dm2");
  }
  static void TearDownTestSuite() { delete project; }
  static TProjekt* project;

  // Every diagram of the example: its submodels, then the data-flow levels that hold something.
  static std::vector<DiagramChoice> Diagrams() {
    std::vector<DiagramChoice> out;
    for (const TSubmodel& s : project->Submodels) out.push_back({s.ID, std::nullopt});
    std::set<int32_t> levels;
    for (const TProces& p : project->Processes) levels.insert(p.PROCESSPARENT);
    for (int32_t level : levels) out.push_back({0, level});
    return out;
  }

  // Checks the SVG of the diagram at the zoom against itself and against the PNG drawn alike.
  static void CheckPicture(const DiagramChoice& which, int32_t zoom) {
    DiagramPicture picture(*project, which);
    ASSERT_TRUE(picture.valid());
    const SvgPicture svg = ReadSvg(picture.Svg(zoom));
    ASSERT_TRUE(svg.valid) << svg.error.toStdString();
    const QImage image = picture.Image(zoom);
    ASSERT_EQ(image.size(), svg.size);
    const QRectF whole(0, 0, svg.size.width(), svg.size.height());
    std::vector<const SvgObject*> nodes;
    std::set<std::pair<QString, int>> seen;
    for (const SvgObject& o : svg.objects) {
      EXPECT_TRUE(Inside(o.Frame(), whole)) << o.kind.toStdString() << ' ' << o.id;
      if (!IsNode(o.kind)) continue;
      EXPECT_TRUE(seen.insert({o.kind, o.id}).second) << "two groups for " << o.id;
      nodes.push_back(&o);
      for (const SvgElement& e : o.elements)
        if (e.name == "text") {
          EXPECT_TRUE(Inside(e.bounds, o.Frame()))
              << o.kind.toStdString() << ' ' << o.id << " \"" << e.text.toStdString() << '"';
        }
      // the PNG shows the box's frame and its text where the SVG puts them
      const QRect box = o.Frame().toRect();
      EXPECT_LT(qGray(image.pixel(box.left(), box.center().y())), 128) << o.id;
      int ink = 0, inside = 0;
      for (int y = box.top() + 3; y < box.bottom() - 3; ++y)
        for (int x = box.left() + 3; x < box.right() - 3; ++x, ++inside)
          ink += qGray(image.pixel(x, y)) < 128;
      EXPECT_GT(ink, 10) << o.kind.toStdString() << ' ' << o.id << " has no text drawn";
      EXPECT_LT(ink, inside / 3) << o.kind.toStdString() << ' ' << o.id << " is filled dark";
    }
    // boxes never overlap (their shadows, four units wide, may touch)
    for (size_t i = 0; i < nodes.size(); ++i)
      for (size_t j = i + 1; j < nodes.size(); ++j) {
        const QRectF a = nodes[i]->Frame().adjusted(4, 4, -4, -4);
        EXPECT_FALSE(a.intersects(nodes[j]->Frame().adjusted(4, 4, -4, -4)))
            << nodes[i]->id << " and " << nodes[j]->id;
      }
    // a line's route starts and ends on the border of a box
    for (const SvgObject& o : svg.objects) {
      if (!IsLine(o.kind)) continue;
      ASSERT_FALSE(o.elements.empty());
      const QPolygonF& route = o.elements.front().points;
      ASSERT_GE(route.size(), 2);
      for (QPointF end : {route.front(), route.back()}) {
        bool touches = false;
        for (const SvgObject* n : nodes) touches = touches || OnBorder(end, n->Frame());
        // flows may end loose, at a point of their own
        EXPECT_TRUE(touches || o.kind == "flow")
            << o.kind.toStdString() << ' ' << o.id << " ends at " << end.x() << ',' << end.y();
      }
    }
  }
};
TProjekt* ExamplePictures::project = nullptr;

TEST_F(ExamplePictures, EveryDiagramDrawsItsObjectsInsideThePictureApartAndJoined) {
  for (const DiagramChoice& which : Diagrams()) {
    SCOPED_TRACE(which.dfd_level ? "data-flow level " + std::to_string(*which.dfd_level)
                                 : "submodel " + std::to_string(which.submodel));
    CheckPicture(which, 100);
  }
}

TEST_F(ExamplePictures, TextStaysInsideItsBoxAtEveryZoom) {
  for (int32_t zoom : {30, 50, 150, 250}) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    CheckPicture({0, std::nullopt}, zoom);
  }
}

TEST_F(ExamplePictures, SvgHasOneGroupPerObjectAndSurvivesAnyName) {
  TProjekt copy;
  LoadModel(copy, std::string(DRAVELIN_SOURCE_DATA_DIR) + "/examples/orders.dm2");
  TEntita& first = *copy.Entities.begin();
  first.NAME = "A<&\"\x01]]>B";
  DiagramPicture picture(copy, {0, std::nullopt});
  const SvgPicture svg = ReadSvg(picture.Svg(100));
  ASSERT_TRUE(svg.valid) << svg.error.toStdString();
  std::map<QString, int> kinds;
  for (const SvgObject& o : svg.objects) ++kinds[o.kind];
  EXPECT_EQ(kinds["entity"], static_cast<int>(copy.Entities.Count()));
  EXPECT_EQ(kinds["relationship"], static_cast<int>(copy.Relations.Count()));
  bool found = false;
  for (const SvgObject& o : svg.objects)
    for (const SvgElement& e : o.elements) found = found || e.text == "A<&\"]]>B";
  EXPECT_TRUE(found) << "the name is kept, without the character XML cannot carry";
}

TEST_F(ExamplePictures, PdfHasThePrintedDiagramsPagesOrOne) {
  auto page_count = [](const QByteArray& pdf) {
    return static_cast<int32_t>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                                pdf.count("/Type /Page>>") + pdf.count("/Type /Page "));
  };
  DiagramPicture picture(*project, {0, std::nullopt});
  QByteArray paged, single;
  QBuffer paged_out(&paged), single_out(&single);
  paged_out.open(QIODevice::WriteOnly);
  single_out.open(QIODevice::WriteOnly);
  const int32_t pages = picture.Pdf(paged_out, false, "orders.dm2");
  EXPECT_GT(pages, 1) << "the example's main submodel spans several A4 pages";
  EXPECT_TRUE(paged.startsWith("%PDF"));
  EXPECT_EQ(page_count(paged), pages);
  EXPECT_EQ(picture.Pdf(single_out, true, "orders.dm2"), 1);
  EXPECT_EQ(page_count(single), 1);
  // printing leaves the diagram as the screen shows it
  EXPECT_EQ(picture.context().MapMode, kMapScreen);
  EXPECT_FALSE(picture.context().Printing);
}

TEST_F(ExamplePictures, AnImageTooLargeIsRefusedAndTheZoomThatFitsIsKnown) {
  DiagramPicture picture(*project, {0, std::nullopt});
  ASSERT_FALSE(picture.PictureSize(5000).isValid()) << "the example at 5000 % is beyond an image";
  EXPECT_TRUE(picture.Image(5000).isNull());
  const int32_t fits = picture.LargestImageZoom();
  ASSERT_GT(fits, 0);
  EXPECT_TRUE(picture.PictureSize(fits).isValid());
  if (fits < 400) {
    EXPECT_FALSE(picture.PictureSize(fits + 1).isValid());
  }
}

TEST_F(ExamplePictures, AMissingSubmodelGivesNoPicture) {
  EXPECT_FALSE(DiagramPicture(*project, {12345, std::nullopt}).valid());
}

}  // namespace
}  // namespace dravelin::testing
