// The main window's clipboard commands (cut, copy and paste of model fragments, within one
// model, between open models and between running programs) and its gallery window.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDockWidget>
#include <QInputDialog>
#include <QMenu>
#include <Qsci/qsciscintilla.h>

#include "core/diagram/graph_base.h"
#include "core/files/gallery_items.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "gui/fragment_transfer.h"
#include "gui/gallery_dock.h"
#include "gui/main_window.h"

namespace dravelin::gui {

// Sets up the edit commands and the gallery dock. It creates transfer_ first because copySelection
// and pasteFragment dereference it without a check, so neither may run before this. The object
// names given to the actions matter too: the gallery dock's add request finds its action by name.
void MainWindow::CreateClipboardCommands(QMenu& edit) {
  transfer_ = std::make_unique<FragmentTransfer>(workspace_.Clipboard(), *QApplication::clipboard());
  // in a script window the commands work on its text
  const auto on_text = [this](void (QsciScintilla::*step)()) {
    // The cast gives null for a tab of another kind and when no tab is open. The result tells the
    // caller whether a text editor took the command, so the diagram is touched only when none did.
    auto* text = qobject_cast<QsciScintilla*>(tabs_->currentWidget());
    if (text) (text->*step)();
    return text != nullptr;
  };
  edit.addSeparator();
  edit.addAction(tr("Cu&t"), QKeySequence::Cut, this, [this, on_text] {
        if (!on_text(&QsciScintilla::cut)) cutSelection();
      })->setObjectName("cut");
  edit.addAction(tr("&Copy"), QKeySequence::Copy, this, [this, on_text] {
        if (!on_text(&QsciScintilla::copy)) copySelection();
      })->setObjectName("copy");
  edit.addAction(tr("&Paste"), QKeySequence::Paste, this, [this, on_text] {
        // The text editor gets the first chance. The diagram check must come before the viewport
        // is fetched below.
        if (on_text(&QsciScintilla::paste) || !currentDiagram()) return;
        // at the pointer when it is over the diagram, else at the view's centre
        QWidget* area = currentDiagram()->viewport();
        const QPoint pointer = area->mapFromGlobal(QCursor::pos());
        std::optional<QPoint> at;
        // The test uses viewport coordinates: in an 800 by 600 viewport a pointer mapped to (820,
        // 40) is outside, so the position stays empty.
        if (area->rect().contains(pointer)) at = pointer;
        pasteFragment(at);
      })->setObjectName("paste");
  edit.addSeparator();
  edit.addAction(tr("Add Selection to &Gallery…"), this, [this] {
        const DiagramView* diagram = currentDiagram();
        if (!diagram || (diagram->selectedIds(kKindEntity).empty() &&
                         diagram->selectedIds(kKindFreeText).empty())) {
          // The empty name is never judged, since the selection check in addSelectionToGallery
          // comes first and returns.
          addSelectionToGallery({});  // says what is missing
          return;
        }
        bool given = false;
        const QString name = QInputDialog::getText(this, tr("Add to Gallery"),
                                                   tr("Name of the gallery item:"),
                                                   QLineEdit::Normal, QString(), &given);
        // The flag separates a cancelled dialog from an empty name that was confirmed; the latter
        // still goes through the name check.
        if (given) addSelectionToGallery(name);
      })->setObjectName("addToGallery");

  gallery_ = new GalleryDock(this);
  // a tab beside the model tree: the diagram keeps the window's width
  addDockWidget(Qt::LeftDockWidgetArea, gallery_);
  // The outline dock must already exist as a child of the window to be found here; otherwise the
  // gallery stays alone in the left area. Raising the outline keeps it the visible tab.
  if (auto* outline = findChild<QDockWidget*>("modelOutlineDock")) {
    tabifyDockWidget(outline, gallery_);
    outline->raise();
  }
  // Triggering the menu action gives the dock's request the same selection check and name prompt
  // as the menu. The lookup happens at each request and its result is used unchecked, so the
  // object name must stay in step.
  connect(gallery_, &GalleryDock::addRequested, this,
          [this] { findChild<QAction*>("addToGallery")->trigger(); });
  connect(gallery_, &GalleryDock::deleteRequested, this, &MainWindow::deleteGalleryItem);
}

bool MainWindow::copySelection() {
  const DiagramView* diagram = currentDiagram();
  return diagram && transfer_->Copy(diagram->project(), diagram->selectedIds(kKindEntity),
                                    diagram->selectedIds(kKindFreeText));
}

bool MainWindow::cutSelection() {
  // Deletion runs only after a successful copy, so a failed copy leaves the selection in the
  // model.
  return copySelection() && currentDiagram()->deleteSelection();
}

bool MainWindow::pasteFragment(std::optional<QPoint> at_pixel) {
  DiagramView* diagram = currentDiagram();
  if (!diagram) return false;
  TSchranka* fragment = transfer_->ToPaste();
  return fragment && diagram->paste(*fragment, at_pixel);
}

void MainWindow::DropGalleryItem(DiagramView* diagram, int32_t item, QPoint pixel) {
  // The fragment comes straight from the gallery entry, bypassing transfer_; an unknown id does
  // nothing.
  if (TGalerPolozka* found = workspace_.Gallery().FindById(item))
    diagram->paste(found->Fragment, pixel);
}

void MainWindow::loadGallery(const QString& file) {
  workspace_.LoadGallery(file.toStdString());
  RefreshGallery();
}

bool MainWindow::addSelectionToGallery(const QString& name) {
  const DiagramView* diagram = currentDiagram();
  const std::vector<int32_t> entities =
      diagram ? diagram->selectedIds(kKindEntity) : std::vector<int32_t>();
  const std::vector<int32_t> free_texts =
      diagram ? diagram->selectedIds(kKindFreeText) : std::vector<int32_t>();
  // Without a diagram both lists are empty, so passing this check also guarantees that diagram is
  // not null further down.
  if (entities.empty() && free_texts.empty()) {
    CurrentDialogs().Show(DialogKind::Information,
                          "Select the entities to keep in the gallery in a diagram first.",
                          DialogButtons::Ok);
    return false;
  }
  const std::string fault = GalleryNameFault(workspace_.Gallery(), name.toStdString());
  // An empty fault text means the name is accepted.
  if (!fault.empty()) {
    CurrentDialogs().Show(DialogKind::Error, fault, DialogButtons::Ok);
    return false;
  }
  AddGalleryItem(workspace_.Gallery(), name.toStdString(),
                 qEnvironmentVariable("USER").toStdString(), {}, diagram->project(), entities,
                 free_texts);
  workspace_.GalleryChanged();
  workspace_.SaveGallery();
  RefreshGallery();
  return true;
}

void MainWindow::deleteGalleryItem(int32_t item) {
  // An id no longer in the gallery ends here, without a needless save or redraw.
  if (!workspace_.Gallery().FindById(item)) return;
  workspace_.Gallery().DeleteById(item);
  workspace_.GalleryChanged();
  workspace_.SaveGallery();
  RefreshGallery();
}

void MainWindow::RefreshGallery() {
  gallery_->showGallery(workspace_.Gallery(), workspace_.TypeSets());
}

}  // namespace dravelin::gui
