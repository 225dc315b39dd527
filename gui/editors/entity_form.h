// What the entity editor decides, without a window: the entity and its attributes, indexes and
// alternate keys as working copies, the grid texts, the double-click toggles, quick add, the
// deletion refusals, the checks of OK and the write-back that replaces the entity's parts in one
// step and brings the keys of its children in step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/alter_key.h"
#include "core/model/atribut.h"
#include "core/model/entita.h"
#include "core/model/index.h"
#include "gui/editors/form_rules.h"

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

// Working copies of one kind, owned, in the editor's order.
template <class T>
using WorkingList = std::vector<std::unique_ptr<T>>;

// The key picture of an attribute row.
enum class KeyMark { None, Primary, PrimaryForeign, Foreign };

// Grid columns of the attribute grid (column 0 numbers the rows).
enum AttributeColumn { kColKey = 1, kColName, kColColumn, kColType, kColNotNull, kColDescr };

class EntityForm {
 public:
  // Working copies of the entity (which must exist) and its parts, attributes and indexes in ORD
  // order (equal ORDs keep their list order); index columns named after their attributes.
  EntityForm(TProjekt& project, int32_t entity);

  TProjekt& project() const { return project_; }
  const TEntita& Entity() const { return entity_; }
  TEntita& Working() { return *working_; }
  const TEntita& Working() const { return *working_; }
  WorkingList<TAtribut>& Attributes() { return attributes_; }
  WorkingList<TIndex>& Indexes() { return indexes_; }
  WorkingList<TIndex_item>& IndexColumns() { return index_columns_; }
  WorkingList<TAlterKey>& AlterKeys() { return alter_keys_; }
  WorkingList<TAlterKeyItem>& AlterKeyColumns() { return alter_key_columns_; }
  // Set by every edit of the parts (the entity's own fields are compared instead).
  bool Changed = false;

  // --- the attribute grid ---
  static KeyMark KeyMarkOf(const TAtribut& attribute);
  // The text of a cell: name (RoleOrName), column name, type text, "Not Null", description.
  std::string CellText(const TAtribut& attribute, int column) const;
  // A double-click on a cell of the attribute: the key column flips PK (not of a foreign key),
  // the NOT NULL column flips NOTNULL (when the platform offers NOT NULL); a key attribute then
  // becomes NOT NULL when the platform wants key columns NOT NULL. False for the other columns
  // (the caller opens the attribute editor) and for a toggle refused.
  bool ToggleCell(TAtribut& attribute, int column);
  // A new attribute of the entity with the next identifier, not yet in the working list.
  std::unique_ptr<TAtribut> NewAttribute() const;
  // Appends an accepted new attribute.
  void AddAttribute(std::unique_ptr<TAtribut> attribute);
  // Quick add is offered while the trimmed name is not empty.
  static bool QuickAddOffered(const std::string& name);
  // A new attribute named by the trimmed text, its column name by the naming rule (and
  // remembered as its previous one), the platform's default type with its defaults; appended.
  void QuickAdd(const std::string& name, const std::string& table_name);
  // Why the attribute may not be deleted (foreign key, inherited, a column of an index or of an
  // alternate key), or empty.
  std::string DeleteRefusal(const TAtribut& attribute) const;
  // Deletes the attribute from the working list, or shows the refusal in an error box and
  // answers false.
  bool DeleteAttribute(const TAtribut& attribute);
  // Moves the item at from to position to (both inside the list).
  void MoveAttribute(int from, int to);
  void MoveIndex(int from, int to);
  // The index columns' NAMEs from their attributes' COLNAMEs (after an attribute edit).
  void RefreshIndexColumnNames();

  // --- indexes and alternate keys ---
  // Index grid texts: NAME, columns (or EXPR when the platform offers expressions and the index
  // has one), "Unique", "Desc"/"Asc", "Cluster".
  std::vector<std::string> IndexRow(const TIndex& index) const;
  // Alternate-key grid texts: NAME and its columns.
  std::vector<std::string> AlterKeyRow(const TAlterKey& key) const;
  // Removes the index (the key) with its columns.
  void DeleteIndex(const TIndex& index);
  void DeleteAlterKey(const TAlterKey& key);

  // --- relationships ---
  // NAMEs of the parents and children of the entity, once per relationship.
  std::vector<std::string> Parents() const { return Relatives(true); }
  std::vector<std::string> Children() const { return Relatives(false); }

  // --- OK and Cancel ---
  // The checks of OK on the working copies; every failure adds its message.
  ValidationMessages Validate() const;
  // True when Cancel loses nothing: the working entity equals the entity as opened and no part
  // changed.
  bool EditsEmpty() const;
  // The user-defined property values as the dialog's panel shows them (defaults filled in) are
  // the entity's as opened, so that only the user's own edits count for Cancel.
  void OpenWithVariables(const TextLines& variables);
  // Replaces the entity's attributes, indexes and alternate keys in the project by the working
  // copies (ORD := position), gives the entity the working values, then migrates keys from the
  // entity, takes the attribute snapshots and marks the project modified. Call after Validate
  // found nothing; the working lists are empty afterwards.
  void Accept();

 private:
  bool PlatformFlag(const char* name) const;
  const TAtribut* AttributeById(int32_t id) const;
  std::string JoinedColumnNames(int32_t key) const;
  std::vector<std::string> Relatives(bool parents) const;

  TProjekt& project_;
  TEntita& entity_;
  std::unique_ptr<TEntita> working_;
  std::unique_ptr<TEntita> opened_;  // the entity as opened, for the Cancel comparison
  WorkingList<TAtribut> attributes_;
  WorkingList<TIndex> indexes_;
  WorkingList<TIndex_item> index_columns_;
  WorkingList<TAlterKey> alter_keys_;
  WorkingList<TAlterKeyItem> alter_key_columns_;
};

// The platform flag, read as the editors read it: a value that is no integer counts as unset.
bool EditorFlag(const TProjekt& project, const char* name);

}  // namespace dravelin::gui
