// What the properties window shows of the diagram's selection: a title and rows of names and
// values. No widgets here.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "gui/model_outline.h"

namespace dravelin::gui {

struct SelectionProperties {
  std::string title;
  std::vector<std::pair<std::string, std::string>> rows;
  bool editable = false;  // the object has an editor to open
};

// The properties of the one selected object (an entity also lists its columns with their types
// and keys), or a count when several are selected, or a note when none is; an object that no
// longer exists counts as none.
SelectionProperties PropertiesOf(const TProjekt& project, OutlineRef ref, size_t selected);

}  // namespace dravelin::gui
