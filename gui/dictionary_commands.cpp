// The main window's dictionary commands: the domains, the check dictionary and one domain's
// editor from the model tree.
#include "core/project/projekt.h"
#include "gui/editors/dict_check_edit.h"
#include "gui/editors/dict_edit.h"
#include "gui/editors/slov_edit.h"
#include "gui/main_window.h"

namespace dravelin::gui {

void MainWindow::editDictionary() {
  TProjekt* project = CurrentProject();
  if (!project) return;
  Tf_dict dialog(*project, false, this);
  dialog.exec();
  // attributes that use a domain show its new type; a deletion that converted attributes
  // changed the model even when the dialog was cancelled
  if (dialog.Accepted || dialog.form().ModelTouched()) ModelChanged(*project);
}

void MainWindow::editCheckDictionary() {
  TProjekt* project = CurrentProject();
  if (!project) return;
  Tf_dictCheck dialog(*project, this);
  dialog.exec();
  if (dialog.Accepted) ModelChanged(*project);
}

void MainWindow::editDictItem(int32_t item) {
  TProjekt* project = CurrentProject();
  TDict_item* domain = project ? project->Dictionary.FindById(item) : nullptr;
  if (!domain) return;
  Tf_slov_edit dialog(*project, *domain, this);
  dialog.exec();
  if (!dialog.Accepted) return;
  project->TakeAttributeSnapshots();
  project->SetModified(true);
  ModelChanged(*project);
}

}  // namespace dravelin::gui
