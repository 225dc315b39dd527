// The diagram window's commands on the whole diagram: selecting everything, the grid options of
// the submodel, and the automatic layout.
#include <QApplication>

#include "core/model/submodel.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "layout/layout_submodel.h"

namespace dravelin::gui {

void DiagramView::selectAll() {
  context_.Selection.ClearSelection();
  for (tlistbase* layer : {&context_.FrontLayer, &context_.BackLayer})
    for (size_t i = 0; i < layer->Count(); ++i) context_.Selection.Add(layer->Get(i));
  viewport()->update();
}

namespace {

// The submodel's option the diagram's context shows, changed in both; false when nothing changed.
bool SetSubmodelOption(TProjekt& project, const render::DiagramChoice& choice,
                       bool TSubmodel::*option, bool& shown, bool on) {
  if (shown == on) return false;
  shown = on;
  if (choice.dfd_level) return false;
  TSubmodel* submodel = project.Submodels.FindById(choice.submodel);
  if (!submodel) return false;
  submodel->*option = on;
  project.SetModified(true);
  return true;
}

}  // namespace

void DiagramView::setGridShown(bool on) {
  const bool changed = SetSubmodelOption(*project_, choice_, &TSubmodel::LGRID, context_.ShowGrid, on);
  viewport()->update();
  if (changed) emit modelChanged();
}

void DiagramView::setSnapToGrid(bool on) {
  if (SetSubmodelOption(*project_, choice_, &TSubmodel::LSNAPTOGRID, context_.SnapToGrid, on))
    emit modelChanged();
}

bool DiagramView::layoutDiagram() {
  if (choice_.dfd_level) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const LayoutResult result = LayoutSubmodel(*project_, choice_.submodel, measure_.canvas());
  QApplication::restoreOverrideCursor();
  if (!result.ok) {
    CurrentDialogs().Show(DialogKind::Error, "The diagram could not be laid out: " + result.error,
                          DialogButtons::Ok);
    return false;
  }
  rebuild();
  zoomToFit();
  emit modelChanged();
  return true;
}

}  // namespace dravelin::gui
