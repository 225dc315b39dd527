/*
 * Shows one entity in a dialog and turns the user's actions into calls on form_, which holds the
 * working copy. Changes to attributes, indexes and alternate keys go to form_ at once, and the
 * grid concerned is then rebuilt from it. The plain fields, text boxes and user-defined properties
 * stay in their controls until StoreControls writes them to the copy. Grid rows carry plain
 * pointers to the form's objects, so a change to a list must be followed by its refresh. Ok
 * stores, validates and accepts, in that order.
 */
#include "gui/editors/entita_edit.h"
#include "gui/editors/editor_parts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/model/user_edit.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"
#include "gui/editors/alterkey_edit.h"
#include "gui/editors/atribut_edit.h"
#include "gui/editors/dict_edit.h"
#include "gui/editors/field_row.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/index_edit.h"
#include "gui/editors/uv_edit.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

namespace {

QString Lines(const TextLines& lines) {
  return Q(JoinLines(lines, "\n"));
}
// An empty box gives an empty list directly, so the result does not depend on how SplitLines
// treats an empty string.
TextLines Lines(const QPlainTextEdit* edit) {
  return edit->toPlainText().isEmpty() ? TextLines() : SplitLines(S(edit->toPlainText()));
}

// The key picture of an attribute row: a gold key, a gold key with a blue foreign mark, or the
// blue foreign mark alone.
QIcon KeyIcon(KeyMark mark) {
  // The empty icon matters as well: RefreshAttributes sets it on rows without a key, which removes
  // a picture left from before.
  if (mark == KeyMark::None) return {};
  // Room for two badges of 14 pixels side by side; each keeps its own half even when it is alone,
  // so the marks line up down the column.
  QPixmap picture(28, 14);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(9);
  font.setBold(true);
  painter.setFont(font);
  const auto badge = [&](QRect at, QColor fill, const char* text) {
    painter.setPen(fill.darker(150));
    painter.setBrush(fill);
    // The outline is drawn one pixel beyond the rectangle's width and height, so a 14 by 14 badge
    // is drawn as 13 by 13 to keep its right and bottom edges inside the picture.
    painter.drawRoundedRect(at.adjusted(0, 0, -1, -1), 3, 3);
    painter.setPen(Qt::black);
    painter.drawText(at, Qt::AlignCenter, text);
  };
  // None has already returned, so "not Foreign" means that the gold badge belongs to the mark, and
  // "not Primary" below means the same for the blue one. A mark that is both passes both tests.
  if (mark != KeyMark::Foreign) badge({0, 0, 14, 14}, QColor(0xf2, 0xc6, 0x3b), "P");
  if (mark != KeyMark::Primary) badge({14, 0, 14, 14}, QColor(0x8f, 0xbf, 0xf0), "F");
  return QIcon(picture);
}

// One numbered row per object, its cells from column 1 as cells(object) gives them.
template <class T, class Cells>
void FillRows(TImpGrid& grid, const WorkingList<T>& list, Cells cells) {
  grid.setDataRows(static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    // Row 0 is the header, so the object at index 0 stands in row 1.
    const int row = static_cast<int>(i) + 1;
    grid.setCell(row, 0, QString::number(row));
    // The row keeps a plain pointer for the button handlers; the list still owns the object.
    grid.setRowObject(row, list[i].get());
    const std::vector<std::string> texts = cells(*list[i]);
    // Column 0 holds the row number, so texts[0] goes to column 1, and the order of the texts must
    // match the captions set in BuildControls.
    for (size_t c = 0; c < texts.size(); ++c)
      grid.setCell(row, static_cast<int>(c) + 1, Q(texts[c]));
  }
}

QPlainTextEdit* TextBox(const char* name) {
  auto* edit = new QPlainTextEdit;
  edit->setObjectName(name);
  // Tab moves on to the next control instead of typing a tab character into the text.
  edit->setTabChangesFocus(true);
  return edit;
}

}  // namespace

Tf_entita_view::Tf_entita_view(TProjekt& project, int32_t entity, QWidget* parent)
    : TForm_predek(parent), project_(project), form_(project, entity) {
  setObjectName("Tf_entita_view");
  setWindowTitle(tr("Entity %1").arg(Q(form_.Entity().NAME.str())));
  // Everything below works on controls made here. The two editor setters in particular enable
  // buttons that must already exist.
  BuildControls();
  setIndexEditor(EditIndex);
  setAlterKeyEditor(EditAlterKey);
  LoadControls();
  RefreshAttributes(1);
  RefreshIndexes();
  RefreshAlterKeys();
  FillTree();
  // The panel is filled from a copy of the values and read back at once, and the form is given
  // what came back. Values in the form in which the panel returns them thus belong to the opening
  // state rather than to the user's edits.
  TextLines variables = form_.Working().VARIABLES;
  properties_->Fill(variables);
  properties_->Store(variables);
  form_.OpenWithVariables(variables);
  // The quick-add field is still empty, so this makes OK the default button and disables the quick
  // add until something is typed.
  UpdateDefaultButton();
}

Tf_entita_view::~Tf_entita_view() = default;

void Tf_entita_view::BuildControls() {
  e_entita_ = new QLineEdit;
  e_entita_->setObjectName("e_entita");
  e_tabulka_ = new QLineEdit;
  e_tabulka_->setObjectName("e_tabulka");
  // Without a type set or with a limit of 0 the edit keeps Qt's own maximum length. With a limit
  // of 30, for example, the edit holds 30 characters, and a longer name proposed by b_tab is cut
  // to that as well.
  if (project_.TypeSet && project_.TypeSet->MAXLENGTHTABLENAME > 0)
    e_tabulka_->setMaxLength(project_.TypeSet->MAXLENGTHTABLENAME);
  auto* b_tab = NamedButton(tr("&From name"), "b_tab");
  b_tab->setToolTip(tr("Table name from the entity name by the naming rule"));
  e_PkConstraintName_ = new QLineEdit;
  e_PkConstraintName_->setObjectName("e_PkConstraintName");
  ch_generovat_ = new QCheckBox(tr("&Generate the table"));
  ch_generovat_->setObjectName("ch_generovat");
  m_poznamka_ = TextBox("m_poznamka");
  m_trigger_user_ = TextBox("m_trigger_user");
  M_storage_ = TextBox("M_storage");
  g_atrib_ = new TImpGrid;
  g_atrib_->setObjectName("g_atrib");
  // The two blank captions stand over the row number and the key picture. The widths below go by
  // the same order, so a new column has to be added to both lists.
  g_atrib_->setHeaderCol(
      {"", "", tr("Name"), tr("Column"), tr("Type"), tr("Not Null"), tr("Description")});
  g_atrib_->setColWidth({28, 34, 160, 150, 130, 70, 160});
  // The size of the picture KeyIcon paints; a smaller icon size would shrink the two badges.
  g_atrib_->setIconSize(QSize(28, 14));
  g_index_ = new TImpGrid;
  g_index_->setObjectName("g_index");
  g_index_->setHeaderCol({"", tr("Name"), tr("Columns"), tr("Unique"), tr("Order"), tr("Cluster")});
  g_index_->setColWidth({28, 170, 220, 70, 60, 70});
  g_altkeys_ = new TImpGrid;
  g_altkeys_->setObjectName("g_altkeys");
  g_altkeys_->setHeaderCol({"", tr("Name"), tr("Columns")});
  g_altkeys_->setColWidth({28, 200, 300});
  TreeView1_ = new QTreeWidget;
  TreeView1_->setObjectName("TreeView1");
  TreeView1_->setHeaderHidden(true);
  // The user cannot fold the branches; FillTree opens them all by code.
  TreeView1_->setItemsExpandable(false);
  TreeView1_->setRootIsDecorated(false);
  TreeView1_->setMinimumWidth(170);
  e_atrname_ = new QLineEdit;
  e_atrname_->setObjectName("e_atrname");
  e_atrname_->setPlaceholderText(tr("New attribute name"));
  b_speed_add_ = NamedButton(tr("&Quick add"), "b_speed_add");
  auto* box = new QScrollArea;
  box->setObjectName("ScrollBox1");
  properties_ = new TUVEdit(*box, project_, kPropertyOfEntity);

  // attributes page
  auto* b_add_atr = NamedButton(tr("A&dd..."), "b_add_atr");
  auto* b_edit_atr = NamedButton(tr("&Edit..."), "b_edit_atr");
  auto* b_del_atr = NamedButton(tr("De&lete"), "b_del_atr");
  auto* b_up = NamedButton(tr("&Up"), "b_up");
  auto* b_down = NamedButton(tr("Do&wn"), "b_down");
  auto* attribute_buttons = new QVBoxLayout;
  for (QPushButton* b : {b_add_atr, b_edit_atr, b_del_atr, b_up, b_down})
    attribute_buttons->addWidget(b);
  attribute_buttons->addStretch();
  auto* quick = new QHBoxLayout;
  auto* quick_label = new QLabel(tr("&New attribute:"));
  quick_label->setBuddy(e_atrname_);
  quick->addWidget(quick_label);
  quick->addWidget(e_atrname_, 1);
  quick->addWidget(b_speed_add_);
  auto* attributes_page = new QWidget;
  auto* attributes_layout = new QGridLayout(attributes_page);
  attributes_layout->addWidget(g_atrib_, 0, 0);
  attributes_layout->addLayout(attribute_buttons, 0, 1);
  attributes_layout->addLayout(quick, 1, 0, 1, 2);

  // Builds a tab page with the grid taking all spare width and the buttons stacked at the top
  // right.
  const auto grid_page = [](TImpGrid* grid, std::initializer_list<QPushButton*> buttons) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(grid, 1);
    auto* column = new QVBoxLayout;
    for (QPushButton* b : buttons) column->addWidget(b);
    column->addStretch();
    layout->addLayout(column);
    return page;
  };
  b_add_index_ = NamedButton(tr("A&dd..."), "b_add_index");
  b_edit_index_ = NamedButton(tr("&Edit..."), "b_edit_index");
  auto* b_del_index = NamedButton(tr("De&lete"), "b_del_index");
  auto* b_index_up = NamedButton(tr("&Up"), "b_index_up");
  auto* b_index_down = NamedButton(tr("Do&wn"), "b_index_down");
  b_add_altkey_ = NamedButton(tr("A&dd..."), "b_add_altkey");
  b_edit_altkey_ = NamedButton(tr("&Edit..."), "b_edit_altkey");
  auto* b_del_altkey = NamedButton(tr("De&lete"), "b_del_altkey");
  for (QPushButton* b : {b_add_index_, b_edit_index_, b_add_altkey_, b_edit_altkey_})
    b->setEnabled(false);  // offered once their editors are given

  auto* tabs = new QTabWidget;
  tabs->setObjectName("tabs");
  tabs->addTab(attributes_page, tr("&Attributes"));
  tabs->addTab(
      grid_page(g_index_, {b_add_index_, b_edit_index_, b_del_index, b_index_up, b_index_down}),
      tr("&Indexes"));
  tabs->addTab(grid_page(g_altkeys_, {b_add_altkey_, b_edit_altkey_, b_del_altkey}),
               tr("Alternate &keys"));
  tabs->addTab(m_poznamka_, tr("Descri&ption"));
  tabs->addTab(m_trigger_user_, tr("T&rigger"));
  tabs->addTab(M_storage_, tr("&Storage"));
  tabs->addTab(box, tr("Pr&operties"));

  auto* names = new QFormLayout;
  AddFieldRow(*names, tr("E&ntity name:"), e_entita_);
  AddFieldRow(*names, tr("&Table name:"), e_tabulka_, b_tab);
  AddFieldRow(*names, tr("&Primary key constraint:"), e_PkConstraintName_);
  names->addRow(QString(), ch_generovat_);
  auto* relations = new QVBoxLayout;
  auto* tree_label = new QLabel(tr("Relationships:"));
  relations->addWidget(tree_label);
  relations->addWidget(TreeView1_);

  // Made without NamedButton, so it keeps the autoDefault that Qt gives to buttons in a dialog:
  // with the focus on OK, Enter means OK even while the quick add is the default.
  b_ok_ = new QPushButton(tr("OK"));
  b_ok_->setObjectName("b_ok");
  auto* b_cancel = NamedButton(tr("Cancel"), "b_cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(b_ok_);
  buttons->addWidget(b_cancel);

  auto* layout = new QGridLayout(this);
  layout->addLayout(names, 0, 0);
  // The relationships span the rows of the names and of the tabs, so the tree uses the full height
  // above the buttons.
  layout->addLayout(relations, 0, 1, 2, 1);
  layout->addWidget(tabs, 1, 0);
  layout->addLayout(buttons, 2, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(1, 1);
  resize(960, 600);

  connect(b_ok_, &QPushButton::clicked, this, &Tf_entita_view::Ok);
  connect(b_cancel, &QPushButton::clicked, this, &Tf_entita_view::reject);
  // The proposal comes from the entity name as typed and replaces only the text of the table
  // field; the working copy gets it with StoreControls.
  connect(b_tab, &QPushButton::clicked, this,
          [this] { e_tabulka_->setText(Q(project_.MakeTableName(S(e_entita_->text())))); });
  // The signal also comes when the field is cleared by code, so QuickAdd needs no call of its own
  // to give the default back to OK.
  connect(e_atrname_, &QLineEdit::textChanged, this, &Tf_entita_view::UpdateDefaultButton);
  connect(b_speed_add_, &QPushButton::clicked, this, &Tf_entita_view::QuickAdd);
  connect(b_add_atr, &QPushButton::clicked, this, [this] { EditAttribute(nullptr); });
  connect(b_edit_atr, &QPushButton::clicked, this, [this] {
    if (TAtribut* a = CurrentAttribute()) EditAttribute(a);
  });
  connect(b_del_atr, &QPushButton::clicked, this, [this] {
    TAtribut* a = CurrentAttribute();
    if (!a) return;
    // The row is read before the deletion. The cursor then goes one row up but never into the
    // header: from row 4 to 3, from row 1 to 1. When DeleteAttribute answers false, the grid stays
    // as it is.
    const int row = g_atrib_->currentRow();
    if (form_.DeleteAttribute(*a)) RefreshAttributes(std::max(1, row - 1));
  });
  connect(b_up, &QPushButton::clicked, this, [this] { MoveAttribute(-1); });
  connect(b_down, &QPushButton::clicked, this, [this] { MoveAttribute(+1); });
  connect(g_atrib_, &TImpGrid::cellActivated, this, [this](int row, int column) {
    auto* a = static_cast<TAtribut*>(g_atrib_->rowObject(row));
    if (!a) return;
    // In the key and Not Null columns activation toggles the value in place. It returns even when
    // ToggleCell refuses, so such a cell never opens the attribute editor.
    if (column == kColKey || column == kColNotNull) {
      if (form_.ToggleCell(*a, column)) RefreshAttributes(row);
      return;
    }
    EditAttribute(a);
  });
  // The editor members are still empty at this point; they are passed by reference, so the
  // handlers see whatever the setters store later.
  WireKeyGrid(g_index_, b_add_index_, b_edit_index_, b_del_index, index_editor_,
              &Tf_entita_view::RefreshIndexes, &EntityForm::DeleteIndex);
  WireKeyGrid(g_altkeys_, b_add_altkey_, b_edit_altkey_, b_del_altkey, alter_key_editor_,
              &Tf_entita_view::RefreshAlterKeys, &EntityForm::DeleteAlterKey);
  const auto move_index = [this](int step) {
    const int row = g_index_->currentRow();
    if (!g_index_->rowObject(row)) return;
    // Grid rows count from 1 and the list from 0. Moving row 3 up gives to = 1, so MoveIndex(2, 1)
    // is called and the cursor goes to row 2; from row 1, to is -1 and nothing happens.
    const int to = row - 1 + step;
    if (to < 0 || to >= static_cast<int>(form_.Indexes().size())) return;
    form_.MoveIndex(row - 1, to);
    RefreshIndexes();
    // RefreshIndexes does not place the cursor, so it is put on the moved index here, which lets
    // repeated clicks carry the same index further.
    g_index_->setCurrentCell(to + 1, 1);
  };
  // The lambda is copied into each connection, because the local move_index is gone once this
  // method returns.
  connect(b_index_up, &QPushButton::clicked, this, [=] { move_index(-1); });
  connect(b_index_down, &QPushButton::clicked, this, [=] { move_index(+1); });

  SetTabOrder({e_entita_, e_tabulka_, b_tab, e_PkConstraintName_, ch_generovat_, tabs, g_atrib_,
               b_add_atr, b_edit_atr, b_del_atr, b_up, b_down, e_atrname_, b_speed_add_, TreeView1_,
               b_ok_, b_cancel});
}

// Gives the index grid and the alternate key grid the same behaviour. T must be the type FillRows
// put into that grid, since the delete handler casts the row's object to it; refresh and erase are
// the methods that belong to that list.
template <class T>
void Tf_entita_view::WireKeyGrid(TImpGrid* grid, QPushButton* add, QPushButton* edit,
                                 QPushButton* remove, KeyEditor& editor,
                                 void (Tf_entita_view::*refresh)(),
                                 void (EntityForm::*erase)(const T&)) {
  // Add passes the editor a null object; Edit and an activated row need a current object. The
  // editor is tested here as well, because activating a row does not go through the buttons that
  // are disabled without one. The grid is rebuilt only when the editor answers true.
  const auto open = [this, grid, &editor, refresh](bool fresh) {
    TBase* object = fresh ? nullptr : grid->currentObject();
    if ((fresh || object) && editor && editor(form_, object, this)) (this->*refresh)();
  };
  connect(add, &QPushButton::clicked, this, [open] { open(true); });
  connect(edit, &QPushButton::clicked, this, [open] { open(false); });
  connect(grid, &TImpGrid::cellActivated, this, [open] { open(false); });
  connect(remove, &QPushButton::clicked, this, [this, grid, refresh, erase] {
    if (auto* object = static_cast<T*>(grid->currentObject())) {
      (form_.*erase)(*object);
      (this->*refresh)();
    }
  });
}

// An empty function is allowed and disables the two buttons again.
void Tf_entita_view::setIndexEditor(KeyEditor editor) {
  index_editor_ = std::move(editor);
  b_add_index_->setEnabled(static_cast<bool>(index_editor_));
  b_edit_index_->setEnabled(static_cast<bool>(index_editor_));
}

void Tf_entita_view::setAlterKeyEditor(KeyEditor editor) {
  alter_key_editor_ = std::move(editor);
  b_add_altkey_->setEnabled(static_cast<bool>(alter_key_editor_));
  b_edit_altkey_->setEnabled(static_cast<bool>(alter_key_editor_));
}

// Covers only the plain fields and text boxes. The grids, the tree and the property panel are
// filled by separate calls in the constructor.
void Tf_entita_view::LoadControls() {
  const TEntita& e = form_.Working();
  e_entita_->setText(Q(e.NAME.str()));
  e_tabulka_->setText(Q(e.PHNAME.str()));
  e_PkConstraintName_->setText(Q(e.PKCONSTRAINT));
  ch_generovat_->setChecked(e.LGENER);
  m_poznamka_->setPlainText(Lines(e.DESCR));
  m_trigger_user_->setPlainText(Lines(e.TRIGGERUSER));
  M_storage_->setPlainText(Lines(e.STORAGE));
}

// The counterpart of LoadControls, with the properties added. The lists are not written here
// because form_ already holds their changes. It must run before the working copy is validated or
// accepted, otherwise typed text would be missed.
void Tf_entita_view::StoreControls() {
  TEntita& e = form_.Working();
  e.NAME = S(e_entita_->text());
  e.PHNAME = S(e_tabulka_->text());
  e.PKCONSTRAINT = S(e_PkConstraintName_->text());
  e.LGENER = ch_generovat_->isChecked();
  e.DESCR = Lines(m_poznamka_);
  e.TRIGGERUSER = Lines(m_trigger_user_);
  e.STORAGE = Lines(M_storage_);
  properties_->Store(e.VARIABLES);
}

void Tf_entita_view::RefreshAttributes(int current) {
  const auto& attributes = form_.Attributes();
  g_atrib_->setDataRows(static_cast<int>(attributes.size()));
  for (size_t i = 0; i < attributes.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    TAtribut& a = *attributes[i];
    g_atrib_->setCell(row, 0, QString::number(row));
    g_atrib_->setRowObject(row, &a);
    // The cell gets an empty text first, because item() answers null for a cell that has no item
    // yet.
    g_atrib_->setCell(row, kColKey, {});
    g_atrib_->item(row, kColKey)->setIcon(KeyIcon(EntityForm::KeyMarkOf(a)));
    // The loop runs over consecutive column numbers, so CellText has to answer for each column
    // from kColName to kColDescr.
    for (int column = kColName; column <= kColDescr; ++column)
      g_atrib_->setCell(row, column, Q(form_.CellText(a, column)));
  }
  // The upper bound is exclusive and counts the header: with five attributes, row 5 is the last
  // that can become current. A row outside the data leaves the cursor where it is.
  if (current >= 1 && current < g_atrib_->rowCount()) g_atrib_->setCurrentCell(current, kColName);
}

void Tf_entita_view::RefreshIndexes() {
  FillRows(*g_index_, form_.Indexes(),
           [this](const TIndex& index) { return form_.IndexRow(index); });
}

void Tf_entita_view::RefreshAlterKeys() {
  FillRows(*g_altkeys_, form_.AlterKeys(),
           [this](const TAlterKey& key) { return form_.AlterKeyRow(key); });
}

// Items made with a parent are added to it and owned by it, so clear() at the start frees the old
// tree and the method can be called again.
void Tf_entita_view::FillTree() {
  TreeView1_->clear();
  auto* root = new QTreeWidgetItem(TreeView1_, {"Relace"});
  auto* parents = new QTreeWidgetItem(root, {"Parents"});
  for (const std::string& name : form_.Parents()) new QTreeWidgetItem(parents, {Q(name)});
  auto* children = new QTreeWidgetItem(root, {"Children"});
  for (const std::string& name : form_.Children()) new QTreeWidgetItem(children, {Q(name)});
  TreeView1_->expandAll();
}

TAtribut* Tf_entita_view::CurrentAttribute() const {
  // The cast holds because RefreshAttributes puts only attributes into this grid. Without a
  // current object the result is null, which callers have to test.
  return static_cast<TAtribut*>(g_atrib_->currentObject());
}

void Tf_entita_view::MoveAttribute(int step) {
  const int row = g_atrib_->currentRow();
  if (!g_atrib_->rowObject(row)) return;
  // The same step from rows to list positions as for the indexes: row 2 moved down gives to = 2,
  // and the refresh selects row 3, where the attribute now stands. A move past either end does
  // nothing.
  const int to = row - 1 + step;
  if (to < 0 || to >= static_cast<int>(form_.Attributes().size())) return;
  form_.MoveAttribute(row - 1, to);
  RefreshAttributes(to + 1);
}

void Tf_entita_view::QuickAdd() {
  if (!EntityForm::QuickAddOffered(S(e_atrname_->text()))) return;
  // The table name comes from the field, because the working copy does not have the typed one
  // before StoreControls.
  form_.QuickAdd(S(e_atrname_->text()), S(e_tabulka_->text()));
  e_atrname_->clear();
  // The number of attributes is also the row of the last one, so the cursor goes there.
  RefreshAttributes(static_cast<int>(form_.Attributes().size()));
}

void Tf_entita_view::UpdateDefaultButton() {
  // With an acceptable name in the quick-add field, Enter adds the attribute and the dialog stays
  // open; otherwise Enter means OK. Exactly one of the two buttons is made the default.
  const bool quick = EntityForm::QuickAddOffered(S(e_atrname_->text()));
  b_speed_add_->setEnabled(quick);
  b_speed_add_->setDefault(quick);
  b_ok_->setDefault(!quick);
}

// Edits the given attribute, or a new one when it is null. A new one belongs to `made` until it is
// accepted, and only then joins the form's list.
void Tf_entita_view::EditAttribute(TAtribut* attribute) {
  std::unique_ptr<TAtribut> made;
  if (!attribute) {
    made = form_.NewAttribute();
    attribute = made.get();
  }
  // The editor gets the table name as typed, not the one in the working copy.
  Tf_atribut_edit editor(project_, *attribute, S(e_tabulka_->text()), this);
  editor.setDictionaryEditor([this, &editor] {
    // Opened as restricted, so the dictionary editor deletes nothing while an attribute is being
    // edited.
    Tf_dict dictionary(project_, true, &editor);
    dictionary.exec();
    Changed = Changed || dictionary.Accepted;  // the model's dictionary, whatever this dialog does
  });
  editor.exec();
  if (!editor.Accepted) return;  // a new attribute not accepted goes with `made`
  if (made)
    form_.AddAttribute(std::move(made));
  else
    form_.Changed = true;
  // The column names must be renewed before the two key grids are rebuilt below, since their rows
  // are made from the form's texts at that moment and may show a renamed attribute.
  form_.RefreshIndexColumnNames();
  RefreshAttributes(g_atrib_->currentRow() > 0 && !made
                        ? g_atrib_->currentRow()
                        : static_cast<int>(form_.Attributes().size()));
  RefreshIndexes();
  RefreshAlterKeys();
}

void Tf_entita_view::StoreOnCancel() {
  // Typed text is only in the controls until now, so a comparison of the working copy would miss
  // it without this.
  StoreControls();
}

void Tf_entita_view::Ok() {
  StoreControls();
  // A false answer keeps the dialog open. The copy already has the typed values and the entity has
  // not been accepted, so the user can correct them and press OK again.
  if (!form_.Validate().ShowIfAny()) return;
  form_.Accept();
  // Set before accept() ends the dialog, because callers read Accepted after exec() returns, as
  // EditAttribute does with its own editor.
  Accepted = Changed = true;
  accept();
}

}  // namespace dravelin::gui
