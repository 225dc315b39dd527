/*
 * Connects the relationship dialog's widgets to form_, which holds the working copy. Values come
 * in through LoadControls and Show, and go back through Read and StoreControls when the dialog is
 * confirmed or cancelled. In between, the radio buttons live only in the widgets, while a newly
 * picked parent key is written to the working copy at once; the key grid draws on both. The
 * user-defined properties take their own path through properties_, straight into the working
 * copy's VARIABLES.
 */
#include "gui/editors/relace_edit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/model/user_edit.h"
#include "core/project/projekt.h"
#include "gui/editors/field_row.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/relationship_preview.h"
#include "gui/editors/uv_edit.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

namespace {

// A titled box of radio buttons whose group answers the checked item's index.
QButtonGroup* RadioGroup(const QString& title, const char* name, const QStringList& items,
                         QGroupBox*& box) {
  box = new QGroupBox(title);
  box->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i]);
    // The position is the button's id, so checkedId() gives the value to store: the second item
    // answers 1. Without an explicit id Qt would hand out negative ones. While nothing is checked
    // the answer is -1.
    group->addButton(button, i);
    layout->addWidget(button);
  }
  layout->addStretch();
  return group;
}

QComboBox* List(const char* name, const QStringList& items) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  list->addItems(items);
  return list;
}

// An index without a button changes nothing. setChecked does not emit idClicked, so whoever calls
// this must redraw the picture and the grid itself.
void Check(QButtonGroup* group, int index) {
  if (QAbstractButton* button = group->button(index)) button->setChecked(true);
}

}  // namespace

// The order matters: form_ exists before BuildControls asks it for the parent keys, and Show sets
// the radio buttons before the picture and the grid are drawn from them.
Tf_relace_edit::Tf_relace_edit(TProjekt& project, TRelace& relationship, QWidget* parent)
    : TForm_predek(parent), form_(project, relationship) {
  setObjectName("Tf_relace_edit");
  setWindowTitle(tr("Relationship %1").arg(Q(relationship.NAME.str())));
  BuildControls();
  // Found by name because BuildControls keeps no pointer to it; this works only once the tabs are
  // in the dialog's layout, which makes the box a descendant of the dialog.
  auto* box = findChild<QScrollArea*>("ScrollBox1");
  properties_ = new TUVEdit(*box, project, kPropertyOfRelationship);
  Show(form_.LoadControls());
  RefreshPicture();
  RefreshGrid();
  // The variables go through the property controls once, and the result becomes both the working
  // and the compared copy. Any difference in how the controls write them back is then not taken
  // for an edit by the user.
  TextLines variables = form_.Working().VARIABLES;
  properties_->Fill(variables);
  properties_->Store(variables);
  form_.OpenWithVariables(variables);
}

Tf_relace_edit::~Tf_relace_edit() = default;

void Tf_relace_edit::BuildControls() {
  e_name_ = new QLineEdit;
  e_name_->setObjectName("e_name");
  e_name_->setMaxLength(50);
  e_fname_ = new QLineEdit;
  e_fname_->setObjectName("e_fname");
  e_fname_->setToolTip(
      tr("May hold %parenttablename%, %childtablename% and %relname%, filled in by the script"));
  cb_pkparent_ = new QComboBox;
  cb_pkparent_->setObjectName("cb_pkparent");
  // A line's index in this box is its index in the form's choices, which LoadControls and
  // ChooseParentKey rely on; sorting or filtering the box would select the wrong key.
  for (const ParentKeyChoice& choice : form_.ParentKeyChoices())
    cb_pkparent_->addItem(Q(choice.text));
  m_description_ = new QPlainTextEdit;
  m_description_->setObjectName("m_description");
  // Tab would otherwise be typed into the text and the tab chain would stop here.
  m_description_->setTabChangesFocus(true);

  QGroupBox *kind_box, *parent_box, *child_box;
  // The captions stand in the order of the stored codes, since the button's id goes into TYPEREL
  // without a mapping. The two ends work the same way: Mandatory is stored as 0, Partial as 1.
  r_typ_ = RadioGroup(tr("Kind"), "r_typ",
                      {tr("&Identifying"), tr("Non-i&dentifying"), tr("No key &migration")},
                      kind_box);
  r_parc1_ = RadioGroup(tr("Parent end"), "r_parc1", {tr("Mand&atory"), tr("&Partial")},
                        parent_box);
  r_parc2_ = RadioGroup(tr("Child end"), "r_parc2", {tr("Mandator&y"), tr("Partia&l")},
                        child_box);
  Mvpanel1_ = new RelationshipPreview;
  Mvpanel1_->setObjectName("Mvpanel1");
  sg1_ = new TImpGrid;
  sg1_->setObjectName("sg1");
  sg1_->setHeaderCol({"", tr("Parent key column"), tr("Child attribute")});
  sg1_->setColWidth({28, 220, 220});
  sg1_->setSelectionMode(QAbstractItemView::NoSelection);

  // These must keep the order of kParentActions and kChildActions in the form, which turn a
  // position into the stored code. SET NULL, at position 3, is stored as 1, and RESTRICT, at
  // position 1, as 2.
  const QStringList parent_actions{tr("None"), "RESTRICT", "CASCADE", "SET NULL", "SET DEFAULT"};
  const QStringList child_actions{tr("None"), "RESTRICT"};
  c_parent_update_ = List("c_parent_update", parent_actions);
  c_parent_delete_ = List("c_parent_delete", parent_actions);
  c_child_insert_ = List("c_child_insert", child_actions);
  c_child_update_ = List("c_child_update", child_actions);

  auto* box = new QScrollArea;
  box->setObjectName("ScrollBox1");

  auto* names = new QFormLayout;
  AddFieldRow(*names, tr("&Name:"), e_name_);
  AddFieldRow(*names, tr("P&hysical name:"), e_fname_);
  AddFieldRow(*names, tr("Parent &key:"), cb_pkparent_);

  auto* general = new QWidget;
  general->setObjectName("page_general");
  auto* general_layout = new QVBoxLayout(general);
  auto* radios = new QHBoxLayout;
  radios->addWidget(kind_box);
  radios->addWidget(parent_box);
  radios->addWidget(child_box);
  general_layout->addLayout(radios);
  general_layout->addWidget(Mvpanel1_);
  general_layout->addWidget(new QLabel(tr("Key columns that migrate into the child:")));
  general_layout->addWidget(sg1_, 1);

  auto* page_refinteg = new QWidget;
  page_refinteg->setObjectName("page_refinteg");
  auto* actions = new QFormLayout(page_refinteg);
  AddFieldRow(*actions, tr("Parent &update:"), c_parent_update_);
  AddFieldRow(*actions, tr("Parent dele&te:"), c_parent_delete_);
  AddFieldRow(*actions, tr("&Child insert:"), c_child_insert_);
  AddFieldRow(*actions, tr("Child updat&e:"), c_child_update_);

  tabs_ = new QTabWidget;
  tabs_->setObjectName("tabs");
  tabs_->addTab(general, tr("&General"));
  const int actions_tab = tabs_->addTab(page_refinteg, tr("Referential integ&rity"));
  tabs_->addTab(m_description_, tr("De&scription"));
  tabs_->addTab(box, tr("Pr&operties"));
  // the hidden page still carries the stored actions, which OK writes back unchanged
  tabs_->setTabVisible(actions_tab, form_.ActionsOffered());

  auto* ok = new QPushButton(tr("OK"));
  ok->setObjectName("b_ok");
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"));
  cancel->setObjectName("b_cancel");
  cancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(names);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);
  resize(620, 520);

  connect(ok, &QPushButton::clicked, this, &Tf_relace_edit::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_relace_edit::reject);
  // The kind affects both views, as a relationship without migration has no rows in the grid; the
  // partiality of the ends changes only the picture.
  connect(r_typ_, &QButtonGroup::idClicked, this, [this] {
    RefreshPicture();
    RefreshGrid();
  });
  connect(r_parc1_, &QButtonGroup::idClicked, this, &Tf_relace_edit::RefreshPicture);
  connect(r_parc2_, &QButtonGroup::idClicked, this, &Tf_relace_edit::RefreshPicture);
  // Connected after the box was filled: the first addItem moves the index from -1 to 0, which
  // would put the primary key into the working copy in place of the stored choice before
  // LoadControls reads it.
  connect(cb_pkparent_, &QComboBox::currentIndexChanged, this, [this](int line) {
    form_.ChooseParentKey(line);
    RefreshGrid();
  });

  // Comes after the layouts are set, because Qt chains only widgets of the same window.
  SetTabOrder({e_name_,      e_fname_,         cb_pkparent_,     tabs_,
               r_typ_->button(0), r_typ_->button(1), r_typ_->button(2),
               r_parc1_->button(0), r_parc1_->button(1), r_parc2_->button(0),
               r_parc2_->button(1), sg1_, c_parent_update_, c_parent_delete_,
               c_child_insert_, c_child_update_, m_description_, box, ok, cancel});
}

// An action list with no current line gives -1, which the form reads as "keep the stored code".
RelationshipControls Tf_relace_edit::Read() const {
  RelationshipControls c;
  c.name = S(e_name_->text());
  c.physical_name = S(e_fname_->text());
  c.description = S(m_description_->toPlainText());
  c.kind = r_typ_->checkedId();
  c.parent_partial = r_parc1_->checkedId();
  c.child_partial = r_parc2_->checkedId();
  c.parent_update = c_parent_update_->currentIndex();
  c.parent_delete = c_parent_delete_->currentIndex();
  c.child_insert = c_child_insert_->currentIndex();
  c.child_update = c_child_update_->currentIndex();
  c.parent_key = cb_pkparent_->currentIndex();
  return c;
}

void Tf_relace_edit::Show(const RelationshipControls& c) {
  // Setting the parent key below would otherwise run ChooseParentKey and RefreshGrid in the middle
  // of loading. The block lasts to the end of the method.
  const QSignalBlocker block(cb_pkparent_);
  e_name_->setText(Q(c.name));
  e_fname_->setText(Q(c.physical_name));
  m_description_->setPlainText(Q(c.description));
  Check(r_typ_, c.kind);
  Check(r_parc1_, c.parent_partial);
  Check(r_parc2_, c.child_partial);
  c_parent_update_->setCurrentIndex(c.parent_update);
  c_parent_delete_->setCurrentIndex(c.parent_delete);
  c_child_insert_->setCurrentIndex(c.child_insert);
  c_child_update_->setCurrentIndex(c.child_update);
  cb_pkparent_->setCurrentIndex(c.parent_key);
}

void Tf_relace_edit::RefreshPicture() {
  Mvpanel1_->setPicture({r_typ_->checkedId(), r_parc1_->checkedId(), r_parc2_->checkedId(),
                         form_.ParentName(), form_.ChildName()});
}

void Tf_relace_edit::RefreshGrid() {
  // The kind comes from the radio buttons because the working copy does not have it until the
  // controls are stored. Row 0 holds the captions, so rows[0] goes to grid row 1.
  const std::vector<MigratingColumn> rows = form_.MigratingColumns(r_typ_->checkedId());
  sg1_->setDataRows(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    sg1_->setCell(row, 0, QString::number(row));
    sg1_->setCell(row, 1, Q(rows[i].parent));
    sg1_->setCell(row, 2, Q(rows[i].child));
  }
}

// Ok uses this too, so both ways out compare or check the same stored state. The properties are
// stored separately because RelationshipControls does not carry them.
void Tf_relace_edit::StoreOnCancel() {
  form_.StoreControls(Read());
  properties_->Store(form_.Working().VARIABLES);
}

void Tf_relace_edit::Ok() {
  // After a failed check the working copy keeps these values, but the relationship itself is
  // untouched until Accept; the next OK stores the controls again.
  StoreOnCancel();
  if (!form_.Validate().ShowIfAny()) return;
  Accepted = Changed = true;
  form_.Accept();
  accept();
}

}  // namespace dravelin::gui
