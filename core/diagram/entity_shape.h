// The entity box: a header with the entity's name (or table name), the key section with the
// primary-key attributes, then the other attributes, each optionally with its data type and
// NOT NULL, and markers for primary, foreign and alternate keys. Dependent entities have rounded
// corners. The box is as large as its measured text unless the user sized it.
#pragma once

#include <string>
#include <vector>

#include "core/diagram/graph_base.h"
#include "core/diagram/shape_options.h"

namespace dravelin {

struct AttributeRow {
  std::string name;    // the name shown (role name or name)
  std::string column;  // the column name, shown in the physical view
  std::string type;    // the data type as text
  bool not_null = false;
  bool primary = false;
  bool foreign = false;
  bool alternate = false;
  bool inherited = false;
};

struct EntityContent {
  std::string name;
  std::string table_name;
  std::vector<AttributeRow> attributes;  // in model order; the key section takes the primary ones
  std::vector<std::string> indexes;      // shown when the options ask for indexes
  bool dependent = false;
  DColor color = kWhite;
};

class EntityShape : public tgraph_entita_abs {
 public:
  EntityShape(tgraphcontext& context, const ShapeOptions& options, EntityContent content);

  EntityContent Content;

  void Paint() override;
  // The size from the measured text unless ManualSize.
  void Recalc() override;
  DRect HitBounds() const override;
  std::string GetHint(int32_t x, int32_t y) const override;
  uint8_t Kind() const override { return kKindEntity; }

  // Where a text of the box goes: its measured rectangle in diagram units.
  struct TextPlace {
    DRect rect;
    std::string text;
    DColor color = kBlack;
  };
  // Every text of the box at its place, as the last Recalc laid them out.
  std::vector<TextPlace> TextPlaces() const;

  // "PK", "FK", "AK" joined by ",", for the row's keys.
  static std::string Markers(const AttributeRow& row);

 private:
  // The text of the row's name column and of its type column for the options.
  std::string RowName(const AttributeRow& row) const;
  std::string RowType(const AttributeRow& row) const;
  bool ShowsAttributes() const;
  bool ShowsRow(const AttributeRow& row) const;
  // Lays out the text relative to (0, 0); returns the content's size.
  DSize Layout();

  const ShapeOptions* options_;
  std::vector<TextPlace> places_;  // relative to the top-left corner
  int32_t header_h_ = 0;           // bottom of the header band
  int32_t keys_bottom_ = 0;        // bottom of the key section
  int32_t attrs_bottom_ = 0;       // bottom of the other attributes
};

}  // namespace dravelin
