/*
 * Keeps an alternate key's edits on copies until they are accepted, so giving up leaves the entity
 * editor's lists as they were. Controls are loaded from the working copy and checked as typed;
 * Accept then carries names and items over together and marks the entity changed.
 */
#include "gui/editors/alter_key_form.h"

#include "core/platform/text.h"
#include "core/platforms/name_rules.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

// The initialisers rely on the members' declaration order: key_ may bind to the object new_key_
// owns, and items_ needs key_.ID.
AlterKeyForm::AlterKeyForm(EntityForm& entity, TAlterKey* key)
    : entity_(entity),
      new_key_(NewKeyUnlessGiven<TAlterKey, &TAlterKey::IDENTITA>(key, entity.project().AlterKeys,
                                                                  entity.Entity().ID)),
      key_(key ? *key : *new_key_),
      working_(std::make_unique<TAlterKey>()),
      items_(entity.AlterKeyColumns(), key_.ID, entity.project().AlterKeyItems) {
  working_->Assign(key_);
}

AlterKeyControls AlterKeyForm::LoadControls() const {
  return {working_->NAME.str(), working_->PHNAME};
}

std::string AlterKeyForm::PhysicalNameFor(const std::string& name) const {
  return entity_.project().MakeAlterKeyName(name);
}

std::string AlterKeyForm::PhysicalOnLeavingName(const AlterKeyControls& c) const {
  // Spaces count as blank: name "Code" with physical "  " gets the rule's name, while a typed
  // "AK1" stays.
  if (!Trim(c.physical).empty() || Trim(c.name).empty()) return c.physical;
  return PhysicalNameFor(c.name);
}

ValidationMessages AlterKeyForm::Validate(const AlterKeyControls& c) const {
  ValidationMessages messages;
  if (Trim(c.name).empty()) messages.Add("Název alternativního klíče je prázdný");
  if (Trim(c.physical).empty()) messages.Add("Fyzický název alternativního klíče je prázdný");
  if (items_.Count() == 0) messages.Add("Alternativní klíč je prázdný");
  const TProjekt& p = entity_.project();
  if (std::string message; p.TypeSet && !ValidateUniqueName(*p.TypeSet, c.physical, message))
    messages.Add(message);
  return messages;
}

void AlterKeyForm::Accept(const AlterKeyControls& c) {
  working_->NAME = c.name;
  working_->PHNAME = c.physical;
  key_.Assign(*working_);
  items_.WriteBack(entity_.AlterKeyColumns());
  // The object itself does not move, so key_ stays valid; new_key_ is null afterwards, so a second
  // Accept would not add the key twice.
  if (new_key_) entity_.AlterKeys().push_back(std::move(new_key_));
  entity_.Changed = true;
}

}  // namespace dravelin::gui
