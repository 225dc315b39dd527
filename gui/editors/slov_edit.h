// Tf_slov_edit, the dictionary item (domain) editor: names, data type with length and decimals,
// description, check, default, two definition texts and the user-defined properties; and
// Tf_dict_pouzito, the read-only list of the attributes that use a domain. The decisions live in
// DictItemForm and DictItemUsers.
#pragma once

#include "gui/editors/dict_item_form.h"
#include "gui/editors/predek.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace dravelin::gui {

class TImpGrid;
class TUVEdit;

class Tf_slov_edit : public TForm_predek {
  Q_OBJECT

 public:
  // Edits the item on a copy; OK writes the copy back (the opener marks the model modified).
  Tf_slov_edit(TProjekt& project, TDict_item& item, QWidget* parent = nullptr);
  ~Tf_slov_edit() override;

  DictItemForm& form() { return form_; }

  // Stores the controls and checks them; on success the item takes the working values and the
  // dialog closes, otherwise one error box lists every failure and the dialog stays. A length
  // or decimals that is no integer is reported on its own and keeps the dialog open.
  void Ok();
  // As TForm_predek::reject, but a length or decimals that is no integer is reported and keeps
  // the dialog open.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void StoreOnCancel() override;
  bool EditsEmpty() const override { return form_.EditsEmpty(); }
  void Discarded() override { Changed = false; }

 private:
  void BuildControls();
  DictItemControls Read() const;
  void Show(const DictItemControls& controls);
  void ApplyRules();
  // Stores the controls; false (after the error box) when a number is no integer.
  bool Store();

  TProjekt& project_;
  DictItemForm form_;
  QLineEdit *e_name_, *e_nazev_fyz_, *e_length_, *e_decim_, *e_check_, *e_default_, *e_def_,
      *e_def2_;
  QLabel *length_label_, *decim_label_;
  QComboBox* C_type_;
  QPlainTextEdit* m_description_;
  TUVEdit* properties_;
};

class Tf_dict_pouzito : public QDialog {
  Q_OBJECT

 public:
  // The attributes that use the item as their domain, with their entities.
  Tf_dict_pouzito(const TProjekt& project, const TDict_item& item, QWidget* parent = nullptr);

 private:
  TImpGrid* gr1_;
};

}  // namespace dravelin::gui
