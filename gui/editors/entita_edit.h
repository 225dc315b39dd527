// Tf_entita_view: the entity editor. The entity's names, key constraint name, generation switch,
// description, trigger text and storage, its attributes, indexes and alternate keys in grids, the
// parents and children in a tree, and the user-defined properties, all on working copies that OK
// writes into the model in one step. The decisions live in EntityForm.
#pragma once

#include <functional>

#include "gui/editors/entity_form.h"
#include "gui/editors/predek.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace dravelin::gui {

class TImpGrid;
class TUVEdit;

class Tf_entita_view : public TForm_predek {
  Q_OBJECT

 public:
  Tf_entita_view(TProjekt& project, int32_t entity, QWidget* parent = nullptr);
  ~Tf_entita_view() override;

  EntityForm& form() { return form_; }
  // The index and alternate-key editors: called with the form and the object to edit, or nullptr
  // for a new one; they answer whether the form's lists changed. Tf_index_edit and
  // Tf_AlterKey_Edit unless replaced; while unset, Add and Edit of that grid are not offered
  // (Delete is).
  using KeyEditor = std::function<bool(EntityForm& form, TBase* object, QWidget* parent)>;
  void setIndexEditor(KeyEditor editor);
  void setAlterKeyEditor(KeyEditor editor);

  // Checks the entity; on success replaces its parts in the model and closes, otherwise one error
  // box lists every failure and the dialog stays.
  void Ok();
  // Opens the attribute editor on the working attribute (a new one when nullptr).
  void EditAttribute(TAtribut* attribute);

 protected:
  void StoreOnCancel() override;
  bool EditsEmpty() const override { return form_.EditsEmpty(); }

 private:
  void BuildControls();
  // Add, Edit (the button or a double-click) and Delete of a key grid through its editor.
  template <class T>
  void WireKeyGrid(TImpGrid* grid, QPushButton* add, QPushButton* edit, QPushButton* remove,
                   KeyEditor& editor, void (Tf_entita_view::*refresh)(),
                   void (EntityForm::*erase)(const T&));
  void LoadControls();
  void StoreControls();
  void RefreshAttributes(int current = -1);
  void RefreshIndexes();
  void RefreshAlterKeys();
  void FillTree();
  TAtribut* CurrentAttribute() const;
  void MoveAttribute(int step);
  void QuickAdd();
  void UpdateDefaultButton();

  TProjekt& project_;
  EntityForm form_;
  KeyEditor index_editor_, alter_key_editor_;
  QLineEdit *e_entita_, *e_tabulka_, *e_PkConstraintName_, *e_atrname_;
  QCheckBox* ch_generovat_;
  QPlainTextEdit *m_poznamka_, *m_trigger_user_, *M_storage_;
  TImpGrid *g_atrib_, *g_index_, *g_altkeys_;
  QTreeWidget* TreeView1_;
  QPushButton *b_ok_, *b_speed_add_, *b_add_index_, *b_edit_index_, *b_add_altkey_, *b_edit_altkey_;
  TUVEdit* properties_;
};

}  // namespace dravelin::gui
