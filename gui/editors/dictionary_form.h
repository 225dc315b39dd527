// What the dictionary list editor decides, without a window: the working copies of the domains,
// adding, editing and deleting them, the dictionary file, and OK with its duplicate check.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/files/dict_file.h"
#include "core/model/dict_item.h"

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

// The error of OK when two domains share a name or a physical name.
inline constexpr const char* kDuplicateDictNames = "Ve slovníku jsou duplicitní názvy";

class DictionaryForm {
 public:
  // Works on copies of the project's domains. Restricted (opened from the attribute editor),
  // nothing may be deleted, loaded or saved.
  DictionaryForm(TProjekt& project, bool restricted);

  bool Restricted() const { return restricted_; }
  bool Changed = false;  // an item was added, edited or deleted
  TProjekt& project() const { return project_; }

  // The working items in list order (grid row n shows item n - 1).
  const std::vector<std::unique_ptr<TDict_item>>& Items() const { return items_; }
  // The working item of that index, or nullptr.
  TDict_item* Item(int index) const;
  // The grid's rows: max(2, items + 1), the caption row included.
  int GridRowCount() const { return std::max<int>(2, static_cast<int>(items_.size()) + 1); }
  // Column 2 of an item's row: its type's text with its length and decimals.
  std::string TypeText(const TDict_item& item) const;

  // A new item with an identifier of the project's dictionary (not added anywhere).
  std::unique_ptr<TDict_item> NewItem() const;
  // An item the item editor accepted joins the working list; changed is that editor's flag.
  void Added(std::unique_ptr<TDict_item> item, bool changed);
  // An existing item was edited; changed is the item editor's flag.
  void Edited(bool changed) { Changed = Changed || changed; }
  // Removes the item of that index. An item attributes use is removed only when the user agrees
  // (DictItemInUseQuestion, Yes/No) to convert those attributes to the model's domain's type; that conversion is
  // done on the model at once, marks it modified and stays when the dialog is cancelled. False
  // when nothing was removed (restricted, no such item, or No).
  bool Delete(int index);
  // True once a deletion converted attributes of the model.
  bool ModelTouched() const { return model_touched_; }

  // Writes the working items as a dictionary file of the project's platform. Throws EFileError.
  void Save(const std::string& path) const;
  // Appends the domains of a dictionary file, with fresh identifiers and their types moved onto
  // the project's platform (ImportDictItems); Changed stays as it was. Throws what ReadDictFile
  // throws, adding nothing then.
  DictImport Load(const std::string& path);

  // The error of OK, or empty when OK may apply: kDuplicateDictNames when two items have equal
  // NAMEs or equal PHNAMEs (trimmed, letter case ignored; two blank physical names are equal).
  std::string Duplicates() const;
  // Applies OK: the project's dictionary is replaced by the working items, the attributes'
  // snapshots are taken and the project is marked modified.
  void Apply();

 private:
  TProjekt& project_;
  bool restricted_;
  bool model_touched_ = false;
  std::vector<std::unique_ptr<TDict_item>> items_;
};

// The rows of the usage list of a domain: each attribute with no type of its own whose domain it
// is, in attribute-list order, as (its entity's NAME, its RoleOrName).
std::vector<std::pair<std::string, std::string>> DictItemUsers(const TProjekt& project,
                                                               int32_t item);

}  // namespace dravelin::gui
