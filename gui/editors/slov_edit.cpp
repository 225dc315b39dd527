/*
 * Edits one dictionary item in a dialog and lists the attributes that use it in a second one.
 * Values travel as one DictItemControls bundle: Read collects it from the widgets, form_
 * interprets or changes it, and Show puts it back. ApplyRules then shows or enables the fields
 * that form_ offers. OK stores, validates and writes back in that order and stops at the first
 * step that fails; Cancel first makes sure that the entered values can be stored.
 */
#include "gui/editors/slov_edit.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/model/typ.h"
#include "core/model/user_edit.h"
#include "core/platform/dialogs.h"
#include "core/platform/text.h"
#include "core/project/projekt.h"
#include "gui/editors/dictionary_form.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/field_row.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/uv_edit.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

Tf_slov_edit::Tf_slov_edit(TProjekt& project, TDict_item& item, QWidget* parent)
    : TForm_predek(parent), project_(project), form_(project, item) {
  setObjectName("Tf_slov_edit");
  setWindowTitle(tr("Dictionary item %1").arg(Q(item.NAME.str())));
  BuildControls();
  Show(form_.LoadControls());
  ApplyRules();
  // The panel is filled from a local copy and stored back into it, so the copy holds the values as
  // the panel gives them; taking that as the opened state keeps Cancel from counting them as the
  // user's edits.
  TextLines variables = form_.Working().VARIABLES;
  properties_->Fill(variables);
  properties_->Store(variables);
  form_.OpenWithVariables(variables);
}

Tf_slov_edit::~Tf_slov_edit() = default;

void Tf_slov_edit::BuildControls() {
  e_name_ = NamedEdit("e_name");
  e_name_->setDragEnabled(true);  // dropped on the physical name, it makes the domain name
  e_nazev_fyz_ = NamedEdit("e_nazev_fyz");
  e_nazev_fyz_->installEventFilter(this);
  e_length_ = NamedEdit("e_length");
  e_decim_ = NamedEdit("e_decim");
  e_check_ = NamedEdit("e_check");
  e_default_ = NamedEdit("e_default");
  e_def_ = NamedEdit("e_def");
  e_def2_ = NamedEdit("e_def2");
  C_type_ = new QComboBox;
  C_type_->setObjectName("C_type");
  C_type_->setMinimumContentsLength(18);
  // The items follow the order of form_.Types(), so a combo index is also a position in that list.
  // The change handler is connected further down, so filling the box does not trigger it.
  for (const TTyp* type : form_.Types()) C_type_->addItem(Q(type->NAME.str()));
  m_description_ = new QPlainTextEdit;
  m_description_->setObjectName("m_description");
  m_description_->setTabChangesFocus(true);
  auto* box = new QScrollArea;
  box->setObjectName("ScrollBox1");
  box->setMinimumWidth(180);
  properties_ = new TUVEdit(*box, project_, kPropertyOfDictItem);
  auto* used = new QPushButton(tr("&Used by..."));
  used->setObjectName("b_pouzito_v");

  auto* names = new QFormLayout;
  AddFieldRow(*names, tr("&Name:"), e_name_);
  AddFieldRow(*names, tr("&Physical name:"), e_nazev_fyz_);
  AddFieldRow(*names, tr("&Type:"), C_type_);
  const SizeRow sizes = MakeSizeRow(e_length_, e_decim_);
  length_label_ = sizes.length_label;
  decim_label_ = sizes.decimals_label;
  names->addRow(QString(), sizes.layout);

  auto* constraints = new QGroupBox(tr("Constraints"));
  auto* grid = new QFormLayout(constraints);
  grid->addRow(tr("De&fault:"), e_default_);
  grid->addRow(tr("C&heck:"), e_check_);
  grid->addRow(tr("Definition &1:"), e_def_);
  grid->addRow(tr("Definition &2:"), e_def2_);

  const OkCancelRow buttons = MakeOkCancelRow();
  QPushButton *ok = buttons.ok, *cancel = buttons.cancel;
  buttons.layout->insertWidget(0, used);
  ArrangeEditor(*this, names, constraints, m_description_, box, buttons.layout);
  resize(720, 420);

  connect(ok, &QPushButton::clicked, this, &Tf_slov_edit::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_slov_edit::reject);
  connect(used, &QPushButton::clicked, this, [this] {
    Tf_dict_pouzito usage(project_, form_.Item(), this);
    usage.exec();
  });
  // The handler reads all the fields first, so that text typed but not yet stored is passed to
  // ChooseType instead of being lost when Show rewrites the controls.
  connect(C_type_, &QComboBox::currentIndexChanged, this, [this](int line) {
    DictItemControls controls = Read();
    form_.ChooseType(line, controls);
    Show(controls);
    ApplyRules();
  });
  connect(e_name_, &QLineEdit::editingFinished, this, [this] {
    // A physical name is proposed only while that field is blank, so one already entered is not
    // overwritten here.
    if (e_nazev_fyz_->text().trimmed().isEmpty())
      e_nazev_fyz_->setText(Q(form_.PhysicalNameFor(S(e_name_->text()))));
  });

  SetTabOrder({e_name_, e_nazev_fyz_, C_type_, e_length_, e_decim_, e_default_, e_check_, e_def_,
               e_def2_, m_description_, box, used, ok, cancel});
}

bool Tf_slov_edit::eventFilter(QObject* watched, QEvent* event) {
  // A drop coming from the name field replaces the whole physical name, built from the full name
  // text even if only part of it was dragged. Returning true keeps the line edit from inserting
  // the dragged text as well; other drops take the normal path.
  if (watched == e_nazev_fyz_ && event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->source() == e_name_ && drop->mimeData()->hasText()) {
      e_nazev_fyz_->setText(Q(form_.DictNameFor(S(e_name_->text()))));
      drop->acceptProposedAction();
      return true;
    }
  }
  return TForm_predek::eventFilter(watched, event);
}

// Length and decimals stay text here, since StoreControls is what turns them down when they are no
// integers.
DictItemControls Tf_slov_edit::Read() const {
  DictItemControls c;
  c.name = S(e_name_->text());
  c.physical = S(e_nazev_fyz_->text());
  c.type = C_type_->currentIndex();
  c.length = S(e_length_->text());
  c.decimals = S(e_decim_->text());
  c.description = S(m_description_->toPlainText());
  c.check = S(e_check_->text());
  c.default_value = S(e_default_->text());
  c.def = S(e_def_->text());
  c.def2 = S(e_def2_->text());
  return c;
}

void Tf_slov_edit::Show(const DictItemControls& c) {
  // Without the blocker, setting the index would fire the type handler, which reads the
  // half-filled controls and calls Show again.
  const QSignalBlocker block(C_type_);
  e_name_->setText(Q(c.name));
  e_nazev_fyz_->setText(Q(c.physical));
  C_type_->setCurrentIndex(c.type);
  e_length_->setText(Q(c.length));
  e_decim_->setText(Q(c.decimals));
  // Setting the text again would reset the cursor and the undo history, so an unchanged
  // description is left alone.
  if (m_description_->toPlainText() != Q(c.description))
    m_description_->setPlainText(Q(c.description));
  e_check_->setText(Q(c.check));
  e_default_->setText(Q(c.default_value));
  e_def_->setText(Q(c.def));
  e_def2_->setText(Q(c.def2));
}

void Tf_slov_edit::ApplyRules() {
  const DictItemOffer offer = form_.Offer();
  e_length_->setVisible(offer.length);
  length_label_->setVisible(offer.length);
  e_decim_->setVisible(offer.decimals);
  decim_label_->setVisible(offer.decimals);
  e_check_->setEnabled(offer.check);
  e_default_->setEnabled(offer.default_value);
}

bool Tf_slov_edit::Store() {
  const std::string error = form_.StoreControls(Read());
  if (!error.empty()) {
    ShowError(error);
    return false;
  }
  // Reached only after the controls were accepted, so a refused number leaves the panel's values
  // unstored.
  properties_->Store(form_.Working().VARIABLES);
  return true;
}

// The result can be dropped because reject has already stored the same controls successfully
// before it calls the base class.
void Tf_slov_edit::StoreOnCancel() {
  Store();
}

void Tf_slov_edit::reject() {
  if (!form_.StoreControls(Read()).empty()) {
    Store();  // shows why the dialog stays
    return;
  }
  TForm_predek::reject();
}

void Tf_slov_edit::Ok() {
  // The order matters: Validate looks at the working copy, which holds the current controls only
  // once Store has succeeded.
  if (!Store() || !form_.Validate().ShowIfAny()) return;
  Accepted = Changed = true;
  form_.Accept();
  accept();
}

Tf_dict_pouzito::Tf_dict_pouzito(const TProjekt& project, const TDict_item& item, QWidget* parent)
    : QDialog(parent), gr1_(new TImpGrid) {
  setObjectName("Tf_dict_pouzito");
  setWindowTitle(Q(FormatMsg("%s - Použito v", {item.NAME.str()})));
  gr1_->setObjectName("gr1");
  gr1_->setHeaderCol({QString(), tr("Entity"), tr("Attribute")});
  gr1_->setColWidth({40, 180, 180});
  const auto rows = DictItemUsers(project, item.ID);
  gr1_->setDataRows(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Data rows count from 1, so rows[0] goes to grid row 1 and shows 1 in its first column.
    const int row = static_cast<int>(i) + 1;
    gr1_->setCell(row, 0, QString::number(row));
    gr1_->setCell(row, 1, Q(rows[i].first));
    gr1_->setCell(row, 2, Q(rows[i].second));
  }
  auto* ok = new QPushButton(tr("OK"));
  ok->setObjectName("b_ok");
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gr1_);
  layout->addLayout(buttons);
  resize(440, 320);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace dravelin::gui
