// The surface the diagram draws on. The desktop program and the file renderers implement it on a
// real painter; tests use the recording canvas. Coordinates passed in are logical units of the
// mapping set by SetMapping; text extents come back in the same units.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/diagram/geometry.h"
#include "core/platform/font.h"

namespace dravelin {

// Colours are 0x00BBGGRR, as the model files keep them.
using DColor = uint32_t;
constexpr DColor kBlack = 0x000000;
constexpr DColor kWhite = 0xFFFFFF;

enum class PenStyle : uint8_t { Solid, Dash, Dot, Clear };
// How the pen combines with what is on the surface: copy; not-xor (drawing twice restores the
// surface); mask-pen-not and merge-not-pen as the background and the wiping of shapes use them.
enum class PenMode : uint8_t { Copy, NotXor, MaskPenNot, MergeNotPen };
enum class BrushStyle : uint8_t { Solid, Clear };

struct DPen {
  DColor color = kBlack;
  int32_t width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  bool operator==(const DPen&) const = default;
};

struct DBrush {
  DColor color = kWhite;
  BrushStyle style = BrushStyle::Solid;
  bool operator==(const DBrush&) const = default;
};
// The brush that fills nothing.
constexpr DBrush kHollowBrush{kWhite, BrushStyle::Clear};

// Coordinate modes: 8 is the screen (scaled, y down); 3, 5 and 6 are the fine print modes in
// which page coordinates are tenths of a unit and y points up.
constexpr uint8_t kMapScreen = 8;
inline bool IsFineMapMode(uint8_t mode) { return mode == 3 || mode == 5 || mode == 6; }

struct DMapping {
  uint8_t mode = kMapScreen;
  int32_t window_x = 100, window_y = 100;      // window extents
  int32_t viewport_x = 100, viewport_y = 100;  // viewport extents (the zoom percentage)
  bool operator==(const DMapping&) const = default;
};

// Size of a printer page and its resolution, for the page size of the diagram.
struct PrinterMetrics {
  int32_t page_width = 0;   // printer pixels
  int32_t page_height = 0;  // printer pixels
  int32_t dpi_x = 0;
  int32_t dpi_y = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetMapping(const DMapping& mapping) = 0;
  virtual void SetPen(const DPen& pen) = 0;
  virtual void SetBrush(const DBrush& brush) = 0;
  // The font and the colour of text.
  virtual void SetFont(const TFont& font, DColor color) = 0;

  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // A line from the current position, which then moves to (x, y).
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // Connected segments through the points, with the pen.
  virtual void Polyline(const std::vector<DPoint>& points) = 0;
  // A closed polygon, outlined with the pen and filled with the brush.
  virtual void Polygon(const std::vector<DPoint>& points) = 0;
  // Outlined with the pen and filled with the brush; right and bottom exclusive.
  virtual void Rectangle(const DRect& r) = 0;
  virtual void Ellipse(const DRect& r) = 0;
  // A rectangle with corners rounded by an ellipse of the given size.
  virtual void RoundRect(const DRect& r, int32_t corner_w, int32_t corner_h) = 0;
  // Filled with the brush, no outline.
  virtual void FillRect(const DRect& r) = 0;
  // One line of text with its top-left corner at (x, y), background not painted.
  virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
  // One line of text at (x, y), cut to the rectangle.
  virtual void TextRect(const DRect& r, int32_t x, int32_t y, const std::string& text) = 0;
  // Width and height of one line of text in the current font and mapping.
  virtual DSize TextExtent(const std::string& text) = 0;
  // A black pixel at the logical point, whatever the pen.
  virtual void SetPixel(int32_t x, int32_t y) = 0;

  // Limits drawing to the rectangle until ClearClip.
  virtual void SetClip(const DRect& r) = 0;
  virtual void ClearClip() = 0;

  // Marks a window area (device pixels) for repainting, without erasing its background.
  virtual void InvalidateRect(const DRect& device) = 0;
  // Marks a polygonal window area (device pixels, winding fill) for repainting; false when the
  // region it built could not be released.
  virtual bool InvalidateRegion(const std::array<DPoint, 5>& device) = 0;

  // Bracket the drawing of one diagram object (its kind's name and its model object's ID, 0 for
  // none), for surfaces that keep objects apart; calls do not nest.
  virtual void BeginObject(const char* /*kind*/, int32_t /*model_id*/) {}
  virtual void EndObject() {}

  // Horizontal and vertical dots per inch of the surface.
  virtual int32_t DpiX() const { return 96; }
  virtual int32_t DpiY() const { return 96; }
};

}  // namespace dravelin
