// Tf_atribut_edit: the attribute editor. Names, type or domain, length and decimals, key, NOT NULL,
// unique, default and check with their constraint names, two definition texts, description and
// the user-defined properties, offered as the platform and the attribute's kind allow. The
// decisions live in AttributeForm; this dialog only shows them.
#pragma once

#include <functional>
#include <string>

#include "gui/editors/attribute_form.h"
#include "gui/editors/predek.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace dravelin::gui {

class TUVEdit;

class Tf_atribut_edit : public TForm_predek {
  Q_OBJECT

 public:
  // Edits the attribute (on a copy of its own); table_name feeds the column-name rule.
  Tf_atribut_edit(TProjekt& project, TAtribut& attribute, const std::string& table_name,
                  QWidget* parent = nullptr);
  ~Tf_atribut_edit() override;

  AttributeForm& form() { return form_; }
  // Opens the dictionary editor; when set, sb_dict is offered and the type choice is rebuilt
  // after it closes.
  void setDictionaryEditor(std::function<void()> open);

  // Stores the controls and checks them; on success the attribute takes the working values and
  // the dialog closes, otherwise one error box lists every failure and the dialog stays.
  void Ok();

 protected:
  void StoreOnCancel() override;
  bool EditsEmpty() const override { return form_.EditsEmpty(); }

 private:
  void BuildControls();
  void FillTypeChoice();
  AttributeControls Read() const;
  void Show(const AttributeControls& controls);
  void ApplyRules();

  TProjekt& project_;
  AttributeForm form_;
  std::function<void()> dictionary_;
  bool shows_domain_ = false;
  QLineEdit *e_nazev_, *e_colname_, *E_rolename_, *e_length_, *e_decim_;
  QComboBox* c_typ_;
  QToolButton *b_colname_, *sb_dict_;
  QCheckBox *ch_key_, *ch_notnull_, *ch_unique_;
  QLineEdit *e_default_, *e_constraintDefault_, *e_check_, *e_constraintCheck_,
      *e_constraintunique_, *e_def_, *e_def2_;
  QPlainTextEdit* m_description_;
  QLabel *Label5_, *l_parent_;
  TUVEdit* properties_;
};

}  // namespace dravelin::gui
