// Tf_relace_edit: the relationship editor. Names, the kind of link, the partiality of both ends,
// the referential actions, the parent key the child references, description and user-defined
// properties, with a picture of the relationship and the key columns that migrate. The decisions
// live in RelationshipForm; this dialog only shows them. Key migration is the caller's, after OK
// (MigrateAfterRelationshipEdit).
#pragma once

#include "gui/editors/predek.h"
#include "gui/editors/relationship_form.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace dravelin::gui {

class RelationshipPreview;
class TImpGrid;
class TUVEdit;

class Tf_relace_edit : public TForm_predek {
  Q_OBJECT

 public:
  // Edits the relationship on a copy of its own.
  Tf_relace_edit(TProjekt& project, TRelace& relationship, QWidget* parent = nullptr);
  ~Tf_relace_edit() override;

  RelationshipForm& form() { return form_; }

  // Stores the controls and checks them; on success the relationship takes the working values,
  // the project is marked modified and the dialog closes, otherwise one error box lists every
  // failure and the dialog stays.
  void Ok();

 protected:
  void StoreOnCancel() override;
  bool EditsEmpty() const override { return form_.EditsEmpty(); }

 private:
  void BuildControls();
  RelationshipControls Read() const;
  void Show(const RelationshipControls& controls);
  // The picture and the key grid from the controls as they stand.
  void RefreshPicture();
  void RefreshGrid();

  RelationshipForm form_;
  QLineEdit *e_name_, *e_fname_;
  QPlainTextEdit* m_description_;
  QButtonGroup *r_typ_, *r_parc1_, *r_parc2_;
  QComboBox *c_parent_update_, *c_parent_delete_, *c_child_insert_, *c_child_update_;
  QComboBox* cb_pkparent_;
  TImpGrid* sg1_;
  RelationshipPreview* Mvpanel1_;
  QTabWidget* tabs_;
  TUVEdit* properties_;
};

}  // namespace dravelin::gui
