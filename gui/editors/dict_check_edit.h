// Tf_dictCheck, the check dictionary (named reusable check conditions) as a list editor over the
// model's list, and Tf_dictCheck_edit, the editor of one of its items.
#pragma once

#include "gui/editors/predek.h"

class QLineEdit;

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

class Tf_dictCheck_edit : public TForm_predek_edit {
  Q_OBJECT

 public:
  // A new item of the source list for the target list, or the object.
  Tf_dictCheck_edit(TNewList& target, TListCleared& source, QWidget* parent = nullptr);
  Tf_dictCheck_edit(TNewList& target, TListCleared& source, TBase& object,
                    QWidget* parent = nullptr);

 protected:
  void LoadControls() override;
  // NAME (cut to 50 characters), Value and Note.
  void StoreControls() override;

 private:
  void BuildControls();

  QLineEdit *e_nazev_, *e_hodnota_, *e_poznamka_;
};

class Tf_dictCheck : public TForm_predek_EditList {
  Q_OBJECT

 public:
  // The project's check dictionary; OK applies the edits and marks the model modified.
  explicit Tf_dictCheck(TProjekt& project, QWidget* parent = nullptr);
};

}  // namespace dravelin::gui
