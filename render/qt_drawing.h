// What the Qt surfaces of the diagram share: colours, the mapping from diagram units to device
// pixels, and fonts with their measure. Text is measured in logical units with hinting off, so a
// label measured once fits its box at every zoom and on every surface.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <string>

#include "core/diagram/canvas.h"

namespace dravelin::render {

// Colours are 0x00BBGGRR.
QColor ToQColor(DColor color);

// What a pen of the colour and mode leaves on a white surface. Pictures and pages are drawn on
// white in one pass, so the raster modes the screen uses for feedback become plain colours.
DColor ColorOnWhite(DColor color, PenMode mode);

QString ToQString(const std::string& utf8);

// The mapping in force on a surface: logical units to device pixels of a device with the given
// resolution. On the screen a unit is a pixel at 96 dpi and 100 %; the fine modes count
// thousandths of an inch (5), hundredths of a millimetre (3) or twips (6) with y pointing up.
class SurfaceMapping {
 public:
  explicit SurfaceMapping(double device_dpi) : device_dpi_(device_dpi) { Update(); }

  void Set(const DMapping& mapping);
  // The screen-mode diagram point shown at the device's top-left corner.
  void SetOrigin(DPoint logical);
  const DMapping& mapping() const { return mapping_; }
  const QTransform& transform() const { return transform_; }
  // Device pixels per logical unit (the vertical one is negative in the fine modes).
  double ScaleX() const { return transform_.m11(); }
  double ScaleY() const { return transform_.m22(); }
  QPointF Map(double x, double y) const { return transform_.map(QPointF(x, y)); }
  // Logical units per inch of the mode: the font size in logical units follows from it.
  double UnitsPerInch() const;
  // The thinnest line drawn, in device pixels: a pixel of the screen (1/96 inch).
  double ThinnestLine() const { return device_dpi_ / 96.0; }
  // The device pixel grid's centre offset: half a pixel on the screen, none in the fine modes.
  double PixelCentre() const { return IsFineMapMode(mapping_.mode) ? 0.0 : 0.5; }

 private:
  void Update();

  double device_dpi_;
  DMapping mapping_;
  DPoint origin_;
  QTransform transform_;
};

// The current font of a surface: its size in logical units of the mapping, and its measure.
class SurfaceFont {
 public:
  // The default font on the screen until Set.
  SurfaceFont();
  void Set(const TFont& font, DColor color, const SurfaceMapping& mapping);
  const QFont& font() const;
  const QFontMetricsF& metrics() const;
  DColor color() const { return color_; }
  // The family the font system chose for the font (the text was measured in it).
  const QString& resolved_family() const;
  // Width and height of one line, rounded up to whole logical units.
  DSize Measure(const std::string& text) const;
  // The shaped glyphs of one line whose top-left corner is at (0, 0), for drawing without
  // shaping the text again.
  const QList<QGlyphRun>& Glyphs(const std::string& text) const;

 private:
  struct Measured;
  static Measured& MeasuredFor(const TFont& font, double units_per_inch);

  TFont model_font_;
  double units_per_inch_ = 0;
  Measured* measured_ = nullptr;
  DColor color_ = kBlack;
};

}  // namespace dravelin::render
