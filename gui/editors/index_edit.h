// Tf_index_edit: the index editor the entity editor opens on its working copies. Name, the
// unique, descending, case-sensitive and clustered marks, either the columns (picked from the
// entity's attributes) or an expression with its filter, the storage text and the user-defined
// properties, offered as the platform allows. The decisions live in IndexForm.
#pragma once

#include "gui/editors/index_form.h"
#include "gui/editors/predek.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dravelin::gui {

class KeyColumnsPanel;
class TUVEdit;

class Tf_index_edit : public TForm_predek {
  Q_OBJECT

 public:
  // Edits the entity editor's working index (a new one when nullptr) on a copy of its own.
  Tf_index_edit(EntityForm& entity, TIndex* index, QWidget* parent = nullptr);
  ~Tf_index_edit() override;

  IndexForm& form() { return form_; }
  // Checks the controls; on success writes the index and its columns into the entity editor's
  // working lists and closes, otherwise one error box lists every failure and the dialog stays.
  void Ok();

 protected:
  // Double-clicking the storage text opens the text editor on it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  IndexControls Read() const;
  // Shows the mode: the column picker or the expression fields enabled, the switch's caption.
  void ShowMode(bool column_mode);

  IndexForm form_;
  bool column_mode_ = true;
  QLineEdit *e_nazev_, *e_expr_, *e_filter_;
  QCheckBox *ch_unique_, *ch_descend_, *ch_casesensitive_, *ch_clustered_;
  QPlainTextEdit* m_storage_;
  QPushButton* sb_indextype_;
  KeyColumnsPanel* columns_;
  TUVEdit* properties_;
};

// The entity editor's index editor: opens Tf_index_edit on the index (a new one when nullptr)
// and answers whether it was accepted.
bool EditIndex(EntityForm& entity, TBase* index, QWidget* parent);

}  // namespace dravelin::gui
