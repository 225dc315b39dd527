/*
 * Shows an alternate key in a dialog and leaves the deciding to form_. The constructor builds the
 * widgets, connects them and then loads the names; Read turns the fields back into controls for
 * the form. Ok validates, accepts and closes in that order, and EditAlterKey reports the outcome
 * through Accepted.
 */
#include "gui/editors/alterkey_edit.h"
#include "gui/editors/editor_parts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/editors/field_row.h"
#include "gui/editors/key_columns_panel.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

Tf_AlterKey_Edit::Tf_AlterKey_Edit(EntityForm& entity, TAlterKey* key, QWidget* parent)
    : TForm_predek(parent), form_(entity, key) {
  setObjectName("Tf_AlterKey_Edit");
  setWindowTitle(tr("Alternate key %1").arg(Q(form_.Working().NAME.str())));
  e_name_ = new QLineEdit;
  e_name_->setObjectName("e_name");
  e_NamePh_ = new QLineEdit;
  e_NamePh_->setObjectName("e_NamePh");
  auto* b_NamePh = NamedButton(tr("&From name"), "b_NamePh");
  b_NamePh->setToolTip(tr("Physical name from the name by the naming rule"));

  KeyColumnsPanel::Hooks hooks = HooksFor(form_.Items());
  hooks.attribute_cells = [](const TAtribut& a) { return std::vector<std::string>{a.NAME.str()}; };
  // Reads the form's items anew at each call, so the rows follow the current columns; each row has
  // one cell to match the single "Name" heading.
  hooks.column_rows = [this] {
    std::vector<std::vector<std::string>> rows;
    for (const auto& item : form_.Items().Items()) rows.push_back({item->NAME.str()});
    return rows;
  };
  columns_ = new KeyColumnsPanel(form_.Attributes(), "g1", "g2", {"Name"}, {"Name"}, hooks);

  auto* fields = new QFormLayout;
  AddFieldRow(*fields, tr("&Name:"), e_name_);
  AddFieldRow(*fields, tr("&Physical name:"), e_NamePh_, b_NamePh);
  const auto [buttons, ok, cancel] = MakeOkCancelRow();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(columns_, 1);
  layout->addLayout(buttons);
  resize(560, 420);

  connect(ok, &QPushButton::clicked, this, &Tf_AlterKey_Edit::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_AlterKey_Edit::reject);
  // The button replaces whatever physical name is there, whereas leaving the name field fills in a
  // blank one.
  connect(b_NamePh, &QPushButton::clicked, this,
          [this] { e_NamePh_->setText(Q(form_.PhysicalNameFor(S(e_name_->text())))); });
  connect(e_name_, &QLineEdit::editingFinished, this,
          [this] { e_NamePh_->setText(Q(form_.PhysicalOnLeavingName(Read()))); });
  columns_->ChainTabs({e_name_, e_NamePh_, b_NamePh}, {ok, cancel});

  // Loading after the connections sets off no naming rule, because setText does not emit
  // editingFinished.
  const AlterKeyControls c = form_.LoadControls();
  e_name_->setText(Q(c.name));
  e_NamePh_->setText(Q(c.physical));
  columns_->Refresh(0);
}

Tf_AlterKey_Edit::~Tf_AlterKey_Edit() = default;

AlterKeyControls Tf_AlterKey_Edit::Read() const {
  return {S(e_name_->text()), S(e_NamePh_->text())};
}

void Tf_AlterKey_Edit::Ok() {
  const AlterKeyControls c = Read();
  // ShowIfAny answers true when there was nothing to show; on false the dialog stays open with the
  // fields as typed.
  if (!form_.Validate(c).ShowIfAny()) return;
  form_.Accept(c);
  Accepted = true;
  accept();
}

bool EditAlterKey(EntityForm& entity, TBase* key, QWidget* parent) {
  // The cast is unchecked, so key must point to a TAlterKey or be null, which starts a new key.
  Tf_AlterKey_Edit editor(entity, static_cast<TAlterKey*>(key), parent);
  editor.exec();
  return editor.Accepted;
}

}  // namespace dravelin::gui
