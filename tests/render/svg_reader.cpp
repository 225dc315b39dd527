// Parsing the renderer's SVG back into objects.
#include "render/svg_reader.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace dravelin::testing {

namespace {

// Walks the SVG once as a stream of XML tokens and collects, for each group with a data-kind, the
// shapes and texts found inside it. ReadSvg keeps the group being filled in a pointer that such a
// group sets and a closing g clears, so drawing elements outside one are dropped. The helpers turn
// attributes, point lists and fonts into numbers and rectangles. Frame later unites the shapes of
// one object, so that its texts can be compared with them.
double Attr(const QXmlStreamAttributes& a, const char* name) {
  return a.value(QLatin1String(name)).toDouble();
}

QPolygonF PointList(const QString& text) {
  QPolygonF points;
  for (const QString& pair : text.split(' ', Qt::SkipEmptyParts)) {
    const QStringList xy = pair.split(',');
    // value() gives an empty string for a missing half, so a malformed pair reads as 0 instead of
    // failing.
    points << QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
  }
  return points;
}

// The text's rectangle as its font measures it: from the baseline up by the ascent. The font is
// measured 64 times as large, as sizes like 5.5 pixels have no font of their own.
QRectF TextBounds(const QXmlStreamAttributes& a, const QString& text) {
  constexpr double kScale = 64;
  const QString family =
      a.value(QLatin1String("font-family")).toString().section(',', 0, 0).remove('\'').trimmed();
  QFont font(family);
  // A size of 5.5 is measured at 5.5 * 64 = 352 whole pixels, and the results are divided by 64
  // again below.
  font.setPixelSize(static_cast<int>(std::lround(Attr(a, "font-size") * kScale)));
  font.setBold(a.value(QLatin1String("font-weight")) == QLatin1String("bold"));
  font.setItalic(a.value(QLatin1String("font-style")) == QLatin1String("italic"));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  const QFontMetricsF metrics(font);
  return QRectF(Attr(a, "x"), Attr(a, "y") - metrics.ascent() / kScale,
                metrics.horizontalAdvance(text) / kScale, metrics.height() / kScale);
}

}  // namespace

QRectF SvgObject::Frame() const {
  QRectF frame;
  // The first shape replaces the null rectangle. An object made only of texts keeps a null frame.
  for (const SvgElement& e : elements)
    if (e.name != "text") frame = frame.isNull() ? e.bounds : frame.united(e.bounds);
  return frame;
}

SvgPicture ReadSvg(const QByteArray& document) {
  SvgPicture picture;
  QXmlStreamReader xml(document);
  SvgObject* object = nullptr;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("g") && object) object = nullptr;
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView name = xml.name();
    if (name == QLatin1String("svg")) {
      picture.size = QSize(static_cast<int>(Attr(a, "width")), static_cast<int>(Attr(a, "height")));
      continue;
    }
    if (name == QLatin1String("g") && a.hasAttribute(QLatin1String("data-kind"))) {
      picture.objects.push_back({a.value(QLatin1String("data-kind")).toString(),
                                 static_cast<int>(Attr(a, "data-id")), {}});
      // Taken anew after each push_back, because growing the vector may move the objects stored
      // before.
      object = &picture.objects.back();
      continue;
    }
    if (!object || name == QLatin1String("clipPath")) continue;
    SvgElement e;
    e.name = name.toString();
    if (name == QLatin1String("rect")) {
      e.bounds = QRectF(Attr(a, "x"), Attr(a, "y"), Attr(a, "width"), Attr(a, "height"));
    } else if (name == QLatin1String("ellipse")) {
      e.bounds = QRectF(Attr(a, "cx") - Attr(a, "rx"), Attr(a, "cy") - Attr(a, "ry"),
                        2 * Attr(a, "rx"), 2 * Attr(a, "ry"));
    } else if (name == QLatin1String("line")) {
      e.points << QPointF(Attr(a, "x1"), Attr(a, "y1")) << QPointF(Attr(a, "x2"), Attr(a, "y2"));
      e.bounds = e.points.boundingRect();
    } else if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
      e.points = PointList(a.value(QLatin1String("points")).toString());
      e.bounds = e.points.boundingRect();
    } else if (name == QLatin1String("text")) {
      // This moves the reader on to the closing tag. A child element inside the text would raise a
      // parse error and make the picture invalid.
      e.text = xml.readElementText();
      e.bounds = TextBounds(a, e.text);
    } else {
      continue;
    }
    object->elements.push_back(e);
  }
  // The loop also ends at a parse error, so the error is asked for here. Without an svg root the
  // size stays at its default of -1 by -1, which is not valid.
  picture.valid = !xml.hasError() && picture.size.isValid();
  picture.error = xml.errorString();
  return picture;
}

}  // namespace dravelin::testing
