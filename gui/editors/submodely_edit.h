// Tf_submodely_edit: the submodel editor. The name and display options of one submodel and, on
// the entity tab, which entities it shows; OK writes them into the submodel and the placement
// list it was given (the submodel list's working copies).
#pragma once

#include <optional>
#include <vector>

#include "gui/editors/predek.h"
#include "gui/editors/submodel_session.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace dravelin::gui {

class Tf_submodely_edit : public TForm_predek {
  Q_OBJECT

 public:
  // The submodel with the placements of the given list; with a preselection exactly those
  // entities start checked.
  Tf_submodely_edit(TProjekt& project, Placements& placements, TSubmodel& submodel,
                    QWidget* parent = nullptr);
  Tf_submodely_edit(TProjekt& project, const std::vector<int32_t>& preselection,
                    Placements& placements, TSubmodel& submodel, QWidget* parent = nullptr);
  ~Tf_submodely_edit() override;

  // Stores the controls; a blank name is refused with an error box, otherwise the checks become
  // placements, the submodel and the given list take the edits and the dialog closes accepted.
  void Ok();

 protected:
  void StoreOnCancel() override { StoreControls(); }
  bool EditsEmpty() const override { return !session_.HasEdits(Changed); }

 private:
  void BuildControls();
  void LoadControls();
  void StoreControls();
  // Every check set by the rule (true: all, false: none, nullopt: inverted).
  void SetChecks(std::optional<bool> to);

  SubmodelEditSession session_;
  QTabWidget* tabs_;
  QWidget* TabSheet1_;
  QLineEdit* e_nazev_;
  QCheckBox *ch_shadowed_, *ch_fyzicky_pohled_, *ch_indexy_, *ch_relace_, *ch_fullrolename_,
      *ch_AtrAlign_, *ch_streightlines_, *ch_TypAtrcolor_, *ch_grid_show_, *ch_grid_align_;
  QSpinBox *e_grid_roztec_x_, *e_grid_roztec_y_, *e_aligngridstepx_, *e_alignGridStepY_;
  QListWidget* cmb1_;
};

}  // namespace dravelin::gui
