// What the relationship editor decides, without a window: the relationship's working copy, the
// keys of the parent it may reference, the list positions of the referential actions, the key
// columns that migrate into the child, the checks of OK and the write-back; and the key migration
// the caller runs once an edited relationship was accepted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/relace.h"
#include "core/platform/text.h"
#include "gui/editors/form_rules.h"

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

// The caption of the choice that references the parent's primary key.
inline constexpr const char* kPrimaryKeyChoice = "Primary key";

// One key of the parent the child may reference: the primary key (kind 0, no object), a unique
// attribute (kind 1) or an alternate key (kind 2), by the object's ID.
struct ParentKeyChoice {
  std::string text;
  uint8_t kind = kPrimaryKey;
  int32_t id = 0;
};

// The values of the editor's controls. Radio groups and lists by their item index; -1 selects
// nothing.
struct RelationshipControls {
  std::string name, physical_name, description;
  int kind = 0, parent_partial = 0, child_partial = 0;
  int parent_update = -1, parent_delete = -1, child_insert = -1, child_update = -1;
  int parent_key = 0;  // line of ParentKeyChoices
};

// One row of the key grid: the parent's key column and the child attribute it becomes.
struct MigratingColumn {
  std::string parent, child;
};

// Parent actions (none, RESTRICT, CASCADE, SET NULL, SET DEFAULT, in list order) between their
// list position and their stored code; an unknown code selects nothing, no selection keeps old.
int ParentActionPosition(uint8_t code);
uint8_t ParentActionCode(int position, uint8_t old_code);
// Child actions offer none and RESTRICT only; other stored codes select nothing.
int ChildActionPosition(uint8_t code);
uint8_t ChildActionCode(int position, uint8_t old_code);

class RelationshipForm {
 public:
  // Edits a copy of the relationship; the names of both entities are read now, for the picture.
  RelationshipForm(TProjekt& project, TRelace& relationship);

  TRelace& Working() { return *working_; }
  const TRelace& Working() const { return *working_; }
  const std::string& ParentName() const { return parent_name_; }
  const std::string& ChildName() const { return child_name_; }
  // The primary key first, then the parent's unique attributes and its alternate keys, each in
  // list order.
  const std::vector<ParentKeyChoice>& ParentKeyChoices() const { return choices_; }
  // The platform supports referential integrity by declarations or by triggers; without either
  // the actions are not offered (and stay as stored).
  bool ActionsOffered() const;

  // The controls filled from the working copy.
  RelationshipControls LoadControls() const;
  // Writes the controls into the working copy.
  void StoreControls(const RelationshipControls& controls);
  // The working copy references the key of that choice line.
  void ChooseParentKey(int line);
  // The key columns the working copy's parent key migrates with a link of that kind (none for a
  // link that migrates nothing): the parent's column and, by the copies the model holds now, the
  // child attribute each becomes (the column's own name while no copy exists).
  std::vector<MigratingColumn> MigratingColumns(int kind) const;
  // The checks of OK on the working copy.
  ValidationMessages Validate() const;
  // True when the working copy equals the relationship as it was opened.
  bool EditsEmpty() const;
  // The user-defined property values as the panel shows them (defaults filled in) count as the
  // opened ones, so that only the user's own edits count for Cancel.
  void OpenWithVariables(const TextLines& variables);
  // The relationship takes the working values and the project is marked modified; the caller
  // then runs MigrateAfterRelationshipEdit.
  void Accept();

 private:
  TProjekt& project_;
  TRelace& relationship_;
  std::unique_ptr<TRelace> working_;
  std::unique_ptr<TRelace> opened_;
  std::string parent_name_, child_name_;
  std::vector<ParentKeyChoice> choices_;
};

// After an edited relationship was accepted: the copies of both ends follow the relationship
// (key migration from the parent and from the child, which recomputes their dependency), the
// attributes' snapshots are taken and the project is marked modified.
void MigrateAfterRelationshipEdit(TProjekt& project, const TRelace& relationship);

}  // namespace dravelin::gui
