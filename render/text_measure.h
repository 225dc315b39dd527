// A canvas that measures text with the fonts the pictures are drawn in, for laying out and
// measuring diagrams without a picture at hand. Needs a QGuiApplication (EnsureGuiApplication).
#pragma once

#include <QImage>
#include <QPainter>

#include "render/painter_canvas.h"

namespace dravelin::render {

class TextMeasure {
 public:
  TextMeasure() = default;
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  PainterCanvas& canvas() { return canvas_; }

 private:
  QImage image_{1, 1, QImage::Format_RGB32};
  QPainter painter_{&image_};
  PainterCanvas canvas_{painter_, 96.0};
};

}  // namespace dravelin::render
