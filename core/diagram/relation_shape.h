// The relationship line in crow's-foot notation: solid for identifying relationships, dashed for
// non-identifying ones, dotted for those without key migration; the child end shows "many" with
// its optionality, the parent end "one" with its optionality (PARC1 / PARC2); the name is a
// movable label. Inheritance links are plain solid lines between an entity and the symbol.
#pragma once

#include "core/diagram/connector.h"

namespace dravelin {

struct RelationEnds {
  uint8_t kind = 0;              // the relationship's TYPEREL
  bool parent_optional = false;  // PARC1
  bool child_optional = false;   // PARC2
};

class RelationShape : public ConnectorShape {
 public:
  RelationShape(tgraphcontext& context, const ShapeOptions& options, TGraph_Base* parent,
                TGraph_Base* child, RelationEnds ends);

  RelationEnds Ends;

  void Paint() override;
  std::string GetHint(int32_t, int32_t) const override { return Label; }
  uint8_t Kind() const override { return kKindRelationLine; }

  // The line's pen style for a relationship kind.
  static PenStyle LineStyle(uint8_t kind);
};

class InheritLinkShape : public ConnectorShape {
 public:
  using ConnectorShape::ConnectorShape;
  void Paint() override;
  uint8_t Kind() const override { return kKindInheritLink; }
};

}  // namespace dravelin
