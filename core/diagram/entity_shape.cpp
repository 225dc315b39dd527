/*
 * Measures and paints an entity box. Recalc runs Layout, which stores each text with its rectangle
 * relative to the top-left corner, along with the bottoms of the sections; Paint and TextPlaces
 * only add X and Y. Moving the box therefore needs no new layout, but a change of content, font or
 * display options shows correctly only after another Recalc.
 */
#include "core/diagram/entity_shape.h"

#include <algorithm>

#include "core/diagram/graphcontext.h"
#include "core/diagram/selection_marks.h"

namespace dravelin {

namespace {
constexpr int32_t kPad = 4;        // between the frame and the text
constexpr int32_t kGap = 8;        // between columns of a row
constexpr int32_t kMinWidth = 60;
constexpr int32_t kCorner = 14;    // rounding of a dependent entity's corners
constexpr int32_t kShadow = 4;
constexpr DColor kForeignColor = 0x800000;    // dark blue
constexpr DColor kInheritedColor = 0x006000;  // dark green
constexpr DColor kShadowColor = 0x808080;
constexpr DColor kMarkerColor = 0x404040;
}  // namespace

EntityShape::EntityShape(tgraphcontext& context, const ShapeOptions& options,
                         EntityContent content)
    : tgraph_entita_abs(context), Content(std::move(content)), options_(&options) {}

std::string EntityShape::Markers(const AttributeRow& row) {
  std::string m;
  auto add = [&](bool on, const char* text) {
    if (!on) return;
    if (!m.empty()) m += ',';
    m += text;
  };
  add(row.primary, "PK");
  add(row.foreign, "FK");
  add(row.alternate, "AK");
  return m;
}

bool EntityShape::ShowsAttributes() const { return options_->display_level != kShowEntityNames; }

// Primary rows show at every level except names only; the others are also hidden at
// kShowPrimaryKeys.
bool EntityShape::ShowsRow(const AttributeRow& row) const {
  return ShowsAttributes() && (row.primary || options_->display_level != kShowPrimaryKeys);
}

// The physical view falls back to the logical name when no column name is set.
std::string EntityShape::RowName(const AttributeRow& row) const {
  if (options_->display_level == kShowPhysical && !row.column.empty()) return row.column;
  return row.name;
}

// NOT NULL belongs to the type column, so it disappears with it when data types are off. A row
// without a type shows just "NOT NULL".
std::string EntityShape::RowType(const AttributeRow& row) const {
  if (!options_->data_types) return {};
  std::string t = row.type;
  if (row.not_null) t += t.empty() ? "NOT NULL" : " NOT NULL";
  return t;
}

DSize EntityShape::Layout() {
  tgraphcontext& c = *Context;
  places_.clear();
  const std::string title = options_->display_level == kShowPhysical && !Content.table_name.empty()
                                ? Content.table_name
                                : Content.name;
  TFont bold = options_->font;
  bold.bold = true;
  c.canvas->SetFont(bold, kBlack);
  const int32_t title_w = c.PageTextWidth(title);
  // An empty title is measured as "W", so the header keeps the height of a line.
  const int32_t title_h = c.PageTextHeight(title.empty() ? "W" : title);
  // The title must stay the first entry, because Paint draws the first one in bold, the font it is
  // measured with here.
  places_.push_back({{kPad, kPad, kPad + title_w, kPad + title_h}, title, kBlack});
  header_h_ = title_h + 2 * kPad;
  int32_t width = title_w + 2 * kPad;

  c.canvas->SetFont(options_->font, kBlack);
  const int32_t line_h = c.PageTextHeight("W");
  // column widths: markers, names (for aligned types)
  int32_t marker_w = 0, name_w = 0;
  // The widest marker and name among the visible rows must be known before any row is placed,
  // since they set the common column positions.
  for (const AttributeRow& row : Content.attributes) {
    if (!ShowsRow(row)) continue;
    const std::string m = Markers(row);
    if (!m.empty()) marker_w = std::max(marker_w, c.PageTextWidth(m));
    name_w = std::max(name_w, c.PageTextWidth(RowName(row)));
  }
  // Names start in one column whether or not their row has markers: with marker_w 20 that is 4 +
  // 20 + 8 = 32, and without any markers it is 4.
  const int32_t name_x = kPad + (marker_w > 0 ? marker_w + kGap : 0);
  auto place_row = [&](const AttributeRow& row, int32_t y) {
    const DColor color = !options_->type_colors ? kBlack
                         : row.inherited        ? kInheritedColor
                         : row.foreign          ? kForeignColor
                                                : kBlack;
    const std::string m = Markers(row);
    if (!m.empty())
      places_.push_back({{kPad, y, kPad + c.PageTextWidth(m), y + line_h}, m, kMarkerColor});
    const std::string name = RowName(row);
    const int32_t w = c.PageTextWidth(name);
    places_.push_back({{name_x, y, name_x + w, y + line_h}, name, color});
    int32_t right = name_x + w;
    const std::string type = RowType(row);
    if (!type.empty()) {
      // Aligned types start after the widest name, others right after their own. With name_x 32,
      // name_w 80 and a name 50 wide, that is 120 against 90.
      const int32_t type_x = options_->align_columns ? name_x + name_w + kGap : right + kGap;
      const int32_t tw = c.PageTextWidth(type);
      places_.push_back({{type_x, y, type_x + tw, y + line_h}, type, kBlack});
      right = type_x + tw;
    }
    width = std::max(width, right + kPad);
  };

  // With title and line heights of 16, header_h_ is 24 and the first row starts at 28. Two key
  // rows bring y to 60, keys_bottom_ to 64 and the next section to 68.
  int32_t y = header_h_ + kPad;
  if (ShowsAttributes()) {
    for (const AttributeRow& row : Content.attributes)
      if (row.primary) {
        place_row(row, y);
        y += line_h;
      }
    // an empty key section keeps half a line, so the separator does not touch the header
    if (y == header_h_ + kPad) y += line_h / 2;
    keys_bottom_ = y + kPad;
    y = keys_bottom_ + kPad;
    for (const AttributeRow& row : Content.attributes)
      if (!row.primary && ShowsRow(row)) {
        place_row(row, y);
        y += line_h;
      }
    attrs_bottom_ = y + kPad;
    if (options_->indexes && !Content.indexes.empty()) {
      y = attrs_bottom_ + kPad;
      for (const std::string& index : Content.indexes) {
        const int32_t w = c.PageTextWidth(index);
        places_.push_back({{kPad, y, kPad + w, y + line_h}, index, kMarkerColor});
        width = std::max(width, w + 2 * kPad);
        y += line_h;
      }
    }
    y += kPad;
  } else {
    // With names only, both section bottoms collapse onto the header and the box ends there.
    keys_bottom_ = attrs_bottom_ = header_h_;
    y = header_h_;
  }
  return {std::max(width, kMinWidth), y};
}

void EntityShape::Recalc() {
  TGraph_Base::Recalc();
  // Layout runs for a manually sized box too, because Paint needs the text places; only the
  // measured size is dropped.
  const DSize size = Layout();
  if (!ManualSize) {
    Width = size.cx;
    Height = size.cy;
  }
}

std::vector<EntityShape::TextPlace> EntityShape::TextPlaces() const {
  std::vector<TextPlace> out = places_;
  for (TextPlace& p : out) {
    p.rect.left += X;
    p.rect.right += X;
    p.rect.top += Y;
    p.rect.bottom += Y;
  }
  return out;
}

// The shadow strip at the right and bottom is included whether or not shadows are on.
DRect EntityShape::HitBounds() const {
  DRect r = Bounds();
  r.right += kShadow;
  r.bottom += kShadow;
  return r;
}

std::string EntityShape::GetHint(int32_t, int32_t) const { return Content.name; }

void EntityShape::Paint() {
  TGraph_Base::Paint();
  tgraphcontext& c = *Context;
  Canvas& canvas = *c.canvas;
  const DRect box{X, Y, X + Width, Y + Height};
  const bool rounded = Content.dependent;
  // The shadow goes first, so that the box covers all but the strip sticking out.
  if (c.ShadowOn) {
    c.UsePen(kShadowColor);
    canvas.SetBrush({kShadowColor});
    const DRect shadow{box.left + kShadow, box.top + kShadow, box.right + kShadow,
                       box.bottom + kShadow};
    if (rounded)
      c.PageRoundRect(shadow, kCorner, kCorner);
    else
      c.PageFillRect(shadow);
  }
  c.UsePen(kBlack);
  canvas.SetBrush({Content.color});
  if (rounded)
    c.PageRoundRect(box, kCorner, kCorner);
  else
    c.PageRectangle(box);

  // separators: below the header, below the key section, above the indexes
  auto separator = [&](int32_t y) {
    // A box sized smaller than its content may end above a section, whose separator is then left
    // out.
    if (y >= Height) return;
    c.PageMoveTo(X, Y + y);
    c.PageLineTo(X + Width, Y + y);
  };
  if (ShowsAttributes()) {
    separator(header_h_);
    separator(keys_bottom_);
    if (options_->indexes && !Content.indexes.empty()) separator(attrs_bottom_);
  }

  canvas.SetBrush(kHollowBrush);
  TFont bold = options_->font;
  bold.bold = true;
  bool first = true;
  for (const TextPlace& p : places_) {
    canvas.SetFont(first ? bold : options_->font, p.color);
    first = false;
    const int32_t tx = X + p.rect.left, ty = Y + p.rect.top;
    if (ManualSize)  // a box the user made smaller cuts its text at the frame
      c.PageTextRect(box, tx, ty, p.text);
    else
      c.PageTextOut(tx, ty, p.text);
  }
  // Drawn last, so the marks lie on top of the box and its text.
  DrawSelectionMarks(*this);
}

}  // namespace dravelin
