// Drawing calls of the diagram written as SVG elements.
#include "render/svg_canvas.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace dravelin::render {

namespace {

// A coordinate to two decimals, without trailing zeros.
QString Number(double v) {
  char text[32];
  // Adding 0.0 turns a negative zero into zero, so -0.001 is written as 0 and not -0. to_chars
  // ignores the locale, which keeps the decimal point a point.
  const auto end = std::to_chars(text, text + sizeof text, std::round(v * 100) / 100 + 0.0,
                                 std::chars_format::fixed, 2).ptr;
  // With two decimals there is always a point to stop at, so 100.00 becomes 100 and keeps its own
  // zeros, and 12.50 becomes 12.5.
  const char* last = end;
  while (last[-1] == '0') --last;
  if (last[-1] == '.') --last;
  return QString::fromLatin1(text, last - text);
}

// The family the text was measured in first, then the one the model asks for.
QString FamilyList(const SurfaceFont& font) {
  QStringList families{font.resolved_family(), font.font().family()};
  families.removeDuplicates();
  // Quotes inside a family name would end the quoted name early, so they are removed first.
  for (QString& family : families) family = "'" + family.remove('\'').remove('"') + "'";
  return families.join(", ") + ", sans-serif";
}

QString ColorText(DColor color) { return ToQColor(color).name(); }

// Characters XML does not allow, dropped from names and texts.
QString XmlSafe(const std::string& text) {
  QString out = ToQString(text);
  out.removeIf([](QChar c) {
    const char16_t u = c.unicode();
    // The tab is the only control character below 0x20 that stays; line breaks are dropped too.
    return (u < 0x20 && u != '\t') || u == 0xFFFE || u == 0xFFFF;
  });
  return out;
}

}  // namespace

// Coordinates are mapped to pixels before they are written, so the view box equals the size in
// pixels and no SVG transform is needed. The svg element stays open for the drawing calls until
// Finish.
SvgCanvas::SvgCanvas(int32_t width, int32_t height, DPoint origin) {
  mapping_.SetOrigin(origin);
  xml_.writeStartDocument();
  xml_.writeStartElement("svg");
  xml_.writeDefaultNamespace("http://www.w3.org/2000/svg");
  xml_.writeAttribute("version", "1.1");
  xml_.writeAttribute("width", QString::number(width));
  xml_.writeAttribute("height", QString::number(height));
  xml_.writeAttribute("viewBox", QStringLiteral("0 0 %1 %2").arg(width).arg(height));
}

QByteArray SvgCanvas::Finish() {
  // The list is only emptied, without writing end tags, because writeEndDocument closes the groups
  // itself. Nothing may be drawn after this.
  groups_.clear();
  xml_.writeEndDocument();  // closes every open element
  return document_;
}

// Groups are kept as a stack, 'o' for an object and 'c' for a clip, and XML elements must nest.
// Closing 'o' in the stack o, c therefore ends the clip as well, while closing 'c' leaves the
// object open.
void SvgCanvas::CloseGroupsThrough(char kind) {
  // Without this test, a call with no group of that kind open would close all the others.
  if (std::find(groups_.begin(), groups_.end(), kind) == groups_.end()) return;
  while (!groups_.empty()) {
    const char closed = groups_.back();
    groups_.pop_back();
    xml_.writeEndElement();
    if (closed == kind) return;
  }
}

void SvgCanvas::BeginObject(const char* kind, int32_t model_id) {
  // Ending the previous object first keeps objects from nesting, and ends a clip opened inside it.
  CloseGroupsThrough('o');
  xml_.writeStartElement("g");
  xml_.writeAttribute("class", kind);
  xml_.writeAttribute("data-kind", kind);
  xml_.writeAttribute("data-id", QString::number(model_id));
  groups_.push_back('o');
}

void SvgCanvas::EndObject() { CloseGroupsThrough('o'); }

void SvgCanvas::SetClip(const DRect& r) {
  CloseGroupsThrough('c');
  // The clipPath element has to be written before the group starts: writing it between the group's
  // start tag and its attributes would put it inside the group and misplace the attribute.
  const QString clip = ClipPath(r);
  xml_.writeStartElement("g");
  xml_.writeAttribute("clip-path", clip);
  groups_.push_back('c');
}

void SvgCanvas::ClearClip() { CloseGroupsThrough('c'); }

QRectF SvgCanvas::DeviceRect(const DRect& r) const {
  // A mapping with y pointing up flips the rectangle; normalising avoids negative widths and
  // heights, which SVG does not allow.
  return mapping_.transform().mapRect(QRectF(r.left, r.top, r.Width(), r.Height())).normalized();
}

QString SvgCanvas::ClipPath(const DRect& r) {
  // The counter runs through the whole document, so each id is unique and earlier references stay
  // valid.
  const QString id = QStringLiteral("clip%1").arg(++clips_);
  const QRectF d = DeviceRect(r);
  xml_.writeStartElement("clipPath");
  xml_.writeAttribute("id", id);
  xml_.writeEmptyElement("rect");
  xml_.writeAttribute("x", Number(d.x()));
  xml_.writeAttribute("y", Number(d.y()));
  xml_.writeAttribute("width", Number(d.width()));
  xml_.writeAttribute("height", Number(d.height()));
  xml_.writeEndElement();
  return QStringLiteral("url(#%1)").arg(id);
}

// Adds attributes to the element just started, so it must run before anything else is written. A
// pen of 3 at 200 % gives a width of 6 and dashes of 24,12; a pen of 1 at 50 % is held at 1, which
// is SVG's default and is left out.
void SvgCanvas::Stroke() {
  if (pen_.style == PenStyle::Clear) {
    xml_.writeAttribute("stroke", "none");
    return;
  }
  const double width =
      std::max(1.0, std::max(pen_.width, 1) * std::abs(mapping_.ScaleX()));
  xml_.writeAttribute("stroke", ColorText(ColorOnWhite(pen_.color, pen_.mode)));
  if (width != 1.0) xml_.writeAttribute("stroke-width", Number(width));
  if (pen_.style == PenStyle::Dash)
    xml_.writeAttribute("stroke-dasharray", Number(width * 4) + "," + Number(width * 2));
  else if (pen_.style == PenStyle::Dot)
    xml_.writeAttribute("stroke-dasharray", Number(width) + "," + Number(width * 2));
}

void SvgCanvas::Fill() {
  // The "none" has to be written, because SVG fills a shape without a fill attribute in black.
  xml_.writeAttribute("fill", brush_.style == BrushStyle::Clear ? QStringLiteral("none")
                                                                : ColorText(brush_.color));
}

void SvgCanvas::Points(const std::vector<DPoint>& points) {
  QString list;
  for (const DPoint& p : points) {
    const QPointF d = mapping_.Map(p.x, p.y);
    if (!list.isEmpty()) list += ' ';
    list += Number(d.x()) + ',' + Number(d.y());
  }
  xml_.writeAttribute("points", list);
}

void SvgCanvas::LineTo(int32_t x, int32_t y) {
  const QPointF to = mapping_.Map(x, y);
  xml_.writeEmptyElement("line");
  xml_.writeAttribute("x1", Number(position_.x()));
  xml_.writeAttribute("y1", Number(position_.y()));
  xml_.writeAttribute("x2", Number(to.x()));
  xml_.writeAttribute("y2", Number(to.y()));
  Stroke();
  // position_ is kept in mapped pixels, so a mapping change between two calls does not move the
  // start of the next line.
  position_ = to;
}

void SvgCanvas::Polyline(const std::vector<DPoint>& points) {
  xml_.writeEmptyElement("polyline");
  Points(points);
  // Without this the area between the line's ends would be filled black.
  xml_.writeAttribute("fill", "none");
  Stroke();
}

void SvgCanvas::Polygon(const std::vector<DPoint>& points) {
  xml_.writeEmptyElement("polygon");
  Points(points);
  Fill();
  Stroke();
}

void SvgCanvas::Rect(const DRect& r, int32_t corner_w, int32_t corner_h) {
  // The outline is centred on the exact mapped edges, without the pixel offset and inset that
  // PainterCanvas applies.
  const QRectF d = DeviceRect(r);
  xml_.writeEmptyElement("rect");
  xml_.writeAttribute("x", Number(d.x()));
  xml_.writeAttribute("y", Number(d.y()));
  xml_.writeAttribute("width", Number(d.width()));
  xml_.writeAttribute("height", Number(d.height()));
  if (corner_w != 0 || corner_h != 0) {
    // Corner sizes are whole widths and heights while SVG wants radii: a corner of 10 at 200 %
    // gives 10.
    xml_.writeAttribute("rx", Number(std::abs(corner_w * mapping_.ScaleX()) / 2));
    xml_.writeAttribute("ry", Number(std::abs(corner_h * mapping_.ScaleY()) / 2));
  }
  Fill();
  Stroke();
}

void SvgCanvas::RoundRect(const DRect& r, int32_t corner_w, int32_t corner_h) {
  Rect(r, corner_w, corner_h);
}

void SvgCanvas::Ellipse(const DRect& r) {
  const QRectF d = DeviceRect(r);
  xml_.writeEmptyElement("ellipse");
  xml_.writeAttribute("cx", Number(d.center().x()));
  xml_.writeAttribute("cy", Number(d.center().y()));
  xml_.writeAttribute("rx", Number(d.width() / 2));
  xml_.writeAttribute("ry", Number(d.height() / 2));
  Fill();
  Stroke();
}

void SvgCanvas::FillRect(const DRect& r) {
  // A clear brush writes no element at all. The rectangle written otherwise has no stroke
  // attribute, and so no outline.
  if (brush_.style == BrushStyle::Clear) return;
  const QRectF d = DeviceRect(r);
  xml_.writeEmptyElement("rect");
  xml_.writeAttribute("x", Number(d.x()));
  xml_.writeAttribute("y", Number(d.y()));
  xml_.writeAttribute("width", Number(d.width()));
  xml_.writeAttribute("height", Number(d.height()));
  xml_.writeAttribute("fill", ColorText(brush_.color));
}

void SvgCanvas::Text(int32_t x, int32_t y, const std::string& text, const QString& clip) {
  const QFont& font = font_.font();
  const double scale = std::abs(mapping_.ScaleY());
  const QPointF at = mapping_.Map(x, y);
  xml_.writeStartElement("text");
  xml_.writeAttribute("x", Number(at.x()));
  // SVG places text by its baseline, the diagram by its top edge, so the scaled ascent is added: a
  // top at 100 with an ascent of 12 at 200 % gives 124. The scale is taken positive because SVG's
  // y points down even when the mapping's points up.
  xml_.writeAttribute("y", Number(at.y() + font_.metrics().ascent() * scale));
  xml_.writeAttribute("font-family", FamilyList(font_));
  xml_.writeAttribute("font-size", Number(font.pixelSize() * scale));
  if (font.bold()) xml_.writeAttribute("font-weight", "bold");
  if (font.italic()) xml_.writeAttribute("font-style", "italic");
  if (font.underline() || font.strikeOut())
    xml_.writeAttribute("text-decoration", font.underline() ? "underline" : "line-through");
  xml_.writeAttribute("fill", ColorText(font_.color()));
  if (!clip.isEmpty()) xml_.writeAttribute("clip-path", clip);
  // Otherwise runs of spaces would collapse and the text would come out narrower than it was
  // measured.
  xml_.writeAttribute("xml:space", "preserve");
  // writeCharacters escapes markup such as < and &; XmlSafe removes characters that no escape can
  // carry.
  xml_.writeCharacters(XmlSafe(text));
  xml_.writeEndElement();
}

void SvgCanvas::TextOut(int32_t x, int32_t y, const std::string& text) { Text(x, y, text, {}); }

void SvgCanvas::TextRect(const DRect& r, int32_t x, int32_t y, const std::string& text) {
  // ClipPath runs as an argument, so its element is complete before Text starts its own. Inside a
  // SetClip group both clips apply.
  Text(x, y, text, ClipPath(r));
}

void SvgCanvas::SetPixel(int32_t x, int32_t y) {
  const QPointF d = mapping_.Map(x, y);
  xml_.writeEmptyElement("rect");
  xml_.writeAttribute("x", Number(d.x()));
  xml_.writeAttribute("y", Number(d.y()));
  // The size is fixed at one pixel of the picture, whatever the zoom.
  xml_.writeAttribute("width", "1");
  xml_.writeAttribute("height", "1");
  xml_.writeAttribute("fill", "#000000");
}

}  // namespace dravelin::render
