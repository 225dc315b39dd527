// Colours, mapping and fonts of the Qt surfaces.
#include "render/qt_drawing.h"

#include <QFontInfo>
#include <cmath>

namespace dravelin::render {

QColor ToQColor(DColor color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

DColor ColorOnWhite(DColor color, PenMode mode) {
  switch (mode) {
    case PenMode::Copy:
    case PenMode::NotXor:  // not (pen xor white) is the pen
      return color & 0xFFFFFF;
    case PenMode::MaskPenNot:  // pen and not white is black
      return kBlack;
    case PenMode::MergeNotPen:  // white or not pen is white
      return kWhite;
  }
  return color;
}

QString ToQString(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void SurfaceMapping::Set(const DMapping& mapping) {
  if (mapping == mapping_) return;
  mapping_ = mapping;
  Update();
}

void SurfaceMapping::SetOrigin(DPoint logical) {
  origin_ = logical;
  Update();
}

double SurfaceMapping::UnitsPerInch() const {
  switch (mapping_.mode) {
    case 3: return 2540.0;
    case 5: return 1000.0;
    case 6: return 1440.0;
    default: return 96.0;
  }
}

void SurfaceMapping::Update() {
  double sx, sy;
  if (IsFineMapMode(mapping_.mode)) {
    sx = device_dpi_ / UnitsPerInch();
    sy = -sx;
  } else {
    const double device = device_dpi_ / UnitsPerInch();
    sx = device * mapping_.viewport_x / std::max(mapping_.window_x, 1);
    sy = device * mapping_.viewport_y / std::max(mapping_.window_y, 1);
  }
  transform_ = QTransform(sx, 0, 0, sy, -origin_.x * sx, -origin_.y * sy);
}

void SurfaceFont::Set(const TFont& font, DColor color, const SurfaceMapping& mapping) {
  color_ = color;
  QFont f(ToQString(font.name));
  f.setStyleHint(QFont::SansSerif);
  // whole logical units, as a font of the size is made on any surface
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * mapping.UnitsPerInch() / 72.0))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
  // advances that scale with the zoom: the measure stays true however large the text is drawn
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  if (f == font_) return;
  font_ = f;
  metrics_ = QFontMetricsF(font_);
  resolved_family_ = QFontInfo(font_).family();
}

DSize SurfaceFont::Measure(const std::string& text) const {
  return {static_cast<int32_t>(std::ceil(metrics_.horizontalAdvance(ToQString(text)))),
          static_cast<int32_t>(std::ceil(metrics_.height()))};
}

}  // namespace dravelin::render
