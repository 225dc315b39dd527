/*
 * Lets a project's dictionary be edited on copies. The constructor copies the domains into items_,
 * adding, deleting and importing work on that list, and Apply moves it back into the project.
 * Apply checks nothing itself, so Duplicates has to be asked first. Delete can reach past the
 * copies: converting a domain's users changes the project at once, which ModelTouched then
 * reports.
 */
#include "gui/editors/dictionary_form.h"

#include <unordered_set>

#include "core/model/atribut.h"
#include "core/model/entita.h"
#include "core/model/typ.h"
#include "core/platform/dialogs.h"
#include "core/platform/text.h"
#include "core/project/dict_question.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

DictionaryForm::DictionaryForm(TProjekt& project, bool restricted)
    : project_(project), restricted_(restricted) {
  for (const TDict_item& item : project.Dictionary) {
    auto copy = std::make_unique<TDict_item>();
    copy->Assign(item);
    items_.push_back(std::move(copy));
  }
}

TDict_item* DictionaryForm::Item(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index].get() : nullptr;
}

std::string DictionaryForm::TypeText(const TDict_item& item) const {
  return project_.DictItemTypeText(item);
}

std::unique_ptr<TDict_item> DictionaryForm::NewItem() const {
  std::unique_ptr<TBase> made = project_.Dictionary.CreateItemWithId();
  // The ownership passes from the base pointer to the typed one; the cast relies on Dictionary
  // making TDict_item objects.
  return std::unique_ptr<TDict_item>(static_cast<TDict_item*>(made.release()));
}

void DictionaryForm::Added(std::unique_ptr<TDict_item> item, bool changed) {
  items_.push_back(std::move(item));
  Changed = Changed || changed;
}

bool DictionaryForm::Delete(int index) {
  const TDict_item* item = Item(index);
  if (restricted_ || !item) return false;
  bool used = false;
  // Use is decided by identifier, so a name edited in the working copy makes no difference.
  for (const TAtribut& a : project_.Attributes) used = used || a.IDDICT == item->ID;
  if (used) {
    if (CurrentDialogs().Show(DialogKind::Warning, DictItemInUseQuestion(item->NAME.str()),
                              DialogButtons::YesNo) != DialogResult::Yes)
      return false;
    // the users keep the column they had: the model's domain as it stands, not the working copy
    project_.ConvertDictUsers(item->ID);
    project_.TakeAttributeSnapshots();
    project_.SetModified(true);
    model_touched_ = true;
  }
  // Reached only with no users or after a Yes; the erase comes last because the conversion above
  // still reads the item's ID.
  items_.erase(items_.begin() + index);
  Changed = true;
  return true;
}

void DictionaryForm::Save(const std::string& path) const {
  std::vector<const TDict_item*> items;
  for (const auto& item : items_) items.push_back(item.get());
  SaveDictFile(path, items, project_.IDSERVER);
}

DictImport DictionaryForm::Load(const std::string& path) {
  DictImport loaded = ImportDictItems(project_, ReadDictFile(path));
  for (auto& item : loaded.items) items_.push_back(std::move(item));
  // The loop left null pointers behind; clearing them leaves the caller only the rest of the
  // import's result.
  loaded.items.clear();
  return loaded;
}

std::string DictionaryForm::Duplicates() const {
  std::unordered_set<std::string> names, physical;
  // Both keys are trimmed and upper-cased before they are compared: " Price" and "PRICE" both
  // become "PRICE", so the second insert fails.
  for (const auto& item : items_)
    if (!names.insert(UpperCase(Trim(item->NAME.str()))).second ||
        !physical.insert(UpperCase(Trim(item->PHNAME))).second)
      return kDuplicateDictNames;
  return {};
}

void DictionaryForm::Apply() {
  // The working items replace the old ones, so the list is emptied first. They are moved out, so
  // the form is spent afterwards and Apply must run only once.
  project_.Dictionary.Clear();
  for (auto& item : items_) project_.Dictionary.Append(std::move(item));
  items_.clear();
  project_.TakeAttributeSnapshots();
  project_.SetModified(true);
}

std::vector<std::pair<std::string, std::string>> DictItemUsers(const TProjekt& project,
                                                               int32_t item) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const TAtribut& a : project.Attributes) {
    if (a.IDTYPE != 0 || a.IDDICT != item) continue;
    const TEntita* entity = project.Entities.FindById(a.IDENT);
    rows.emplace_back(entity ? entity->NAME.str() : std::string(), a.RoleOrName());
  }
  return rows;
}

}  // namespace dravelin::gui
