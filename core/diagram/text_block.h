// Lines of text measured and laid out one under another, as the stamp, the free text and the
// data-flow symbols show them.
#pragma once

#include <string>
#include <vector>

#include "core/diagram/geometry.h"

namespace dravelin {

class tgraphcontext;

struct PlacedLine {
  DRect rect;  // relative to the block's top-left corner
  std::string text;
};

// Measures each line in the canvas's current font and stacks them from (0, 0).
std::vector<PlacedLine> StackLines(tgraphcontext& c, const std::vector<std::string>& lines);
// The size of the stacked lines.
DSize StackSize(const std::vector<PlacedLine>& lines);
// Draws the lines with their top-left corner at (x, y); cut to clip when one is given.
void DrawLines(tgraphcontext& c, const std::vector<PlacedLine>& lines, int32_t x, int32_t y,
               const DRect* clip);

}  // namespace dravelin
