// The diagram window's commands beyond the pointer: selecting everything, lining boxes up,
// finding and renaming, the grid options of the submodel, and the automatic layout.
#include <QApplication>
#include <algorithm>
#include <vector>

#include "core/model/submodel.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/diagram_view.h"
#include "layout/layout_submodel.h"

namespace dravelin::gui {

void DiagramView::selectAll() {
  // The old selection is dropped first, so shapes already selected aren't added a second time.
  context_.Selection.ClearSelection();
  for (tlistbase* layer : {&context_.FrontLayer, &context_.BackLayer})
    for (size_t i = 0; i < layer->Count(); ++i) context_.Selection.Add(layer->Get(i));
  viewport()->update();
  NotifySelection();
}

bool DiagramView::align(Alignment how) {
  // The current shape is taken first and so becomes the reference the others line up with.
  // Relation lines are left out, and the search through boxes keeps a shape that is both current
  // and listed from counting twice.
  std::vector<TGraph_Base*> boxes;
  const auto take = [&](TGraph_Base* shape) {
    if (shape && !dynamic_cast<tgraph_relace_abs*>(shape) &&
        std::find(boxes.begin(), boxes.end(), shape) == boxes.end())
      boxes.push_back(shape);
  };
  take(context_.Selection.Current);
  for (TGraph_Base* shape : context_.Selection.Items()) take(shape);
  // One box has nothing to line up with.
  if (boxes.size() < 2) return false;
  // A copy of the rectangle, so the target stays fixed while boxes are moved.
  const DRect to = boxes.front()->GetRect();
  for (TGraph_Base* box : boxes) {
    const DRect r = box->GetRect();
    // Each alignment changes one coordinate; the other keeps its value, so boxes move along one
    // axis only.
    int32_t x = r.left, y = r.top;
    switch (how) {
      case Alignment::Left:
        x = to.left;
        break;
      case Alignment::Right:
        x = to.right - r.Width();
        break;
      case Alignment::Top:
        y = to.top;
        break;
      case Alignment::Bottom:
        y = to.bottom - r.Height();
        break;
      case Alignment::CentreAcross:
        // Centres are matched in whole units: a target from 100 to 200 and a box 40 wide give 150
        // - 20 = 130 as the new left edge.
        x = (to.left + to.right) / 2 - r.Width() / 2;
        break;
      case Alignment::CentreDown:
        y = (to.top + to.bottom) / 2 - r.Height() / 2;
        break;
    }
    if (x != r.left || y != r.top) box->MoveTo(x, y);
  }
  context_.PrepareRepaint();
  // The shapes have moved but the model has not until this call. False means that no stored
  // position differs, so the project isn't marked as modified.
  if (!WriteBackPositions()) return false;
  project_->SetModified(true);
  viewport()->update();
  emit modelChanged();
  return true;
}

bool DiagramView::findEntity(const QString& text) {
  if (text.isEmpty()) return false;
  const auto [kind, selected] = singleSelection();
  // The search goes on from the selected entity, so repeated calls step through the matches. With
  // no single entity selected, after is 0 and the search starts at the top.
  const int32_t after = kind == kKindEntity ? selected : 0;
  const TEntita* first = nullptr;
  const TEntita* next = nullptr;
  bool passed = after == 0;
  for (const TEntita& entity : project_->Entities) {
    // The starting entity is skipped before its name is tested, so it is not a result itself, even
    // if it is the only one containing the text.
    if (entity.ID == after) {
      passed = true;
      continue;
    }
    if (!scene_.EntityShapeOf(entity.ID) ||
        !QString::fromStdString(entity.NAME.str()).contains(text, Qt::CaseInsensitive))
      continue;
    // The first match is remembered for wrapping round: if B and D match and D is selected,
    // nothing follows D and the search returns to B.
    if (!first) first = &entity;
    if (passed) {
      next = &entity;
      break;
    }
  }
  if (!next) next = first;
  if (!next) return false;
  TGraph_Base* shape = scene_.EntityShapeOf(next->ID);
  context_.Selection.ClearSelection();
  context_.Selection.Select(shape);
  const DPoint centre = shape->Center();
  // The found entity is brought to the middle of the viewport, as far as the scroll ranges allow.
  ScrollToShow(QPointF(centre.x, centre.y),
               QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
  viewport()->update();
  NotifySelection();
  return true;
}

std::pair<uint8_t, int32_t> DiagramView::singleSelection() const {
  // Kind 0xFF with id 0 stands for "not exactly one entity or relationship"; renameSelection tests
  // for that kind.
  constexpr std::pair<uint8_t, int32_t> kNone{0xFF, 0};
  if (selectionCount() != 1) return kNone;
  const TGraph_Base* shape = context_.Selection.CurrentOrLast();
  if (!shape || !shape->ModelId ||
      (shape->Kind() != kKindEntity && shape->Kind() != kKindRelationLine))
    return kNone;
  return {shape->Kind(), shape->ModelId};
}

bool DiagramView::renameSelection(const QString& name) {
  const auto [kind, id] = singleSelection();
  const std::string text = name.trimmed().toStdString();
  if (kind == 0xFF || text.empty()) return false;
  // Both branches are cast to TBase so that the conditional has one type; a null result stays null
  // through the cast and is caught below.
  TBase* object = kind == kKindEntity ? static_cast<TBase*>(project_->Entities.FindById(id))
                                      : static_cast<TBase*>(project_->Relations.FindById(id));
  // An unchanged name counts as no rename, so the project is not marked as modified for it.
  if (!object || object->NAME.str() == text) return false;
  object->NAME = text;
  project_->SetModified(true);
  // The shapes are made anew from the model so that they show the new name; rebuild keeps the
  // selection by kind and id.
  rebuild();
  emit modelChanged();
  return true;
}

namespace {

// The submodel's option the diagram's context shows, changed in both; false when nothing changed.
bool SetSubmodelOption(TProjekt& project, const render::DiagramChoice& choice,
                       bool TSubmodel::*option, bool& shown, bool on) {
  if (shown == on) return false;
  shown = on;
  // A data-flow level has no submodel to store the option in. The display flag has changed by now,
  // but the model hasn't, hence false.
  if (choice.dfd_level) return false;
  TSubmodel* submodel = project.Submodels.FindById(choice.submodel);
  if (!submodel) return false;
  submodel->*option = on;
  project.SetModified(true);
  return true;
}

}  // namespace

void DiagramView::setGridShown(bool on) {
  const bool changed =
      SetSubmodelOption(*project_, choice_, &TSubmodel::LGRID, context_.ShowGrid, on);
  // Repainting doesn't depend on changed, because on a data-flow level the grid can switch while
  // the answer is false.
  viewport()->update();
  if (changed) emit modelChanged();
}

void DiagramView::setSnapToGrid(bool on) {
  if (SetSubmodelOption(*project_, choice_, &TSubmodel::LSNAPTOGRID, context_.SnapToGrid, on))
    emit modelChanged();
}

bool DiagramView::layoutDiagram(bool only_selection) {
  if (choice_.dfd_level) return false;
  LayoutOptions options;
  if (only_selection) {
    options.only_entities = selectedIds(kKindEntity);
    // A layout of the selection needs at least two entities; leaving only_entities as it is would
    // instead start a layout without a selection.
    if (options.only_entities.size() < 2) return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const LayoutResult result =
      LayoutSubmodel(*project_, choice_.submodel, measure_.canvas(), options);
  // Override cursors are stacked, so this must match the set call, and it comes before the error
  // dialog to give that a normal cursor.
  QApplication::restoreOverrideCursor();
  if (!result.ok) {
    CurrentDialogs().Show(DialogKind::Error, "The diagram could not be laid out: " + result.error,
                          DialogButtons::Ok);
    return false;
  }
  rebuild();
  // A layout of the selection leaves the zoom alone, so the user keeps the place they were working
  // in.
  if (!only_selection) zoomToFit();
  emit modelChanged();
  return true;
}

}  // namespace dravelin::gui
