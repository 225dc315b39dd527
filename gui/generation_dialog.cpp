/*
 * Builds the window around a GenerationForm and keeps the two in step: a widget's handler passes
 * the choice to the form, and ShowEntities() or ShowBoxes() then copies the form's state back
 * where one choice can alter others. The five Make functions create the pages and groups, and the
 * constructor fills in marks and boxes once they all exist. The link between widget and form is by
 * position, so rows, boxes and combos must keep the order of the form's lists. The variables are
 * the exception: their editor is read back at the start of generate(). While a run goes on,
 * SetBusy() locks the inputs and reject() refuses to close.
 */
#include "gui/generation_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/model/user_edit.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "gui/editors/uv_edit.h"
#include "gui/file_chooser.h"
#include "gui/text_editor.h"

namespace dravelin::gui {

namespace {

// The captions of the option boxes, in the order of OptionBoxes().
const char* const kBoxCaptions[] = {"Tables",
                                    "Primary keys",
                                    "Primary keys as constraints",
                                    "Foreign keys as constraints",
                                    "Alternate keys",
                                    "Indexes",
                                    "Referential integrity",
                                    "Referential triggers",
                                    "User triggers",
                                    "Domains",
                                    "Dictionary as domains",
                                    "Procedures",
                                    "Views",
                                    "Roles",
                                    "Role permissions",
                                    "User permissions",
                                    "Users to roles",
                                    "Script before",
                                    "Script after",
                                    "Drop tables",
                                    "Drop indexes",
                                    "Drop triggers",
                                    "Drop user triggers",
                                    "Drop domains",
                                    "Drop procedures",
                                    "Drop views"};

// The captions of the referential actions, in the order of RunActions().
const char* const kActionCaptions[] = {"Parent update RESTRICT", "Parent update CASCADE",
                                       "Parent update SET NULL", "Parent update SET DEFAULT",
                                       "Parent delete RESTRICT", "Parent delete CASCADE",
                                       "Parent delete SET NULL", "Parent delete SET DEFAULT",
                                       "Child insert RESTRICT",  "Child update RESTRICT"};

// The first statement boxes stand in the left columns, the drop boxes in the last one.
constexpr int kCreateBoxes = 19;

}  // namespace

// The form is built before any widget, so an exception from it leaves no half-made window. The
// Make functions read their starting values from form_ and therefore need it complete.
GenerationDialog::GenerationDialog(TProjekt& project, GenerationEnvironment environment,
                                   QWidget* parent)
    : QDialog(parent), form_(project, std::move(environment)), generator_(project) {
  setObjectName("Tf_template");
  setWindowTitle(tr("Generate SQL Script"));

  auto* pages = new QTabWidget(this);
  pages->setObjectName("pages");
  pages->addTab(MakeOptions(), tr("Statements"));
  pages->addTab(MakeActions(), tr("Referential Integrity"));
  pages->addTab(MakeVariables(), tr("Variables"));

  // A common parent for the inputs: disabling this one widget disables all its children. The log,
  // the duration and the buttons stay outside it, because the log and Stop are needed during a
  // run.
  options_ = new QWidget(this);
  auto* options_layout = new QHBoxLayout(options_);
  options_layout->setContentsMargins(0, 0, 0, 0);
  options_layout->addWidget(MakeEntities());
  auto* right = new QVBoxLayout;
  right->addWidget(pages, 1);
  right->addWidget(MakeOutput());
  options_layout->addLayout(right, 1);

  log_ = new QPlainTextEdit(this);
  log_->setObjectName("Memo1");
  log_->setReadOnly(true);
  log_->setPlaceholderText(tr("Messages of the run"));
  // Beyond this many lines the oldest are dropped, which bounds the memory of a talkative run.
  log_->setMaximumBlockCount(10000);
  duration_ = new QLabel(this);
  duration_->setObjectName("Label1");

  generate_ = new QPushButton(tr("&Generate"), this);
  generate_->setObjectName("b_gener");
  // Enter in the dialog starts a run.
  generate_->setDefault(true);
  view_ = new QPushButton(tr("&View Script"), this);
  view_->setObjectName("b_view");
  stop_ = new QPushButton(tr("&Stop"), this);
  stop_->setObjectName("b_stop");
  stop_->setEnabled(false);
  close_ = new QPushButton(tr("Close"), this);
  close_->setObjectName("b_cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(duration_, 1);
  for (QPushButton* b : {generate_, view_, stop_, close_}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(options_, 1);
  layout->addWidget(new QLabel(tr("Run log:"), this));
  layout->addWidget(log_);
  layout->addLayout(buttons);
  // Six text lines high, so extra height goes to the options above. The log scrolls instead of
  // growing.
  log_->setFixedHeight(log_->fontMetrics().lineSpacing() * 6);

  connect(generate_, &QPushButton::clicked, this, &GenerationDialog::generate);
  connect(stop_, &QPushButton::clicked, this, [this] { form_.requestStop(); });
  connect(close_, &QPushButton::clicked, this, &GenerationDialog::reject);
  // The file name is resolved at the click, so the button opens the file named in the output field
  // now, even if the last run wrote another one.
  connect(view_, &QPushButton::clicked, this, [this] {
    const GenerationEnvironment& env = form_.environment();
    ViewScriptFile(this, QString::fromStdString(form_.resolvedFile()), env.edit,
                   QString::fromStdString(env.extedit));
  });
  // These need the list, the check boxes and the combos made by the Make functions above. Until
  // ShowEntities() runs, the table rows have no check state and so show no check box.
  ShowEntities();
  ShowBoxes();
  // The preferred size, but at least 900 by 620: a hint of 700 by 800 gives 900 by 800.
  resize(sizeHint().expandedTo({900, 620}));
}

// Rows are added in the order of form_.entities(), and nothing here sorts or removes them. A row
// number is therefore valid as the index of the entity in the form.
QWidget* GenerationDialog::MakeEntities() {
  auto* box = new QGroupBox(tr("Tables"), this);
  submodels_ = new QComboBox(box);
  submodels_->setObjectName("cmb_submodels");
  for (const auto& [id, name] : form_.submodels())
    submodels_->addItem(QString::fromStdString(name), id);
  entities_ = new QListWidget(box);
  entities_->setObjectName("clb_ent");
  for (const GenerationForm::Entity& e : form_.entities())
    entities_->addItem(QString::fromStdString(e.name));
  auto* clear = new QToolButton(box);
  clear->setObjectName("sb_deleteselect");
  clear->setText(tr("None"));
  clear->setToolTip(tr("Clear every check mark"));
  auto* invert = new QToolButton(box);
  invert->setObjectName("sb_invertselect");
  invert->setText(tr("Invert"));
  invert->setToolTip(tr("Invert the check marks"));

  auto* marks = new QHBoxLayout;
  marks->addWidget(clear);
  marks->addWidget(invert);
  marks->addStretch();
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(submodels_);
  layout->addWidget(entities_, 1);
  layout->addLayout(marks);
  box->setMinimumWidth(200);

  // The handler takes the position in the combo, which matches form_.submodels(), not the ID
  // stored with the entry. The signal comes from a user's choice only, and also when the same
  // entry is picked again, which applies that submodel's marks anew.
  connect(submodels_, &QComboBox::activated, this, [this](int index) {
    form_.chooseSubmodel(static_cast<size_t>(index));
    ShowEntities();
  });
  // Fires for any change of an item, including check marks set by the program, hence the blocker
  // in ShowEntities().
  connect(entities_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    form_.setEntityChecked(static_cast<size_t>(entities_->row(item)),
                           item->checkState() == Qt::Checked);
  });
  connect(clear, &QToolButton::clicked, this, [this] {
    form_.clearMarks();
    ShowEntities();
  });
  connect(invert, &QToolButton::clicked, this, [this] {
    form_.invertMarks();
    ShowEntities();
  });
  return box;
}

// Lays the boxes out in three columns and ties each to its index in OptionBoxes(). The captions
// are a parallel array, so a box added to or moved in one must be added or moved in the other.
QWidget* GenerationDialog::MakeOptions() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  // Half of the statement boxes, rounded up: (19 + 1) / 2 = 10 rows, which puts 10 boxes in the
  // first column and 9 in the second.
  const int rows = (kCreateBoxes + 1) / 2;
  for (size_t i = 0; i < OptionBoxes().size(); ++i) {
    auto* box = new QCheckBox(tr(kBoxCaptions[i]), page);
    box->setObjectName(OptionBoxes()[i].name);
    const int n = static_cast<int>(i);
    // Columns are filled downwards. Box 12 goes to row 12 % 10 = 2, column 12 / 10 = 1; box 20 is
    // a drop box and goes to row 20 - 19 = 1 of column 2.
    if (n < kCreateBoxes)
      grid->addWidget(box, n % rows, n / rows);
    else
      grid->addWidget(box, n - kCreateBoxes, 2);
    // Uses clicked rather than toggled, because setChecked() in ShowBoxes() emits toggled and
    // would call back into the form. All boxes are shown again since one switch can enable or
    // disable another.
    connect(box, &QCheckBox::clicked, this, [this, i](bool on) {
      form_.setBox(i, on);
      ShowBoxes();
    });
    boxes_.push_back(box);
  }
  // The stretch goes to the empty row and column after the boxes, which keeps them packed at the
  // top left.
  grid->setRowStretch(rows, 1);
  grid->setColumnStretch(3, 1);
  return page;
}

QWidget* GenerationDialog::MakeActions() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  for (size_t i = 0; i < ActionCombos().size(); ++i) {
    auto* combo = new QComboBox(page);
    combo->setObjectName(ActionCombos()[i]);
    // The item's position is the value handed to setCombo(), so these two must stay in this order:
    // 0 declarative, 1 by trigger.
    combo->addItems({tr("Declarative"), tr("By trigger")});
    const int n = static_cast<int>(i);
    // parent update | parent delete, then the child's two below
    const int row = n < 8 ? n % 4 : 4 + (n - 8);
    // Each combo takes two grid columns, its label and itself. Action 5 gets row 5 % 4 = 1 and
    // column (5 / 4) * 2 = 2, with the combo in column 3; action 9, a child action, gets row 4 + 1
    // = 5 and column 0.
    const int column = n < 8 ? (n / 4) * 2 : 0;
    grid->addWidget(new QLabel(tr(kActionCaptions[i]) + ":", page), row, column);
    grid->addWidget(combo, row, column + 1);
    // As with the boxes, activated is emitted for the user's choice and not for setCurrentIndex(),
    // so ShowBoxes() cannot set this handler off.
    connect(combo, &QComboBox::activated, this, [this, i](int item) {
      form_.setCombo(i, item);
      ShowBoxes();
    });
    combos_.push_back(combo);
  }
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(4, 1);
  return page;
}

// Unlike the other pages, this one does not pass each edit on to the form as it happens.
// generate() calls Store() with the form's variables before the run.
QWidget* GenerationDialog::MakeVariables() {
  auto* page = new QWidget(this);
  auto* box = new QScrollArea(page);
  box->setObjectName("ScrollBox1");
  box->setToolTip(tr("Ctrl+double-click: every variable as text"));
  variables_ = new TUVEdit(*box, form_.project(), kPropertyOfProject);
  variables_->Fill(form_.variables());
  // Shared by the editor's own request and the button below, so both ways open the same text
  // editor on the same variables.
  const auto edit_as_text = [this] { variables_->EditAsText(this, form_.variables()); };
  connect(variables_, &TUVEdit::textEditRequested, this, edit_as_text);
  auto* as_text = new QPushButton(tr("Edit as &Text…"), page);
  as_text->setObjectName("b_uvtext");
  // Push buttons in a dialog are auto-default, so with the focus here this one would take over
  // Enter from Generate.
  as_text->setAutoDefault(false);
  connect(as_text, &QPushButton::clicked, this, edit_as_text);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(box, 1);
  layout->addWidget(as_text, 0, Qt::AlignRight);
  return page;
}

// The widgets get their values from the form before the connections are made, so filling them in
// does not write back to it.
QWidget* GenerationDialog::MakeOutput() {
  auto* box = new QGroupBox(tr("Output"), this);
  file_ = new QLineEdit(QString::fromStdString(form_.file()), box);
  file_->setObjectName("e_file");
  choose_file_ = new QToolButton(box);
  choose_file_->setObjectName("sb_file");
  choose_file_->setText(tr("…"));
  choose_file_->setToolTip(tr("Choose the script file"));
  upper_ = new QComboBox(box);
  upper_->setObjectName("cb_upper");
  upper_->addItems({tr("Unchanged"), tr("Upper case"), tr("Lower case")});
  // The mode is used directly as the combo's index, and the handler below stores the index as the
  // mode. The order of the three entries is thus part of the stored setting.
  upper_->setCurrentIndex(form_.upperMode());
  tabs_ = new QCheckBox(tr("Replace tabs by spaces"), box);
  tabs_->setObjectName("ch_TabRemove");
  tabs_->setChecked(form_.removeTabs());
  check_ = new QCheckBox(tr("Check the model first"), box);
  check_->setObjectName("ch_kontrola");
  check_->setChecked(form_.checkModel());

  auto* file_row = new QHBoxLayout;
  file_row->addWidget(file_, 1);
  file_row->addWidget(choose_file_);
  auto* case_row = new QHBoxLayout;
  case_row->addWidget(upper_);
  case_row->addSpacing(12);
  case_row->addWidget(tabs_);
  case_row->addSpacing(12);
  case_row->addWidget(check_);
  case_row->addStretch();
  auto* layout = new QFormLayout(box);
  layout->addRow(tr("Script file:"), file_row);
  layout->addRow(tr("Letter case:"), case_row);

  // textChanged also fires for setText(), so a name picked in the file chooser reaches the form by
  // this same path.
  connect(file_, &QLineEdit::textChanged, this,
          [this](const QString& text) { form_.setFile(text.toStdString()); });
  connect(choose_file_, &QToolButton::clicked, this, [this] {
    const QString path = ChooseFile(this, FileChoice::Save, "Ukládat script jako",
                                    QString::fromStdString(form_.resolvedFile()),
                                    tr("SQL scripts (*.sql);;All files (*)"));
    // An empty path means the chooser was cancelled; the old name stays.
    if (!path.isEmpty()) file_->setText(path);
  });
  connect(upper_, &QComboBox::activated, this,
          [this](int index) { form_.setUpperMode(static_cast<uint8_t>(index)); });
  connect(tabs_, &QCheckBox::toggled, this, [this](bool on) { form_.setRemoveTabs(on); });
  connect(check_, &QCheckBox::toggled, this, [this](bool on) { form_.setCheckModel(on); });
  return box;
}

// Expects one list row for each of the form's entities, in the same order.
void GenerationDialog::ShowEntities() {
  // setCheckState() would otherwise emit itemChanged and send each mark straight back to the form.
  // The list still repaints, because the view listens to its model, whose signals are not blocked.
  const QSignalBlocker block(entities_);
  for (size_t i = 0; i < form_.entities().size(); ++i)
    entities_->item(static_cast<int>(i))
        ->setCheckState(form_.entities()[i].checked ? Qt::Checked : Qt::Unchecked);
}

// Copies checked and enabled state for all boxes and combos, not just the one clicked. Calling it
// from their handlers is harmless, since neither setChecked() nor setCurrentIndex() emits the
// signals those handlers use.
void GenerationDialog::ShowBoxes() {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->setChecked(form_.box(i).checked);
    boxes_[i]->setEnabled(form_.box(i).enabled);
  }
  for (size_t i = 0; i < combos_.size(); ++i) {
    combos_[i]->setCurrentIndex(form_.combo(i).index);
    combos_[i]->setEnabled(form_.combo(i).enabled);
  }
}

// Stop is the inverse of the rest: it can be pressed only during a run. The form pumps window
// messages while generating, so without this lock a click could alter the options or start a
// second run inside the first.
void GenerationDialog::SetBusy(bool busy) {
  for (QWidget* w : std::initializer_list<QWidget*>{options_, generate_, view_, close_})
    w->setEnabled(!busy);
  stop_->setEnabled(busy);
}

GenerationForm::Outcome GenerationDialog::generate() {
  // Must come before the run, which reads the variables from the form and not from the editor's
  // fields.
  variables_->Store(form_.variables());
  log_->clear();
  SetBusy(true);
  // Blocks until the run ends. The hooks are called from inside it, so the log fills line by line
  // while this call is still active.
  const GenerationForm::RunResult result = form_.generate(
      generator_,
      {.log =
           [this](const std::string& line) { log_->appendPlainText(QString::fromStdString(line)); },
       .show_report =
           [this](const TextLines& report) { ViewText(this, report, tr("Model Check")); }});
  // Unlocks before any error box appears, so the options are usable again once the box is closed.
  SetBusy(false);
  // Shown for every outcome, including a stopped run; 1.25 seconds reads "0:00:01.250".
  duration_->setText(tr("Duration: %1").arg(QString::fromStdString(DurationText(result.seconds))));
  // Only a written script announces stored settings. A declined or stopped run gets no message
  // here beyond its duration.
  if (result.outcome == GenerationForm::Outcome::Written) {
    emit settingsStored();
  } else if (result.outcome == GenerationForm::Outcome::Failed) {
    // The error goes to the log as well as to the box, so it can still be read after the box is
    // closed.
    log_->appendPlainText(QString::fromStdString(result.error));
    CurrentDialogs().Show(DialogKind::Error, result.error, DialogButtons::Ok);
  }
  return result.outcome;
}

// Escape, the Close button and the window's own close button all end up here, so this one test
// covers them, whereas disabling the Close button stops just one of the three.
void GenerationDialog::reject() {
  if (!form_.running()) QDialog::reject();
}

}  // namespace dravelin::gui
