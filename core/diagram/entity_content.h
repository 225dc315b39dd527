// What an entity box shows, taken from the model: the names, the attributes with their types,
// NOT NULL and key markers, and the indexes. Gathers the attributes, alternate-key columns and
// indexes of every entity in one pass, so filling a large diagram stays linear.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/diagram/entity_shape.h"
#include "core/diagram/shape_options.h"

namespace dravelin {

class TProjekt;
class TEntita;
class TAtribut;
class TIndex;

class EntityContentMaker {
 public:
  EntityContentMaker(const TProjekt& project, const ShapeOptions& options);
  // The content of the entity's box (its colour left white; the placement decides it).
  EntityContent Make(const TEntita& entity) const;

 private:
  const TProjekt* project_;
  const ShapeOptions* options_;
  std::unordered_map<int32_t, std::vector<const TAtribut*>> attributes_;
  std::unordered_map<int32_t, std::vector<const TIndex*>> indexes_;
  std::unordered_set<int32_t> alternate_;  // attributes in an alternate key
};

}  // namespace dravelin
