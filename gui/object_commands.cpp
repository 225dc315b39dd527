// The main window's editors of project content outside the diagrams: the SQL objects, the
// submodel list and the gallery items.
#include <QMenu>
#include <set>

#include "core/files/galerie.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/editors/galer_polozka.h"
#include "gui/editors/submodely.h"
#include "gui/editors/triggery_edit.h"
#include "gui/gallery_dock.h"
#include "gui/main_window.h"

namespace dravelin::gui {

// The object names give the actions an identity that does not change with the translated captions.
// The gallery dock must exist before this is called, as its signal is connected here.
void MainWindow::CreateObjectCommands(QMenu& model) {
  model.addAction(tr("&Triggers, Procedures and Views…"), this, &MainWindow::editSqlObjects)
      ->setObjectName("editSqlObjects");
  model.addAction(tr("Sub&models…"), this, &MainWindow::editSubmodels)
      ->setObjectName("editSubmodels");
  model.addSeparator();
  connect(gallery_, &GalleryDock::itemEditRequested, this, &MainWindow::editGalleryItem);
}

void MainWindow::editSqlObjects() {
  TProjekt* project = CurrentProject();
  if (!project) return;
  Tf_triggery_edit dialog(*project, this);
  dialog.exec();
  // the window writes straight into the model: all it stored is one step of Undo
  if (dialog.Changed) ModelChanged(*project);
}

void MainWindow::editSubmodels() {
  TProjekt* project = CurrentProject();
  if (!project) return;
  // The IDs from before the dialog tell afterwards which submodels are new. With 1 and 2 before
  // and 1 and 3 after, the diagram of 2 is closed and that of 3 is opened.
  std::set<int32_t> before;
  for (const TSubmodel& submodel : project->Submodels) before.insert(submodel.ID);
  Tf_submodely dialog(*project, this);
  dialog.exec();
  if (!dialog.Accepted) return;
  CloseMissingDiagrams();
  ModelChanged(*project);
  for (const TSubmodel& submodel : project->Submodels)
    if (!before.count(submodel.ID)) showDiagram(project, {submodel.ID, std::nullopt});
}

// Goes through the tabs of all projects from the last to the first, since deleting a page removes
// its tab and moves the later ones down by one. Script windows and data-flow diagrams are passed
// over.
void MainWindow::CloseMissingDiagrams() {
  for (int i = tabs_->count() - 1; i >= 0; --i)
    if (auto* diagram = qobject_cast<DiagramView*>(tabs_->widget(i));
        diagram && !diagram->choice().dfd_level &&
        !diagram->project().Submodels.FindById(diagram->choice().submodel))
      delete diagram;
}

// An ID no longer in the gallery is ignored. An accepted edit is saved at once and takes no Undo
// step, as the gallery belongs to the workspace and not to a model.
void MainWindow::editGalleryItem(int32_t item) {
  TGalerPolozka* found = workspace_.Gallery().FindById(item);
  if (!found) return;
  Tf_galer_polozka dialog(*found, workspace_.TypeSets(), this);
  dialog.exec();
  if (!dialog.Accepted) return;
  workspace_.GalleryChanged();
  workspace_.SaveGallery();
  RefreshGallery();
}

}  // namespace dravelin::gui
