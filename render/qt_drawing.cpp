// Colours, mapping and fonts of the Qt surfaces.
#include "render/qt_drawing.h"

#include <QFontInfo>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <memory>
#include <unordered_map>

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

namespace {

// A model font at its size in logical units, and its measures.
struct FontKey {
  TFont font;
  double units_per_inch;
  bool operator==(const FontKey&) const = default;
};
struct FontKeyHash {
  size_t operator()(const FontKey& k) const {
    return std::hash<std::string>()(k.font.name) ^ (static_cast<size_t>(k.font.size) << 8) ^
           (static_cast<size_t>(k.units_per_inch) << 16) ^ (k.font.bold ? 1u : 0u) ^
           (k.font.italic ? 2u : 0u);
  }
};

QFont MakeFont(const FontKey& key) {
  QFont f(ToQString(key.font.name));
  f.setStyleHint(QFont::SansSerif);
  // whole logical units, as a font of the size is made on any surface
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(key.font.size * key.units_per_inch / 72.0))));
  f.setBold(key.font.bold);
  f.setItalic(key.font.italic);
  f.setUnderline(key.font.underline);
  f.setStrikeOut(key.font.strikeout);
  // advances that scale with the zoom: the measure stays true however large the text is drawn
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

}  // namespace

struct SurfaceFont::Measured {
  explicit Measured(const FontKey& key)
      : font(MakeFont(key)), metrics(font), resolved_family(QFontInfo(font).family()) {}
  static constexpr size_t kMaxTexts = 1 << 20;  // emptied when full
  QFont font;
  QFontMetricsF metrics;
  QString resolved_family;
  std::unordered_map<std::string, DSize> texts;
  std::unordered_map<std::string, QList<QGlyphRun>> glyphs;
};

// Fonts are made and texts measured once a thread: finding a font and shaping text are the costly
// parts of laying out a diagram, and every repaint measures the same texts again.
SurfaceFont::Measured& SurfaceFont::MeasuredFor(const TFont& font, double units_per_inch) {
  thread_local std::unordered_map<FontKey, std::unique_ptr<Measured>, FontKeyHash> fonts;
  const FontKey key{font, units_per_inch};
  auto& entry = fonts[key];
  if (!entry) entry = std::make_unique<Measured>(key);
  return *entry;
}

SurfaceFont::SurfaceFont() { Set(TFont{}, kBlack, SurfaceMapping(96.0)); }

void SurfaceFont::Set(const TFont& font, DColor color, const SurfaceMapping& mapping) {
  color_ = color;
  if (measured_ && font == model_font_ && mapping.UnitsPerInch() == units_per_inch_) return;
  model_font_ = font;
  units_per_inch_ = mapping.UnitsPerInch();
  measured_ = &MeasuredFor(font, units_per_inch_);
}

const QFont& SurfaceFont::font() const { return measured_->font; }
const QFontMetricsF& SurfaceFont::metrics() const { return measured_->metrics; }
const QString& SurfaceFont::resolved_family() const { return measured_->resolved_family; }

DSize SurfaceFont::Measure(const std::string& text) const {
  auto& texts = measured_->texts;
  if (auto found = texts.find(text); found != texts.end()) return found->second;
  if (texts.size() >= Measured::kMaxTexts) texts.clear();
  const DSize size{
      static_cast<int32_t>(std::ceil(measured_->metrics.horizontalAdvance(ToQString(text)))),
      static_cast<int32_t>(std::ceil(measured_->metrics.height()))};
  texts.emplace(text, size);
  return size;
}

const QList<QGlyphRun>& SurfaceFont::Glyphs(const std::string& text) const {
  auto& glyphs = measured_->glyphs;
  if (auto found = glyphs.find(text); found != glyphs.end()) return found->second;
  if (glyphs.size() >= Measured::kMaxTexts) glyphs.clear();
  QTextLayout layout(ToQString(text), measured_->font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine().setPosition(QPointF(0, 0));
  layout.endLayout();
  return glyphs.emplace(text, layout.glyphRuns()).first->second;
}

}  // namespace dravelin::render
