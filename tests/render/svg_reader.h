// Reads back what the SVG renderer wrote: each object's group with its kind, ID and elements in
// picture pixels, texts with the rectangles their font measures.
#pragma once

#include <QByteArray>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

namespace dravelin::testing {

struct SvgElement {
  QString name;     // rect, polyline, line, polygon, ellipse, text
  QRectF bounds;    // of the shape, or of the measured text
  QPolygonF points;  // polyline and polygon points; a line's two ends
  QString text;
};

struct SvgObject {
  QString kind;
  int id = 0;
  std::vector<SvgElement> elements;
  // The union of the object's shapes (not its texts).
  QRectF Frame() const;
};

struct SvgPicture {
  bool valid = false;  // well-formed XML with an svg root
  QString error;
  QSize size;
  std::vector<SvgObject> objects;
};

SvgPicture ReadSvg(const QByteArray& document);

}  // namespace dravelin::testing
