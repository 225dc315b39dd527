/*
 * Edits the SQL texts of a project in one text editor beside a tree of nodes. Each tree item
 * carries the kind and id that make up its SqlNode, and objects_ uses that node to load, store,
 * add, move and delete. Choosing an item loads its text; a change by the user marks the node
 * pending until it is stored or reverted. Because the code fills the same widgets the user edits,
 * loading_ and blocked tree signals keep its own changes from counting as edits.
 */
#include "gui/editors/triggery_edit.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "core/project/projekt.h"
#include "gui/file_chooser.h"
#include "gui/memo_tools.h"
#include "gui/qt_text.h"
#include "gui/sql_lexer.h"
#include "gui/text_editor.h"

namespace dravelin::gui {

namespace {

// Data roles on column 0 of the tree items. The first two together identify the node and are read
// back by NodeOf; the third remembers the pencil mark so that ShowImage can redraw the icon at any
// time.
constexpr int kKindRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;
constexpr int kPendingRole = Qt::UserRole + 2;

const QString kTextFiles = QObject::tr("SQL scripts (*.sql);;Text files (*.txt);;All files (*)");

// A page (lined when it has text, grey when the object is not generated), after a pencil mark
// while the node's edit is pending.
QIcon NodeIcon(int image, bool pending) {
  // The left half is reserved for the pencil and stays transparent without it, so the pages of
  // pending and other nodes line up. The size matches the tree's icon size.
  QPixmap picture(30, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  if (pending) {
    painter.setPen(QPen(QColor(0xc0, 0x30, 0x20), 2));
    painter.drawLine(3, 13, 11, 3);
  }
  // An image outside the four named values draws a blank page in the normal colours. That happens
  // for a pending node without a picture, which ShowImage passes here so that its pencil mark can
  // be seen.
  const bool disabled = image == kImageDisabledFilled || image == kImageDisabledBlank;
  const bool filled = image == kImageFilled || image == kImageDisabledFilled;
  const QColor ink = disabled ? QColor(0x99, 0x99, 0x99) : QColor(0x30, 0x50, 0x90);
  painter.setPen(ink);
  painter.setBrush(disabled ? QColor(0xee, 0xee, 0xee) : Qt::white);
  painter.drawRect(QRectF(16.5, 1.5, 11, 13));
  // Three lines, at y = 5, 8 and 11.
  if (filled)
    for (int y = 5; y <= 11; y += 3) painter.drawLine(18, y, 26, y);
  return picture;
}

QToolButton* Tool(const char* name, const QString& caption, const QString& tip) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setText(caption);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

Tf_triggery_edit::Tf_triggery_edit(TProjekt& project, QWidget* parent)
    : TForm_predek(parent), objects_(project) {
  setObjectName("Tf_triggery_edit");
  setWindowTitle(tr("Triggers, Procedures and Views"));
  BuildControls();
  // Needs the tree made by BuildControls. It blocks the tree's signals, so no node is loaded here,
  // and the two calls after it set the state of an empty choice: editor hidden, Store and Revert
  // disabled.
  FillTree();
  ShowEditor(false);
  SetPending(false);
}

SqlNode Tf_triggery_edit::NodeOf(const QTreeWidgetItem* item) {
  // A null item gives a default node that may look like a real one, so StoreNode, AddObject and
  // ShowContextMenu test the pointer as well.
  if (!item) return {};
  return {static_cast<SqlNode::Kind>(item->data(0, kKindRole).toInt()),
          item->data(0, kIdRole).toInt()};
}

QTreeWidgetItem* Tf_triggery_edit::ItemOf(const SqlNode& node) const {
  for (QTreeWidgetItemIterator it(TreeView1_); *it; ++it)
    if (NodeOf(*it) == node) return *it;
  return nullptr;
}

void Tf_triggery_edit::BuildControls() {
  TreeView1_ = new QTreeWidget;
  TreeView1_->setObjectName("TreeView1");
  TreeView1_->setHeaderHidden(true);
  TreeView1_->setIconSize(QSize(30, 16));
  TreeView1_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Renaming starts with the platform's edit key or a click on an item already selected. Which
  // items accept it depends on their flags, which ShowEditor switches.
  TreeView1_->setEditTriggers(QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::SelectedClicked);
  memo1_ = new QsciScintilla;
  memo1_->setObjectName("memo1");
  SetUpSqlEditor(*memo1_);
  ch_enabled_ = new QCheckBox(tr("&Generate"));
  ch_enabled_->setObjectName("ch_enabled");
  ch_enabled_->setToolTip(tr("The generator writes this object into the script"));

  sb_load_ = Tool("sb_load", tr("&Open…"), tr("Replace the text by a file's"));
  sb_save_ = Tool("sb_save", tr("Save &As…"), tr("Write the text to a file"));
  sb_print_ = Tool("sb_print", tr("Pri&nt…"), tr("Print the text"));
  sb_font_ = Tool("sb_font", tr("&Font…"), tr("Choose the text's font"));
  sb_undo_ = Tool("sb_undo", tr("&Undo"), tr("Undo the last change of the text"));
  sb_redo_ = Tool("sb_redo", tr("&Redo"), tr("Redo the change undone"));
  sb_up_ = Tool("sb_up", tr("U&p"), tr("Move the object before the previous one of its kind"));
  sb_down_ = Tool("sb_down", tr("Do&wn"), tr("Move the object after the next one of its kind"));
  sb_ok_ = Tool("sb_ok", tr("&Store"), tr("Store the edit of this node in the model (Ctrl+S)"));
  sb_ok_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  sb_cancel_ = Tool("sb_cancel", tr("Re&vert"), tr("Give the edit of this node up"));
  Rychleditace1_ = new QAction(tr("&Quick editing"), this);
  Rychleditace1_->setObjectName("Rychleditace1");
  Rychleditace1_->setCheckable(true);
  Rychleditace1_->setToolTip(tr("Store a pending edit when another node is chosen"));
  auto* quick = new QToolButton;
  quick->setObjectName("sb_quick");
  quick->setDefaultAction(Rychleditace1_);
  quick->setAutoRaise(true);

  // Insert and Delete in the tree work as the context menus do
  Pidat1_ = new QAction(tr("&Add"), this);
  Pidat1_->setObjectName("Pidat1");
  Pidat1_->setShortcut(QKeySequence(Qt::Key_Insert));
  // Limits the key to the moment the tree itself has the focus. With a wider context, Insert and
  // Delete pressed in the text editor could act on the tree's objects instead of the text.
  Pidat1_->setShortcutContext(Qt::WidgetShortcut);
  Zruit1_ = new QAction(tr("&Delete"), this);
  Zruit1_->setObjectName("Zruit1");
  Zruit1_->setShortcut(QKeySequence::Delete);
  Zruit1_->setShortcutContext(Qt::WidgetShortcut);
  TreeView1_->addAction(Pidat1_);
  TreeView1_->addAction(Zruit1_);
  add_menu_ = new QMenu(this);
  add_menu_->addAction(Pidat1_);
  add_menu_->addAction(Rychleditace1_);
  delete_menu_ = new QMenu(this);
  delete_menu_->addAction(Zruit1_);
  delete_menu_->addAction(Rychleditace1_);

  auto* bar = new QHBoxLayout;
  // The casts give the braced list one element type; tool buttons and a check box side by side
  // would not deduce one.
  for (QWidget* w : {static_cast<QWidget*>(sb_load_), static_cast<QWidget*>(sb_save_),
                     static_cast<QWidget*>(sb_print_), static_cast<QWidget*>(sb_font_),
                     static_cast<QWidget*>(sb_undo_), static_cast<QWidget*>(sb_redo_),
                     static_cast<QWidget*>(sb_up_), static_cast<QWidget*>(sb_down_),
                     static_cast<QWidget*>(ch_enabled_), static_cast<QWidget*>(quick)})
    bar->addWidget(w);
  bar->addStretch();
  bar->addWidget(sb_ok_);
  bar->addWidget(sb_cancel_);
  // a group root shows a hint where the text was, so the tree keeps its width
  editor_place_ = new QStackedWidget;
  // ShowEditor selects the pages by index, so the text must be added first (0) and the hint second
  // (1).
  editor_place_->addWidget(memo1_);
  auto* hint = new QLabel(tr("Choose a text in the tree, or add an object to a group with the "
                             "context menu (Insert)."));
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignCenter);
  editor_place_->addWidget(hint);
  auto* splitter = new QSplitter;
  splitter->addWidget(TreeView1_);
  splitter->addWidget(editor_place_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 640});
  auto* b_close = new QPushButton(tr("&Close"));
  b_close->setObjectName("b_close");
  // In a dialog, Enter may press an auto-default button; this keeps it from closing the window.
  b_close->setAutoDefault(false);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(b_close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(splitter, 1);
  layout->addLayout(bottom);
  SetTabOrder({TreeView1_, memo1_, ch_enabled_, b_close});
  resize(900, 560);

  connect(TreeView1_, &QTreeWidget::currentItemChanged, this, &Tf_triggery_edit::SelectionMoved);
  // Qt emits itemChanged for new icons, flags and data as well as for a typed label. That is why
  // the methods that alter items block the tree's signals first.
  connect(TreeView1_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (item == TreeView1_->currentItem()) Edited();
  });
  connect(TreeView1_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (pending_) item->setExpanded(true);  // a pending edit keeps every node open
  });
  connect(TreeView1_, &QWidget::customContextMenuRequested, this,
          &Tf_triggery_edit::ShowContextMenu);
  // Fires for text set by LoadNode too; Edited ignores that while loading_ is set, but the undo
  // and redo buttons are refreshed either way.
  connect(memo1_, &QsciScintilla::textChanged, this, [this] {
    Edited();
    ShowHistory();
  });
  // clicked comes from the user alone, whereas toggled would also fire on the setChecked calls in
  // LoadNode and ShowEditor.
  connect(ch_enabled_, &QCheckBox::clicked, this, &Tf_triggery_edit::Edited);
  connect(sb_ok_, &QToolButton::clicked, this, [this] {
    StoreNode(TreeView1_->currentItem());
    SetPending(false);
  });
  connect(sb_cancel_, &QToolButton::clicked, this, [this] {
    // Reverting is loading again: the text, the label and the check box come back from objects_,
    // and then the mark is cleared.
    LoadNode(TreeView1_->currentItem());
    SetPending(false);
  });
  connect(sb_up_, &QToolButton::clicked, this, [this] { MoveObject(true); });
  connect(sb_down_, &QToolButton::clicked, this, [this] { MoveObject(false); });
  connect(sb_undo_, &QToolButton::clicked, memo1_, &QsciScintilla::undo);
  connect(sb_redo_, &QToolButton::clicked, memo1_, &QsciScintilla::redo);
  connect(sb_load_, &QToolButton::clicked, this, [this] {
    const QString path = ChooseFile(this, FileChoice::Open, tr("Open"), {}, kTextFiles);
    if (!path.isEmpty()) LoadMemoFile(*memo1_, path);
  });
  connect(sb_save_, &QToolButton::clicked, this, [this] {
    const QString path = ChooseFile(this, FileChoice::Save, tr("Save As"), {}, kTextFiles);
    if (!path.isEmpty()) SaveText(path, memo1_->text());
  });
  connect(sb_print_, &QToolButton::clicked, this,
          [this] { PrintMemo(this, *memo1_, windowTitle()); });
  connect(sb_font_, &QToolButton::clicked, this, [this] { ChooseMemoFont(this, *memo1_); });
  connect(Pidat1_, &QAction::triggered, this, &Tf_triggery_edit::AddObject);
  connect(Zruit1_, &QAction::triggered, this, &Tf_triggery_edit::DeleteObject);
  connect(b_close, &QPushButton::clicked, this, &Tf_triggery_edit::reject);
}

void Tf_triggery_edit::FillTree() {
  loading_ = true;
  const QSignalBlocker quiet(TreeView1_);
  TreeView1_->setUpdatesEnabled(false);
  const auto add = [this](QTreeWidgetItem* parent, const SqlNode& node, const std::string& label) {
    auto* item = new QTreeWidgetItem(parent, {Q(label)});
    item->setData(0, kKindRole, node.kind);
    item->setData(0, kIdRole, node.id);
    ShowImage(item);
    return item;
  };
  // The id of a root is its position in kSqlRoots. AddObject casts that id back to SqlRoot, so the
  // order of the names and the enumeration must agree.
  QTreeWidgetItem* roots[kSqlRoots.size()];
  for (size_t i = 0; i < kSqlRoots.size(); ++i) {
    roots[i] = new QTreeWidgetItem(TreeView1_, {Q(kSqlRoots[i])});
    roots[i]->setData(0, kKindRole, SqlNode::Group);
    roots[i]->setData(0, kIdRole, static_cast<int>(i));
  }
  // These two roots hold a text themselves, so their kind is changed from Group. Left as groups,
  // StoreNode would return early and their edits would not be saved.
  for (const SqlNode node : {SqlNode{SqlNode::ScriptBefore, 0}, SqlNode{SqlNode::ScriptAfter, 0}}) {
    QTreeWidgetItem* root = roots[node.kind == SqlNode::ScriptBefore ? kRootBefore : kRootAfter];
    root->setData(0, kKindRole, node.kind);
    ShowImage(root);
  }
  for (const auto& [node, label] : objects_.EntityNodes()) add(roots[kRootEntities], node, label);
  // Relies on the three object roots following one another in the order of the kinds: kind 2 goes
  // under kRootTriggers + 2. These are the only items created with an editable label.
  for (int kind = 0; kind < 3; ++kind)
    for (const auto& [node, label] : objects_.ObjectNodes(static_cast<uint8_t>(kind)))
      add(roots[kRootTriggers + kind], node, label)->setFlags(
          Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  TreeView1_->expandAll();
  TreeView1_->setUpdatesEnabled(true);
  loading_ = false;
}

// Qt has already moved the current item when this runs, so refusing means moving it back. The
// editor, however, still holds the text of the previous item until LoadNode replaces it.
void Tf_triggery_edit::SelectionMoved(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  switch (StepBeforeSelecting(loading_, Rychleditace1_->isChecked(), pending_)) {
    case SelectionStep::RefuseAndBeep:
      QApplication::beep();
      [[fallthrough]];
    case SelectionStep::Refuse: {
      // Without the blocker, setting the item back would emit currentItemChanged and enter this
      // method again.
      const QSignalBlocker still(TreeView1_);
      TreeView1_->setCurrentItem(previous);
      return;
    }
    case SelectionStep::StoreThenLoad:
      // Stores to previous, not to currentItem(), which is already the newly chosen node.
      // SetPending gets previous for the same reason: its default would clear the mark of the
      // wrong item.
      StoreNode(previous);
      SetPending(false, previous);
      break;
    case SelectionStep::Load:
      break;
  }
  LoadNode(current);
}

void Tf_triggery_edit::LoadNode(QTreeWidgetItem* item) {
  // Filling the editor emits textChanged, and without this flag merely choosing a node would mark
  // it pending. It must be reset on each way out, or later edits by the user would be ignored.
  loading_ = true;
  if (!item) {
    ShowEditor(true);
    loading_ = false;
    return;
  }
  const SqlNode node = NodeOf(item);
  const SqlNodeContent content = objects_.Load(node);
  if (content.editor_shown) {
    memo1_->setText(Q(JoinLines(content.text, "\n")));
    // Otherwise Undo could bring the text of the previously chosen node into this one.
    memo1_->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    // Puts the stored name back over a label the user typed, which matters when this call is a
    // revert.
    if (const TTrigger* object = objects_.ObjectOf(node)) {
      const QSignalBlocker quiet(TreeView1_);
      item->setText(0, Q(object->NAME.str()));
    }
  } else {
    memo1_->clear();
  }
  // Comes before the check box is set, because hiding the editor disables and unticks it.
  ShowEditor(content.editor_shown);
  ch_enabled_->setEnabled(content.enabled_editable);
  ch_enabled_->setChecked(content.enabled);
  sb_up_->setEnabled(content.enabled_editable);
  sb_down_->setEnabled(content.enabled_editable);
  // Needed although textChanged has refreshed the buttons already: that happened before the undo
  // buffer was emptied.
  ShowHistory();
  loading_ = false;
}

void Tf_triggery_edit::StoreNode(QTreeWidgetItem* item) {
  const SqlNode node = NodeOf(item);
  if (!item || (node.kind == SqlNode::Group)) return;
  // The tree label is the name being stored, so renaming in the tree goes through the same pending
  // edit as the text.
  objects_.Store(node, SplitLines(S(memo1_->text())), ch_enabled_->isChecked(),
                 S(item->text(0)));
  Changed = true;
  // The label is read back from the object, so the tree shows the name it really holds after
  // Store.
  if (const TTrigger* object = objects_.ObjectOf(node)) {
    const QSignalBlocker quiet(TreeView1_);
    item->setText(0, Q(object->NAME.str()));
  }
  // The new text or check state may call for a different picture.
  ShowImage(item);
}

void Tf_triggery_edit::Edited() {
  if (!loading_) SetPending(true);
}

void Tf_triggery_edit::SetPending(bool pending, QTreeWidgetItem* item) {
  // One flag serves the whole dialog, so a single node can be pending at a time; the role set
  // below just carries the mark for that node's icon. With no item given and none current, the
  // flag and the buttons are still updated.
  pending_ = pending;
  sb_ok_->setEnabled(pending);
  sb_cancel_->setEnabled(pending);
  if (!item) item = TreeView1_->currentItem();
  if (!item) return;
  const QSignalBlocker quiet(TreeView1_);  // no edit of the label
  // With signals on, this would emit itemChanged for the current item, call Edited and set the
  // flag again in the middle of clearing it.
  item->setData(0, kPendingRole, pending);
  ShowImage(item);
}

void Tf_triggery_edit::ShowImage(QTreeWidgetItem* item) {
  const QSignalBlocker quiet(TreeView1_);  // a new picture is no edit of the label
  const int image = objects_.ImageOf(NodeOf(item));
  const bool pending = item->data(0, kPendingRole).toBool();
  // A negative image means the node has no picture, so it gets an empty icon unless a pencil mark
  // has to be drawn.
  item->setIcon(0, image < 0 && !pending ? QIcon() : NodeIcon(image, pending));
}

void Tf_triggery_edit::ShowEditor(bool shown) {
  // Returning here skips the label flags below as well, so an item created in the meantime must
  // already suit the current state; AddObject takes care of that.
  if (shown == editor_shown_) return;
  editor_shown_ = shown;
  editor_place_->setCurrentIndex(shown ? 0 : 1);
  // Undo and Redo are left out because they follow the text's history, set by ShowHistory.
  for (QToolButton* button : {sb_load_, sb_save_, sb_print_, sb_font_}) button->setEnabled(shown);
  if (!shown) {
    ch_enabled_->setEnabled(false);
    ch_enabled_->setChecked(false);
  }
  // a label is edited in place only on an object node, while the editor shows
  for (QTreeWidgetItemIterator it(TreeView1_); *it; ++it)
    if (NodeOf(*it).kind == SqlNode::Object) {
      const QSignalBlocker quiet(TreeView1_);
      (*it)->setFlags(shown ? (*it)->flags() | Qt::ItemIsEditable
                            : (*it)->flags() & ~Qt::ItemIsEditable);
    }
}

void Tf_triggery_edit::ShowHistory() {
  sb_undo_->setEnabled(memo1_->isUndoAvailable());
  sb_redo_->setEnabled(memo1_->isRedoAvailable());
}

void Tf_triggery_edit::ShowContextMenu(const QPoint& at) {
  if (pending_) return;
  const SqlNode node = NodeOf(TreeView1_->currentItem());
  // Just the roots from kRootTriggers to kRootViews accept new objects. The choice goes by the
  // current item; the click position merely places the menu.
  const bool kind_group = node.kind == SqlNode::Group && node.id >= kRootTriggers &&
                          node.id <= kRootViews && TreeView1_->currentItem();
  QMenu* menu = kind_group                         ? add_menu_
                : node.kind == SqlNode::Object ? delete_menu_
                                                   : nullptr;
  if (menu) menu->popup(TreeView1_->viewport()->mapToGlobal(at + QPoint(5, 5)));
}

void Tf_triggery_edit::AddObject() {
  QTreeWidgetItem* group = TreeView1_->currentItem();
  const SqlNode at = NodeOf(group);
  // Repeats the menu's conditions because the Insert key triggers the action without going through
  // ShowContextMenu.
  if (pending_ || !group || at.kind != SqlNode::Group || at.id < kRootTriggers ||
      at.id > kRootViews)
    return;
  const SqlNode node = objects_.Add(static_cast<SqlRoot>(at.id));
  Changed = true;
  const QSignalBlocker quiet(TreeView1_);
  auto* item = new QTreeWidgetItem(group, {Q(objects_.ObjectOf(node)->NAME.str())});
  item->setData(0, kKindRole, node.kind);
  item->setData(0, kIdRole, node.id);
  // Created without an editable label because a group is current and the editor is hidden;
  // ShowEditor adds the flag once a node with a text is chosen.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setIcon(0, NodeIcon(kImageBlank, false));
  group->setExpanded(true);
}

void Tf_triggery_edit::DeleteObject() {
  QTreeWidgetItem* item = TreeView1_->currentItem();
  // The object goes first, while the item can still tell which node it stands for; if objects_
  // refuses, the tree stays as it is.
  if (pending_ || !objects_.Delete(NodeOf(item))) return;
  Changed = true;
  // Signals are left on here, so when the tree picks another current item SelectionMoved can load
  // it.
  delete item;
}

void Tf_triggery_edit::MoveObject(bool up) {
  QTreeWidgetItem* item = TreeView1_->currentItem();
  QTreeWidgetItem* group = item ? item->parent() : nullptr;
  // An id of 0 from Move means that nothing was moved, and the tree is then left alone. Top-level
  // items have no parent and stop here too.
  if (!group || !objects_.Move(NodeOf(item), up).id) return;
  Changed = true;
  // Taking the current item out makes the tree choose another one. Blocked, this neither loads
  // that node nor disturbs the text in the editor, and the moved item is made current again at the
  // end.
  const QSignalBlocker quiet(TreeView1_);
  const int at = group->indexOfChild(item);
  group->takeChild(at);
  // takeChild has closed the gap, so the same step works both ways. From index 2, moving down
  // inserts at 3, behind the item that has slid from 3 to 2; moving up inserts at 1.
  group->insertChild(at + (up ? -1 : 1), item);
  TreeView1_->setCurrentItem(item);
}

}  // namespace dravelin::gui
