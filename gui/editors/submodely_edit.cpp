/*
 * Edits one submodel's name, display options and entity checks through a session that holds the
 * working copies. The constructors build the controls and then load them from the session; Ok
 * stores them back, checks the name, turns the checks into placements and commits. Rows of the
 * entity list and the session's checks are matched by position alone, so both must keep the same
 * order while the dialog is open.
 */
#include "gui/editors/submodely_edit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/model/entita.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/field_row.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

namespace {

QCheckBox* Check(const QString& caption, const char* name) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

// The range is that of uint16_t, to which StoreControls casts the value, so the cast loses
// nothing. Without it QSpinBox would stop at its default maximum of 99 and cut larger stored steps
// on loading.
QSpinBox* Step(const char* name) {
  auto* box = new QSpinBox;
  box->setObjectName(name);
  box->setRange(0, 65535);
  return box;
}

}  // namespace

Tf_submodely_edit::Tf_submodely_edit(TProjekt& project, Placements& placements, TSubmodel& submodel,
                                     QWidget* parent)
    : TForm_predek(parent), session_(project, placements, submodel) {
  BuildControls();
  LoadControls();
}

// Differs from the other constructor just in handing the preselection to the session. LoadControls
// reads the resulting checks from there, so both ways of opening share the same loading code.
Tf_submodely_edit::Tf_submodely_edit(TProjekt& project, const std::vector<int32_t>& preselection,
                                     Placements& placements, TSubmodel& submodel, QWidget* parent)
    : TForm_predek(parent), session_(project, placements, submodel, preselection) {
  BuildControls();
  LoadControls();
}

Tf_submodely_edit::~Tf_submodely_edit() = default;

void Tf_submodely_edit::BuildControls() {
  setObjectName("Tf_submodely_edit");
  // Takes the name from the edited submodel and is set once, so the title keeps the name the
  // dialog was opened with while the user types another.
  setWindowTitle(tr("Submodel %1").arg(Q(session_.Edited().NAME.str())));
  e_nazev_ = new QLineEdit;
  e_nazev_->setObjectName("e_nazev");
  // QLineEdit applies this limit to text set by LoadControls as well as to typing.
  e_nazev_->setMaxLength(50);
  ch_shadowed_ = Check(tr("&Shadows"), "ch_shadowed");
  ch_fyzicky_pohled_ = Check(tr("&Physical view (data types)"), "ch_fyzicky_pohled");
  ch_indexy_ = Check(tr("&Indexes"), "ch_indexy");
  ch_relace_ = Check(tr("&Relationship names"), "ch_relace");
  ch_fullrolename_ = Check(tr("&Full role names"), "ch_fullrolename");
  ch_AtrAlign_ = Check(tr("&Align attributes"), "ch_AtrAlign");
  ch_streightlines_ = Check(tr("S&traight lines"), "ch_streightlines");
  ch_TypAtrcolor_ = Check(tr("&Colour attributes by type"), "ch_TypAtrcolor");
  ch_grid_show_ = Check(tr("Show the &grid"), "ch_grid_show");
  ch_grid_align_ = Check(tr("Sna&p to the grid"), "ch_grid_align");
  e_grid_roztec_x_ = Step("e_grid_roztec_x");
  e_grid_roztec_y_ = Step("e_grid_roztec_y");
  e_aligngridstepx_ = Step("e_aligngridstepx");
  e_alignGridStepY_ = Step("e_alignGridStepY");

  auto* options = new QWidget;
  options->setObjectName("TabSheet2");
  auto* checks = new QGridLayout;
  QCheckBox* const order[] = {
      ch_shadowed_, ch_fyzicky_pohled_, ch_indexy_,      ch_relace_,    ch_fullrolename_,
      ch_AtrAlign_, ch_streightlines_,  ch_TypAtrcolor_, ch_grid_show_, ch_grid_align_};
  // Fills two columns of five from the top down: i = 7, the colour option, lands in row 2 of
  // column 1.
  for (int i = 0; i < 10; ++i) checks->addWidget(order[i], i % 5, i / 5);
  auto* steps = new QFormLayout;
  auto* grid_step = new QHBoxLayout;
  grid_step->addWidget(e_grid_roztec_x_);
  grid_step->addWidget(e_grid_roztec_y_);
  auto* align_step = new QHBoxLayout;
  align_step->addWidget(e_aligngridstepx_);
  align_step->addWidget(e_alignGridStepY_);
  auto* grid_label = new QLabel(tr("Grid &step (x, y):"));
  // A QLabel's mnemonic moves the focus to its buddy, here the x field; the y field has no
  // mnemonic of its own.
  grid_label->setBuddy(e_grid_roztec_x_);
  auto* align_label = new QLabel(tr("Steps per &line (x, y):"));
  align_label->setBuddy(e_aligngridstepx_);
  steps->addRow(grid_label, grid_step);
  steps->addRow(align_label, align_step);
  auto* options_layout = new QVBoxLayout(options);
  options_layout->addLayout(checks);
  options_layout->addLayout(steps);
  options_layout->addStretch();

  TabSheet1_ = new QWidget;
  TabSheet1_->setObjectName("TabSheet1");
  cmb1_ = new QListWidget;
  cmb1_->setObjectName("cmb1");
  auto* sb_select = NamedButton(tr("Select &all"), "sb_select");
  auto* sb_unselect = NamedButton(tr("Select &none"), "sb_unselect");
  auto* sb_invert = NamedButton(tr("In&vert"), "sb_invert");
  auto* choice = new QHBoxLayout;
  choice->addWidget(sb_select);
  choice->addWidget(sb_unselect);
  choice->addWidget(sb_invert);
  choice->addStretch();
  auto* entities_layout = new QVBoxLayout(TabSheet1_);
  entities_layout->addWidget(cmb1_);
  entities_layout->addLayout(choice);

  tabs_ = new QTabWidget;
  tabs_->setObjectName("PageControl1");
  tabs_->addTab(TabSheet1_, tr("&Entities"));
  tabs_->addTab(options, tr("&Display"));

  auto* names = new QFormLayout;
  AddFieldRow(*names, tr("&Name:"), e_nazev_);
  const auto [buttons, b_ok, b_cancel] = MakeOkCancelRow();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(names);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);
  SetTabOrder({e_nazev_, tabs_, cmb1_, sb_select, sb_unselect, sb_invert, b_ok, b_cancel});
  resize(520, 480);

  connect(b_ok, &QPushButton::clicked, this, &Tf_submodely_edit::Ok);
  connect(b_cancel, &QPushButton::clicked, this, &Tf_submodely_edit::reject);
  connect(sb_select, &QPushButton::clicked, this, [this] { SetChecks(true); });
  connect(sb_unselect, &QPushButton::clicked, this, [this] { SetChecks(false); });
  connect(sb_invert, &QPushButton::clicked, this, [this] { SetChecks(std::nullopt); });
  // Changed is what EditsEmpty passes to the session as "a check was clicked". The select and
  // invert buttons reach this too, because SetChecks leaves the list's signals on.
  connect(cmb1_, &QListWidget::itemChanged, this, [this] { Changed = true; });

  if (session_.IsMain()) {
    // the main submodel shows every entity and keeps its name
    e_nazev_->setEnabled(false);
    // removeTab takes the page out without deleting it, so cmb1_ stays valid and LoadControls and
    // StoreControls can go on using it for the main submodel. The hide keeps the detached page out
    // of sight.
    tabs_->removeTab(tabs_->indexOf(TabSheet1_));
    TabSheet1_->hide();
    tabs_->setCurrentWidget(options);
  }
}

void Tf_submodely_edit::LoadControls() {
  const TSubmodel& s = session_.Working();
  e_nazev_->setText(Q(s.NAME.str()));
  // Must hold the same pairs as the assignments in StoreControls. An option missing here would
  // show unticked and then be stored as false, even if the user touched nothing.
  const std::pair<QCheckBox*, bool> flags[] = {{ch_shadowed_, s.LSHADOW},
                                               {ch_fyzicky_pohled_, s.LDATATYPE},
                                               {ch_indexy_, s.LINDEXES},
                                               {ch_relace_, s.LRELATIONS},
                                               {ch_fullrolename_, s.LFULLROLENAME},
                                               {ch_AtrAlign_, s.LATRALIGN},
                                               {ch_streightlines_, s.LSTRAIGHTLINES},
                                               {ch_TypAtrcolor_, s.LTYPEATRCOLOR},
                                               {ch_grid_show_, s.LGRID},
                                               {ch_grid_align_, s.LSNAPTOGRID}};
  for (const auto& [box, on] : flags) box->setChecked(on);
  e_grid_roztec_x_->setValue(s.GRIDSTEPX);
  e_grid_roztec_y_->setValue(s.GRIDSTEPY);
  e_aligngridstepx_->setValue(s.GRIDSTEPPERLINEX);
  e_alignGridStepY_->setValue(s.GRIDSTEPPERLINEY);
  // Setting a check state emits itemChanged, which would raise Changed and make an untouched
  // dialog look edited.
  const QSignalBlocker quiet(cmb1_);
  cmb1_->clear();
  for (const EntityCheck& check : session_.Checks()) {
    // Given the list as parent, the item is appended to it and owned by it, so the rows follow the
    // order of Checks().
    auto* item = new QListWidgetItem(Q(check.entity->NAME.str()), cmb1_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(check.checked ? Qt::Checked : Qt::Unchecked);
  }
}

// Writes to the session's working copy without validating anything; the edited submodel stays as
// it was until Commit. This lets the cancel path store the controls as well, so that HasEdits can
// compare what the user really entered.
void Tf_submodely_edit::StoreControls() {
  TSubmodel& s = session_.Working();
  s.NAME = S(e_nazev_->text());
  s.LSHADOW = ch_shadowed_->isChecked();
  s.LDATATYPE = ch_fyzicky_pohled_->isChecked();
  s.LINDEXES = ch_indexy_->isChecked();
  s.LRELATIONS = ch_relace_->isChecked();
  s.LFULLROLENAME = ch_fullrolename_->isChecked();
  s.LATRALIGN = ch_AtrAlign_->isChecked();
  s.LSTRAIGHTLINES = ch_streightlines_->isChecked();
  s.LTYPEATRCOLOR = ch_TypAtrcolor_->isChecked();
  s.LGRID = ch_grid_show_->isChecked();
  s.LSNAPTOGRID = ch_grid_align_->isChecked();
  s.GRIDSTEPX = static_cast<uint16_t>(e_grid_roztec_x_->value());
  s.GRIDSTEPY = static_cast<uint16_t>(e_grid_roztec_y_->value());
  s.GRIDSTEPPERLINEX = static_cast<uint16_t>(e_aligngridstepx_->value());
  s.GRIDSTEPPERLINEY = static_cast<uint16_t>(e_alignGridStepY_->value());
  std::vector<EntityCheck>& checks = session_.Checks();
  // Row i belongs to checks[i]; the second bound keeps the index inside the vector should the list
  // have more rows.
  for (int i = 0; i < cmb1_->count() && i < static_cast<int>(checks.size()); ++i)
    checks[i].checked = cmb1_->item(i)->checkState() == Qt::Checked;
}

void Tf_submodely_edit::SetChecks(std::optional<bool> to) {
  for (int i = 0; i < cmb1_->count(); ++i) {
    QListWidgetItem* item = cmb1_->item(i);
    // With no value given, each item gets the opposite of its own state: a checked one yields
    // false and is unchecked. With true or false the item's state plays no part.
    const bool on = to.value_or(item->checkState() != Qt::Checked);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
}

void Tf_submodely_edit::Ok() {
  // Comes first because NameFault judges the working submodel, not the text field.
  StoreControls();
  ValidationMessages messages;
  if (const std::string fault = session_.NameFault(); !fault.empty()) messages.Add(fault);
  // A false result ends the attempt with the dialog open. The input is already in the working
  // copy, but the edited submodel and the given placements are untouched.
  if (!messages.ShowIfAny()) return;
  // Must precede Commit, which hands over the working placements: in the other order the checks
  // would not reach the given list.
  session_.ApplyChecks();
  session_.Commit();
  Accepted = true;
  Changed = true;
  accept();
}

}  // namespace dravelin::gui
