// Builds large models for the benchmarks: many entities with keys, unique attributes and
// alternate keys, identifying chains several levels deep, and one big tree under a root.
#pragma once

#include <cstdint>
#include <memory>

#include "core/files/glob.h"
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

// The application's settings and shipped platforms, loaded once.
TGlobal& BenchPlatforms();

// The large model on the platform, in BenchPlatforms: the maker's eight type numbers become the
// platform's types of eight common kinds (length 40, decimals 2), then the foreign-key copies are
// derived.
std::unique_ptr<TProjekt> MakeLargeModelOn(int32_t platform, const ModelShape& shape = {});

// The large model on Firebird 3 as the diagram benchmarks draw it: the entities, six
// relationships per five entities, on a grid 45 columns wide (320 × 480 units a cell), in the main
// submodel with data types shown.
std::unique_ptr<TProjekt> MakeDiagramModel(int entities);

}  // namespace dravelin::bench
