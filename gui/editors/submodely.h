// Tf_submodely: the submodel list. The project's submodels in a grid with add, edit and delete,
// all on copies of the submodels and their placements that OK puts in place of the project's.
#pragma once

#include "gui/editors/predek.h"
#include "gui/editors/submodel_session.h"

namespace dravelin::gui {

class TImpGrid;

class Tf_submodely : public TForm_predek {
  Q_OBJECT

 public:
  explicit Tf_submodely(TProjekt& project, QWidget* parent = nullptr);

  const SubmodelListSession& session() const { return session_; }
  // The submodel editor on a new submodel; accepted, it joins the working list.
  void AddSubmodel();
  // The submodel editor on the working submodel of the grid's current row.
  void EditSubmodel();
  // Deletes the current row's submodel with its placements, after the question.
  void DeleteSubmodel();
  // Refuses repeated names with an error box; otherwise puts the working lists in place of the
  // project's and closes accepted.
  void Ok();

 private:
  void Refresh();
  // The working index of the grid's current row, or -1.
  int CurrentIndex() const;

  SubmodelListSession session_;
  TImpGrid* grid_;
};

}  // namespace dravelin::gui
