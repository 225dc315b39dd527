// The working copy behind the entity dialog: the entity's names and its attributes as rows, edited
// freely and checked, then written into the model in one go (or dropped on Cancel).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

struct AttributeRow {
  int32_t id = 0;  // 0 for a new attribute
  std::string name;
  int32_t type = 0;  // ID of a data type of the model's platform
  int32_t length = 0;
  bool primary_key = false;
  bool not_null = false;
  bool foreign_key = false;  // a copy key migration made: shown, not edited
};

struct EntityEdit {
  int32_t entity = 0;
  std::string name, table_name;
  std::vector<AttributeRow> rows;      // in the entity's order
  std::vector<int32_t> removed;        // attributes to delete (never foreign-key copies)

  // The entity's working copy; an entity of that ID must exist.
  static EntityEdit Of(const TProjekt& project, int32_t entity);
  // A new row for the model's default type, its name not yet taken.
  AttributeRow NewRow(const TProjekt& project) const;
  // Why the copy cannot be written, or empty: a blank entity or attribute name, or two
  // attributes of one name (letter case ignored).
  std::string Problem() const;
  // Writes the copy into the model: names (a renamed attribute's column name by the naming
  // rule), types, keys and NOT NULL; removed attributes deleted, new ones made; then the keys
  // migrate to the entity's children. The model is marked modified. The copy must have no
  // Problem().
  void Apply(TProjekt& project) const;
};

}  // namespace dravelin::gui
