// What the alternate-key editor decides, without a window: a copy of one of the entity editor's
// working alternate keys with private copies of its items, the physical name from the naming
// rule, the checks of OK and the write-back into the entity editor's working lists.
#pragma once

#include <memory>
#include <string>

#include "core/model/alter_key.h"
#include "gui/editors/entity_form.h"
#include "gui/editors/form_rules.h"
#include "gui/editors/key_columns.h"

namespace dravelin::gui {

// The values of the alternate-key editor's name fields.
struct AlterKeyControls {
  std::string name, physical;
};

using AlterKeyColumns = KeyColumns<TAlterKeyItem, &TAlterKeyItem::IDALTERKEY>;

class AlterKeyForm {
 public:
  // Edits a copy of the entity editor's working alternate key (a new key of the entity when
  // nullptr) and copies of its items from the entity editor's item list.
  AlterKeyForm(EntityForm& entity, TAlterKey* key);

  TAlterKey& Working() { return *working_; }
  AlterKeyColumns& Items() { return items_; }
  const WorkingList<TAtribut>& Attributes() const { return entity_.Attributes(); }

  // The name fields filled from the working copy.
  AlterKeyControls LoadControls() const;
  // The physical name the naming rule makes from the name.
  std::string PhysicalNameFor(const std::string& name) const;
  // The physical name once the name field is left: filled by the rule when it is blank and the
  // name is not, otherwise as it stands.
  std::string PhysicalOnLeavingName(const AlterKeyControls& controls) const;

  // The checks of OK on the fields and items; every failure adds its message.
  ValidationMessages Validate(const AlterKeyControls& controls) const;
  // Writes the fields into the copy, the copy into the key, and the items in place of the key's
  // in the entity editor's list; a new key joins the entity editor's keys. Call after Validate
  // found nothing.
  void Accept(const AlterKeyControls& controls);

 private:
  EntityForm& entity_;
  std::unique_ptr<TAlterKey> new_key_;  // a new key until accepted
  TAlterKey& key_;
  std::unique_ptr<TAlterKey> working_;
  AlterKeyColumns items_;
};

}  // namespace dravelin::gui
