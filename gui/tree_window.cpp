/*
 * Shows one project as a tree, a details grid and sortable tables, built from what BuildOutline,
 * DetailRows and BuildList return. showProject is the way in: it sets project_, rebuilds the tree
 * and fills the table on the open tab, leaving the others marked stale until shown. Tree items are
 * made lazily and keep raw pointers into outline_, so the outline may be replaced only once the
 * tree is cleared. Items carry their object's kind and ID in data roles, which double-clicks,
 * details and the popup menu read back through RefOf. Requests and changes leave as signals, and a
 * deletion shows only after the next showProject.
 */
#include "gui/tree_window.h"

#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/outline_deletion.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

namespace {

// Tree items keep these roles in column 0, table rows in their column 0 item. The key and node
// roles are set on tree items only; the node role holds a pointer cast to quintptr and is cleared
// once the children are made.
constexpr int kKindRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kKeyRole = Qt::UserRole + 2;
constexpr int kNodeRole = Qt::UserRole + 3;  // the outline node whose children are not made yet

// A null item gives a default OutlineRef, so callers can pass what item() or currentItem()
// returned and test only the kind.
OutlineRef RefOf(const QTableWidgetItem* item) {
  if (!item) return {};
  return {static_cast<OutlineKind>(item->data(kKindRole).toInt()), item->data(kIdRole).toInt()};
}

// MakeItem stores no kind or ID for a node of kind None, and a role that was not set reads back as
// 0.
OutlineRef RefOf(const QTreeWidgetItem* item) {
  if (!item) return {};
  return {static_cast<OutlineKind>(item->data(0, kKindRole).toInt()),
          item->data(0, kIdRole).toInt()};
}

// Small pictures told apart by shape and colour: entities as boxes (a dependent one with round
// corners), attributes as dots (gold for a key, blue for a foreign key, both halves for both),
// relationships as lines (solid when identifying).
QIcon Draw(OutlineIcon icon) {
  QPixmap pixmap(16, 16);
  // A new QPixmap has undefined content, so it is cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor key(0xd4, 0xa0, 0x17), foreign(0x2f, 0x6f, 0xc9), plain(0x8a, 0x8a, 0x8a);
  const QRectF dot(4, 4, 8, 8);
  switch (icon) {
    case OutlineIcon::EntityIndependent:
      p.setPen(QPen(QColor(0x33, 0x55, 0x88), 1.2));
      p.setBrush(QColor(0xdd, 0xe8, 0xf6));
      p.drawRect(QRectF(2.5, 3.5, 11, 9));
      p.drawLine(QPointF(2.5, 6.5), QPointF(13.5, 6.5));
      break;
    case OutlineIcon::EntityDependent:
      p.setPen(QPen(QColor(0x33, 0x55, 0x88), 1.2));
      p.setBrush(QColor(0xdd, 0xe8, 0xf6));
      p.drawRoundedRect(QRectF(2.5, 3.5, 11, 9), 3, 3);
      p.drawLine(QPointF(3.5, 6.5), QPointF(12.5, 6.5));
      break;
    case OutlineIcon::AttributePkFk:
      p.setPen(Qt::NoPen);
      p.setBrush(key);
      // drawPie counts in sixteenths of a degree, counter-clockwise from three o'clock: 90 * 16
      // starts at the top and sweeps the left half in gold, then 270 * 16 starts at the bottom and
      // sweeps the right half in blue.
      p.drawPie(dot, 90 * 16, 180 * 16);
      p.setBrush(foreign);
      p.drawPie(dot, 270 * 16, 180 * 16);
      break;
    case OutlineIcon::AttributePk:
    case OutlineIcon::AttributeFk:
    case OutlineIcon::Attribute:
      p.setPen(Qt::NoPen);
      p.setBrush(icon == OutlineIcon::AttributePk   ? key
                 : icon == OutlineIcon::AttributeFk ? foreign
                                                    : plain);
      p.drawEllipse(dot);
      break;
    case OutlineIcon::RelationshipIdentifying:
    case OutlineIcon::Relationship:
      p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6,
                    icon == OutlineIcon::Relationship ? Qt::DashLine : Qt::SolidLine));
      p.drawLine(QPointF(2, 8), QPointF(11, 8));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x40, 0x40, 0x40));
      p.drawEllipse(QRectF(10.5, 5.5, 5, 5));
      break;
    case OutlineIcon::None:
      return {};
  }
  return QIcon(pixmap);
}

// The icons are drawn at the first call, which must come after the application object exists
// because QPixmap needs it. They are indexed by enum value, so the array size has to cover every
// OutlineIcon, None included; a new icon needs a larger array as well as a case in Draw.
const QIcon& IconOf(OutlineIcon icon) {
  static const std::array<QIcon, 9> icons = [] {
    std::array<QIcon, 9> made;
    for (size_t i = 0; i < made.size(); ++i) made[i] = Draw(static_cast<OutlineIcon>(i));
    return made;
  }();
  return icons[static_cast<size_t>(icon)];
}

// Where a rebuild puts the window back: the keys of the nodes that were expanded and of the
// selected node, and the items made for them.
struct Restore {
  // One Restore serves a whole recursive build. Expansion and selection are only collected here,
  // because setExpanded has no effect on an item that is not in a tree yet.
  QSet<QString> expanded;
  QString selected;
  std::vector<QTreeWidgetItem*> to_expand;
  QTreeWidgetItem* to_select = nullptr;
};

// The node's item. Its children are made only when it is expanded, or holds the selected node
// (a node's key begins with its parent's), so that the large model's tree costs only what shows;
// until then the item keeps its node and shows that it has children.
QTreeWidgetItem* MakeItem(const OutlineNode& node, Restore& restore) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, Q(node.text));
  const QString key = Q(node.key);
  item->setData(0, kKeyRole, key);
  if (node.ref.kind != OutlineKind::None) {
    item->setData(0, kKindRole, static_cast<int>(node.ref.kind));
    item->setData(0, kIdRole, node.ref.id);
  }
  if (node.icon != OutlineIcon::None) item->setIcon(0, IconOf(node.icon));
  if (!node.children.empty()) {
    const bool expanded = restore.expanded.contains(key);
    // The character after the prefix must be a slash, or a sibling would match: with "e/12"
    // selected, the key "e/1" is a prefix but is followed by "2", so its children are not made.
    // The size test keeps that index in range when both keys are equal.
    if (expanded || (restore.selected.startsWith(key) && restore.selected.size() > key.size() &&
                     restore.selected[key.size()] == '/')) {
      QList<QTreeWidgetItem*> children;
      children.reserve(static_cast<qsizetype>(node.children.size()));
      for (const OutlineNode& child : node.children) children.append(MakeItem(child, restore));
      item->addChildren(children);
      if (expanded) restore.to_expand.push_back(item);
    } else {
      // The pointer stays good because outline_ is not changed while the tree's items exist; the
      // node passed in must therefore belong to outline_ and not be a temporary.
      item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
      // Without a forced indicator a childless item could not be opened by the user, and
      // itemExpanded would not come to make its children.
      item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
  }
  if (key == restore.selected) restore.to_select = item;
  return item;
}

}  // namespace

TreeWindow::TreeWindow(QWidget* parent)
    : QWidget(parent),
      tabs_(new QTabWidget(this)),
      tree_(new QTreeWidget(this)),
      details_(new QTableWidget(0, 2, this)),
      popup_(new QMenu(this)) {
  setObjectName("Tf_tree");
  tabs_->setObjectName("tabs");
  tabs_->setDocumentMode(true);
  tree_->setObjectName("TreeView1");
  tree_->setHeaderHidden(true);
  tree_->setUniformRowHeights(true);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  details_->setObjectName("grid");
  details_->setHorizontalHeaderLabels({"Název", "Hodnota"});
  details_->verticalHeader()->hide();
  details_->horizontalHeader()->setStretchLastSection(true);
  details_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  details_->setWordWrap(false);
  // Hidden until ShowDetails has rows to show.
  details_->hide();
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(tree_);
  split->addWidget(details_);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);
  tabs_->addTab(split, tr("Strom"));
  AddList(ListKind::Entities, "grid_ent", tr("Entity"));
  AddList(ListKind::Attributes, "grid_atr", tr("Atributy"));
  AddList(ListKind::Relationships, "grid_rel", tr("Relace"));
  AddList(ListKind::Dictionary, "grid_dict", tr("Slovník"));
  AddList(ListKind::Indexes, "grid_index", tr("Indexy"));
  AddList(ListKind::AlterKeys, "grid_AltKeys", tr("Alt. klíče"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_);

  popup_->setObjectName("PopupMenu1");
  // The object is looked up when the action is chosen, from the widget that ShowPopup remembered.
  QAction* remove = popup_->addAction(tr("Smazat"), this, [this] {
    deleteObject(RefAt(popup_source_));
  });
  remove->setObjectName("Smazatdek1");
  connect(tree_, &QTreeWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowPopup(tree_, at); });
  connect(tree_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { ShowDetails(item); });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (const OutlineRef ref = RefOf(item); ref.kind != OutlineKind::None && project_)
      emit editRequested(project_, ref);
  });
  // Fires for expansion by the user and by setExpanded alike; MakeChildren returns at once for
  // items whose children exist.
  connect(tree_, &QTreeWidget::itemExpanded, this, &TreeWindow::MakeChildren);
  // Connected after the tabs are added, so that adding the first one does not call it.
  connect(tabs_, &QTabWidget::currentChanged, this, &TreeWindow::FillCurrentList);
}

QTableWidget* TreeWindow::AddList(ListKind kind, const char* name, const QString& title) {
  auto* table = new QTableWidget(this);
  table->setObjectName(name);
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setWordWrap(false);
  table->horizontalHeader()->setStretchLastSection(true);
  table->horizontalHeader()->setSectionsClickable(true);
  table->setContextMenuPolicy(Qt::CustomContextMenu);
  // The kind's value is the index into lists_, sort_column_ and list_stale_, and FillCurrentList
  // casts it back, so the ListKind values must run from 0 to 5.
  const auto index = static_cast<size_t>(kind);
  lists_[index] = table;
  connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, kind](int column) {
    if (column < 1) return;  // the row number
    // Only the column is kept, not a direction, so a second click on the same header does not
    // reverse the order.
    sort_column_[static_cast<size_t>(kind)] = column;
    FillList(kind);
  });
  connect(table, &QTableWidget::customContextMenuRequested, this,
          [this, table](const QPoint& at) { ShowPopup(table, at); });
  connect(table, &QTableWidget::cellDoubleClicked, this, [this, table](int row) {
    // Only the item in column 0 carries the reference, whichever cell was clicked.
    if (const OutlineRef ref = RefOf(table->item(row, 0)); ref.kind != OutlineKind::None &&
                                                           project_)
      emit editRequested(project_, ref);
  });
  tabs_->addTab(table, title);
  return table;
}

void TreeWindow::showProject(TProjekt* project) {
  project_ = project;
  FillTree();
  // Marks the tables before filling the visible one, which clears its own mark; a tab opened later
  // finds its mark still set.
  list_stale_.fill(true);
  FillCurrentList();
}

void TreeWindow::FillTree() {
  Restore restore;
  // a node inside a collapsed one stays expanded too, when its parent is opened again, however
  // many rebuilds come between
  QSet<QString> made;
  // An item that exists tells its own state, so one the user collapsed drops out. A key without an
  // item keeps its earlier state: if "a/b" was open and "a" has been collapsed and not remade
  // since, "a/b" is carried over from expanded_. This also reopens a node that vanished and
  // returned.
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    const QString key = (*it)->data(0, kKeyRole).toString();
    made.insert(key);
    if ((*it)->isExpanded()) restore.expanded.insert(key);
  }
  for (const QString& key : std::as_const(expanded_))
    if (!made.contains(key)) restore.expanded.insert(key);
  expanded_ = restore.expanded;
  if (tree_->currentItem()) restore.selected = tree_->currentItem()->data(0, kKeyRole).toString();
  tree_->setUpdatesEnabled(false);
  // Must come before outline_ is assigned, since unopened items still point into the old outline.
  tree_->clear();
  outline_ = project_ ? BuildOutline(*project_) : OutlineNode{};
  if (project_) {
    QTreeWidgetItem* root = MakeItem(outline_, restore);
    tree_->addTopLevelItem(root);
    // Makes the root's children if MakeItem left them for later, as the root is always opened;
    // otherwise it does nothing.
    MakeChildren(root);
    root->setExpanded(true);
    for (QTreeWidgetItem* item : restore.to_expand) item->setExpanded(true);
    // Selected after the expansions, when the item is in the tree.
    if (restore.to_select) tree_->setCurrentItem(restore.to_select);
  }
  tree_->setUpdatesEnabled(true);
  // Called directly so that the details are also refreshed or hidden when no node was selected
  // again.
  ShowDetails(tree_->currentItem());
}

void TreeWindow::MakeChildren(QTreeWidgetItem* item) {
  const QVariant node = item->data(0, kNodeRole);
  if (!node.isValid()) return;
  // Cleared first, so the children are made once even if the item is expanded again.
  item->setData(0, kNodeRole, QVariant());
  item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
  Restore restore;
  // Uses the keys saved at the last fill, so nested nodes open again along with their parent. The
  // selection is left alone here.
  restore.expanded = expanded_;
  QList<QTreeWidgetItem*> children;
  for (const OutlineNode& child :
       reinterpret_cast<const OutlineNode*>(node.value<quintptr>())->children)
    children.append(MakeItem(child, restore));
  item->addChildren(children);
  // Done after addChildren, when the new items belong to the tree. Each of them already has its
  // children, so the nested itemExpanded call returns early.
  for (QTreeWidgetItem* open : restore.to_expand) open->setExpanded(true);
}

// The tree's own tab matches no table, so nothing is filled while it is shown.
void TreeWindow::FillCurrentList() {
  for (size_t i = 0; i < lists_.size(); ++i)
    if (tabs_->currentWidget() == lists_[i] && list_stale_[i]) FillList(static_cast<ListKind>(i));
}

void TreeWindow::FillList(ListKind kind) {
  const auto index = static_cast<size_t>(kind);
  QTableWidget* table = lists_[index];
  list_stale_[index] = false;
  table->setUpdatesEnabled(false);
  table->clearContents();
  if (!project_) {
    table->setRowCount(0);
    table->setUpdatesEnabled(true);
    return;
  }
  const OutlineList list = BuildList(*project_, kind, sort_column_[index]);
  table->setColumnCount(static_cast<int>(list.headers.size()));
  QStringList headers;
  for (const std::string& h : list.headers) headers << Q(h);
  table->setHorizontalHeaderLabels(headers);
  table->setRowCount(static_cast<int>(list.rows.size()));
  for (int r = 0; r < table->rowCount(); ++r) {
    const ListRow& row = list.rows[static_cast<size_t>(r)];
    // The row number takes column 0 and cells[0] goes to column 1, so the headers need one entry
    // more than the cells. The number item also carries the object's reference for RefOf.
    auto* number = new QTableWidgetItem(QString::number(r + 1));
    number->setData(kKindRole, static_cast<int>(row.ref.kind));
    number->setData(kIdRole, row.ref.id);
    number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(r, 0, number);
    for (size_t c = 0; c < row.cells.size(); ++c)
      table->setItem(r, static_cast<int>(c) + 1, new QTableWidgetItem(Q(row.cells[c])));
  }
  table->horizontalHeader()->setSortIndicatorShown(true);
  // Only draws the arrow: the table's own sorting is not enabled, and the rows stay in the order
  // of BuildList.
  table->horizontalHeader()->setSortIndicator(sort_column_[index], Qt::AscendingOrder);
  table->resizeColumnsToContents();
  table->setUpdatesEnabled(true);
}

void TreeWindow::ShowDetails(QTreeWidgetItem* item) {
  const auto rows = project_ ? DetailRows(*project_, RefOf(item))
                             : std::vector<std::pair<std::string, std::string>>{};
  details_->setVisible(!rows.empty());
  // Shrinking drops surplus rows, and setItem below replaces and frees the old items, so no
  // separate clearing is needed.
  details_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < details_->rowCount(); ++r) {
    details_->setItem(r, 0, new QTableWidgetItem(Q(rows[static_cast<size_t>(r)].first)));
    details_->setItem(r, 1, new QTableWidgetItem(Q(rows[static_cast<size_t>(r)].second)));
  }
  details_->resizeColumnToContents(0);
}

// Works from the current item or row, not from a position. A null source, or a table without a
// current row, gives an empty reference.
OutlineRef TreeWindow::RefAt(QWidget* source) const {
  if (source == tree_) return RefOf(tree_->currentItem());
  for (QTableWidget* table : lists_)
    if (source == table && table->currentRow() >= 0) return RefOf(table->item(table->currentRow(), 0));
  return {};
}

void TreeWindow::ShowPopup(QWidget* source, const QPoint& at) {
  popup_source_ = source;
  if (source == tree_) {
    // Moves the current item under the pointer first, because RefAt reads the current item both
    // here and when the action is chosen.
    if (QTreeWidgetItem* item = tree_->itemAt(at)) tree_->setCurrentItem(item);
  } else if (auto* table = qobject_cast<QTableWidget*>(source)) {
    if (QTableWidgetItem* item = table->itemAt(at)) table->setCurrentCell(item->row(), 0);
  }
  if (RefAt(source).kind == OutlineKind::None) return;
  // popup returns without waiting for the choice, which is why the source is kept in a member. The
  // position is in viewport coordinates, and the cast holds because the tree and the tables are
  // all scroll areas.
  popup_->popup(static_cast<QAbstractScrollArea*>(source)->viewport()->mapToGlobal(at));
}

void TreeWindow::deleteObject(OutlineRef ref) {
  // A missing project or a deletion that did not happen emits nothing, so listeners record no
  // empty step.
  if (!project_ || !DeleteOutlineObject(*project_, ref)) return;
  emit modelChanged(project_);
}

const QIcon& OutlinePicture(OutlineIcon icon) { return IconOf(icon); }

}  // namespace dravelin::gui
