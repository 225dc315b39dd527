// The display options of one diagram that the concrete shapes read: the submodel's options (or
// the project's for a data-flow level) gathered in one place.
#pragma once

#include <cstdint>

#include "core/diagram/canvas.h"
#include "core/platform/font.h"

namespace dravelin {

// What entity boxes show (the submodel's and the project's DISPLAYLEVEL).
enum DisplayLevel : uint8_t {
  kShowEntityNames = 0,   // the entity's name only
  kShowAttributes = 1,    // name, key section and the other attributes
  kShowPrimaryKeys = 2,   // name and the key section
  kShowPhysical = 3       // table name, key section and the other attributes by column name
};

struct ShapeOptions {
  DColor color = kWhite;  // fill of shapes without a colour of their own
  TFont font;
  bool full_role_name = false;  // a role-named copy shows the role and the parent's name
  bool straight_lines = true;   // relationship lines are routed in horizontal and vertical runs
  uint8_t display_level = kShowAttributes;
  bool align_columns = false;   // attribute types start in one column
  bool data_types = false;      // attributes show their type and NOT NULL
  bool indexes = false;         // entity boxes list their indexes
  bool relations = true;        // relationship lines are shown
  bool type_colors = true;      // key and inherited attributes are coloured by their origin
};

}  // namespace dravelin
