// Builds large models for the benchmarks: many entities with keys, unique attributes and
// alternate keys, identifying chains several levels deep, and one big tree under a root.
#pragma once

#include <cstdint>

#include "core/project/projekt.h"

namespace dravelin::bench {

struct ModelShape {
  int entities = 10000;
  int attributes_per_entity = 12;  // own attributes, before any migration
  int relationships = 12000;
  int big_tree_fanout = 8;  // the root of the big tree has fanout + fanout² + fanout³ descendants
  uint32_t seed = 42;
};

struct MadeModel {
  int32_t big_root = 0;  // the root entity of the big identifying tree
};

// Fills an empty project; foreign-key copies are left for key migration to derive.
MadeModel MakeLargeModel(TProjekt& project, const ModelShape& shape = {});

}  // namespace dravelin::bench
