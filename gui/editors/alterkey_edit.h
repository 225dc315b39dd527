// Tf_AlterKey_Edit: the alternate-key editor the entity editor opens on its working copies. The
// key's name and constraint (physical) name and its columns, picked from the entity's
// attributes. The decisions live in AlterKeyForm.
#pragma once

#include "gui/editors/alter_key_form.h"
#include "gui/editors/predek.h"

class QLineEdit;

namespace dravelin::gui {

class KeyColumnsPanel;

class Tf_AlterKey_Edit : public TForm_predek {
  Q_OBJECT

 public:
  // Edits the entity editor's working alternate key (a new one when nullptr) on a copy.
  Tf_AlterKey_Edit(EntityForm& entity, TAlterKey* key, QWidget* parent = nullptr);
  ~Tf_AlterKey_Edit() override;

  AlterKeyForm& form() { return form_; }
  // Checks the fields; on success writes the key and its columns into the entity editor's
  // working lists and closes, otherwise one error box lists every failure and the dialog stays.
  void Ok();

 private:
  AlterKeyControls Read() const;

  AlterKeyForm form_;
  QLineEdit *e_name_, *e_NamePh_;
  KeyColumnsPanel* columns_;
};

// The entity editor's alternate-key editor: opens Tf_AlterKey_Edit on the key (a new one when
// nullptr) and answers whether it was accepted.
bool EditAlterKey(EntityForm& entity, TBase* key, QWidget* parent);

}  // namespace dravelin::gui
