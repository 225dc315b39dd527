/*
 * Measures lines into rectangles relative to the block, which StackSize sums up and DrawLines
 * shifts to the place of drawing.
 */
#include "core/diagram/text_block.h"

#include "core/diagram/graphcontext.h"

namespace dravelin {

std::vector<PlacedLine> StackLines(tgraphcontext& c, const std::vector<std::string>& lines) {
  std::vector<PlacedLine> out;
  out.reserve(lines.size());
  // One height serves each line, so an empty text still takes a row and stacks made in the same
  // font align: at height 12 the third line spans 24 to 36.
  const int32_t line_h = c.PageTextHeight("W");
  int32_t y = 0;
  for (const std::string& text : lines) {
    out.push_back({{0, y, c.PageTextWidth(text), y + line_h}, text});
    y += line_h;
  }
  return out;
}

DSize StackSize(const std::vector<PlacedLine>& lines) {
  DSize s;
  for (const PlacedLine& l : lines) {
    s.cx = std::max(s.cx, l.rect.right);
    s.cy = std::max(s.cy, l.rect.bottom);
  }
  return s;
}

void DrawLines(tgraphcontext& c, const std::vector<PlacedLine>& lines, int32_t x, int32_t y,
               const DRect* clip) {
  for (const PlacedLine& l : lines) {
    if (clip)
      c.PageTextRect(*clip, x + l.rect.left, y + l.rect.top, l.text);
    else
      c.PageTextOut(x + l.rect.left, y + l.rect.top, l.text);
  }
}

}  // namespace dravelin
