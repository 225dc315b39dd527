/*
 * Shows the open projects as a tree and turns the activation of a diagram node into
 * diagramRequested. ShowProjects throws the old items away and builds new ones, carrying the
 * expanded state over by text paths. Diagram items store their project's index in projects_, so
 * the items and that vector must be replaced together; OpenItem reads the index back.
 */
#include "gui/model_tree.h"

#include <QSet>
#include <algorithm>

#include "core/project/projekt.h"
#include "gui/workspace.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

namespace {

// Item data: which project (its index in projects_) and, for a diagram, which one.
constexpr int kProjectRole = Qt::UserRole;
constexpr int kSubmodelRole = Qt::UserRole + 1;
constexpr int kDataFlowRole = Qt::UserRole + 2;

// A node's path of texts from the top, to find it again after a rebuild.
QString PathOf(const QTreeWidgetItem* item) {
  // The separator is a control character that names hardly contain, so the texts of two levels do
  // not run together into another node's path.
  QString path;
  for (; item; item = item->parent()) path.prepend(item->text(0) + QChar(0x1f));
  return path;
}

// Only items made here carry the project role; OpenItem recognises a diagram by it.
QTreeWidgetItem* AddDiagram(QTreeWidgetItem* parent, const QString& name, int project,
                            int32_t submodel, bool data_flow) {
  auto* item = new QTreeWidgetItem(parent, {name});
  item->setData(0, kProjectRole, project);
  item->setData(0, kSubmodelRole, submodel);
  item->setData(0, kDataFlowRole, data_flow);
  return item;
}

}  // namespace

ModelTree::ModelTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("modelTree");
  setHeaderHidden(true);
  setUniformRowHeights(true);
  connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
    OpenItem(item);
  });
}

void ModelTree::ShowProjects(const std::vector<TProjekt*>& projects) {
  QSet<QString> expanded;
  // Must run before clear, which deletes the items the paths are read from.
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    if ((*it)->isExpanded()) expanded.insert(PathOf(*it));
  // The former projects are kept only to compare addresses and are not dereferenced, so a project
  // closed in the meantime does no harm here.
  const std::vector<TProjekt*> shown = std::move(projects_);
  clear();
  projects_ = projects;
  std::vector<QTreeWidgetItem*> opened;  // the nodes a newly shown model starts with open
  for (size_t p = 0; p < projects.size(); ++p) {
    const TProjekt& project = *projects[p];
    const int index = static_cast<int>(p);
    auto* top = new QTreeWidgetItem(this, {Q(DisplayName(project))});
    top->setToolTip(0, Q(project.FileName));
    auto* diagrams = new QTreeWidgetItem(top, {tr("Diagrams")});
    for (const auto& submodel : project.Submodels)
      AddDiagram(diagrams, Q(submodel.NAME.str()), index, submodel.ID, false);
    if (project.Processes.Count() > 0)
      AddDiagram(diagrams, tr("Data-flow diagram"), index, 0, true);
    auto* entities = new QTreeWidgetItem(top, {tr("Entities (%1)").arg(project.Entities.Count())});
    for (const auto& entity : project.Entities)
      new QTreeWidgetItem(entities, {Q(entity.NAME.str())});
    auto* relations = new QTreeWidgetItem(
        top, {tr("Relationships (%1)").arg(project.Relations.Count())});
    for (const auto& relation : project.Relations)
      new QTreeWidgetItem(relations, {Q(relation.NAME.str())});
    // A project that was not in the previous list starts with its top node and its diagrams open.
    if (std::find(shown.begin(), shown.end(), &project) == shown.end())
      opened.insert(opened.end(), {top, diagrams});
  }
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    if (expanded.contains(PathOf(*it))) (*it)->setExpanded(true);
  for (QTreeWidgetItem* item : opened) item->setExpanded(true);
}

void ModelTree::OpenItem(QTreeWidgetItem* item) {
  const QVariant project = item->data(0, kProjectRole);
  // Headings, entities and relationships have no project role, so activating them requests
  // nothing.
  if (!project.isValid()) return;
  render::DiagramChoice which;
  which.submodel = item->data(0, kSubmodelRole).toInt();
  // Level 0 asks for the top data-flow diagram; for a submodel dfd_level stays unset.
  if (item->data(0, kDataFlowRole).toBool()) which.dfd_level = 0;
  emit diagramRequested(projects_.at(static_cast<size_t>(project.toInt())), which);
}

}  // namespace dravelin::gui
