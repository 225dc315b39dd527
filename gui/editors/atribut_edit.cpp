/*
 * Runs the attribute editor as a loop between widgets and form_: Read gathers the fields into
 * AttributeControls, the form's rules adjust them and say what is on offer, and Show puts them
 * back. A change of type or of the key tick starts that loop again, with signals blocked while
 * Show writes so that it does not re-enter itself. User-defined properties travel separately,
 * between properties_ and the working copy's VARIABLES. Ok stores both parts before it validates
 * and accepts.
 */
#include "gui/editors/atribut_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/model/user_edit.h"
#include "core/project/projekt.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/field_row.h"
#include "gui/editors/uv_edit.h"
#include "gui/qt_text.h"

namespace dravelin::gui {

Tf_atribut_edit::Tf_atribut_edit(TProjekt& project, TAtribut& attribute,
                                 const std::string& table_name, QWidget* parent)
    : TForm_predek(parent), project_(project), form_(project, attribute, table_name) {
  setObjectName("Tf_atribut_edit");
  setWindowTitle(tr("Attribute %1").arg(Q(attribute.RoleOrName())));
  BuildControls();
  // The type list must be filled before Show, which selects the type by its index in that list.
  FillTypeChoice();
  AttributeControls controls = form_.LoadControls();
  Show(controls);
  ApplyRules();
  // A copy of the variables goes through the property controls and back, so the form opens with
  // them as those controls store them, the same way Ok and StoreOnCancel will store them later.
  TextLines variables = form_.Working().VARIABLES;
  properties_->Fill(variables);
  properties_->Store(variables);
  form_.OpenWithVariables(variables);
}

Tf_atribut_edit::~Tf_atribut_edit() = default;

void Tf_atribut_edit::BuildControls() {
  e_nazev_ = NamedEdit("e_nazev");
  e_colname_ = NamedEdit("e_colname");
  E_rolename_ = NamedEdit("E_rolename");
  e_length_ = NamedEdit("e_length");
  e_decim_ = NamedEdit("e_decim");
  e_default_ = NamedEdit("e_default");
  e_constraintDefault_ = NamedEdit("e_constraintDefault");
  e_check_ = NamedEdit("e_check");
  e_constraintCheck_ = NamedEdit("e_constraintCheck");
  e_constraintunique_ = NamedEdit("e_constraintunique");
  e_def_ = NamedEdit("e_def");
  e_def2_ = NamedEdit("e_def2");
  c_typ_ = new QComboBox;
  c_typ_->setObjectName("c_typ");
  c_typ_->setMinimumContentsLength(18);
  b_colname_ = new QToolButton;
  b_colname_->setObjectName("b_colname");
  b_colname_->setText(tr("&Make"));
  b_colname_->setToolTip(tr("Column name from the attribute name by the naming rule"));
  sb_dict_ = new QToolButton;
  sb_dict_->setObjectName("sb_dict");
  sb_dict_->setText(tr("D&ictionary..."));
  sb_dict_->setEnabled(false);  // offered once a dictionary editor is given
  ch_key_ = NamedCheck(tr("Primary &key"), "ch_key");
  ch_notnull_ = NamedCheck(tr("&NOT NULL"), "ch_notnull");
  ch_unique_ = NamedCheck(tr("&Unique"), "ch_unique");
  m_description_ = new QPlainTextEdit;
  m_description_->setObjectName("m_description");
  // Without this, Tab would type a tab character into the description instead of moving on to the
  // next field.
  m_description_->setTabChangesFocus(true);
  Label5_ = new QLabel;
  Label5_->setObjectName("Label5");
  l_parent_ = new QLabel;
  l_parent_->setObjectName("l_parent");
  auto* box = new QScrollArea;
  box->setObjectName("ScrollBox1");
  box->setMinimumWidth(180);
  properties_ = new TUVEdit(*box, project_, kPropertyOfAttribute);

  auto* names = new QFormLayout;
  AddFieldRow(*names, tr("&Name:"), e_nazev_);
  AddFieldRow(*names, tr("&Column name:"), e_colname_, b_colname_);
  AddFieldRow(*names, tr("&Role name:"), E_rolename_);
  AddFieldRow(*names, tr("&Type:"), c_typ_, sb_dict_);
  names->addRow(QString(), Label5_);
  const SizeRow sizes = MakeSizeRow(e_length_, e_decim_);
  names->addRow(QString(), sizes.layout);
  auto* flags = new QHBoxLayout;
  flags->addWidget(ch_key_);
  flags->addWidget(ch_notnull_);
  flags->addWidget(ch_unique_);
  flags->addStretch();
  names->addRow(QString(), flags);
  names->addRow(QString(), l_parent_);

  auto* constraints = new QGroupBox(tr("Constraints"));
  auto* grid = new QFormLayout(constraints);
  grid->addRow(tr("De&fault:"), e_default_);
  grid->addRow(tr("Default c&onstraint:"), e_constraintDefault_);
  grid->addRow(tr("C&heck:"), e_check_);
  grid->addRow(tr("Check constr&aint:"), e_constraintCheck_);
  grid->addRow(tr("Unique constrain&t:"), e_constraintunique_);
  grid->addRow(tr("Definition &1:"), e_def_);
  grid->addRow(tr("Definition &2:"), e_def2_);

  const OkCancelRow buttons = MakeOkCancelRow();
  QPushButton *ok = buttons.ok, *cancel = buttons.cancel;
  ArrangeEditor(*this, names, constraints, m_description_, box, buttons.layout);
  resize(760, 520);

  connect(ok, &QPushButton::clicked, this, &Tf_atribut_edit::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_atribut_edit::reject);
  // Reached when the user picks a type; FillTypeChoice and Show block this signal and leave it to
  // their callers to apply the rules.
  connect(c_typ_, &QComboBox::currentIndexChanged, this, [this] { ApplyRules(); });
  connect(ch_key_, &QCheckBox::toggled, this, [this](bool on) {
    // NOT NULL is ticked before ApplyRules because that call reads the check boxes afresh.
    // Clearing the key leaves the tick as it is, unless the rules change it.
    if (on && form_.KeyTicksNotNull()) ch_notnull_->setChecked(true);
    ApplyRules();  // a key copy's NOT NULL is not the user's
  });
  // The button overwrites the column name, while leaving the name field, handled below, fills it
  // in only when it is blank or all spaces.
  connect(b_colname_, &QToolButton::clicked, this,
          [this] { e_colname_->setText(Q(form_.ColumnNameFor(S(e_nazev_->text())))); });
  connect(e_nazev_, &QLineEdit::editingFinished, this, [this] {
    if (e_colname_->text().trimmed().isEmpty())
      e_colname_->setText(Q(form_.ColumnNameFor(S(e_nazev_->text()))));
  });
  connect(sb_dict_, &QToolButton::clicked, this, [this] {
    if (!dictionary_) return;
    // The fields are read before the dictionary opens, because refilling the type list afterwards
    // loses the current selection.
    AttributeControls controls = Read();
    // The chosen type is kept by value, since RebuildChoices may renumber the list. An index of -1
    // means nothing is selected and must not be used to index Choices().
    const TypeChoice chosen =
        controls.choice >= 0 ? form_.Choices()[controls.choice] : TypeChoice{};
    dictionary_();
    form_.RebuildChoices();
    FillTypeChoice();
    // Finds the earlier choice again by type and domain, not by position: if a new domain lands
    // ahead of a choice at index 5, the loop finds that choice at 6. If it is gone, -1 remains and
    // the box shows no selection.
    controls.choice = -1;
    for (size_t i = 0; i < form_.Choices().size(); ++i)
      if (form_.Choices()[i].type == chosen.type && form_.Choices()[i].dict == chosen.dict)
        controls.choice = static_cast<int>(i);
    Show(controls);
    ApplyRules();
  });

  // The list sets Tab's path apart from the order of creation: e_length_ is made before c_typ_ but
  // visited after it.
  SetTabOrder({e_nazev_,
               e_colname_,
               b_colname_,
               E_rolename_,
               c_typ_,
               sb_dict_,
               e_length_,
               e_decim_,
               ch_key_,
               ch_notnull_,
               ch_unique_,
               e_default_,
               e_constraintDefault_,
               e_check_,
               e_constraintCheck_,
               e_constraintunique_,
               e_def_,
               e_def2_,
               m_description_,
               box,
               ok,
               cancel});
}

// An empty function is allowed and disables the button again.
void Tf_atribut_edit::setDictionaryEditor(std::function<void()> open) {
  dictionary_ = std::move(open);
  sb_dict_->setEnabled(static_cast<bool>(dictionary_));
}

void Tf_atribut_edit::FillTypeChoice() {
  // Clearing the box and adding its first item both change the current index; unblocked, each
  // would run ApplyRules on a half-filled list.
  const QSignalBlocker block(c_typ_);
  c_typ_->clear();
  const QIcon domain = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  // Items are added in the order of form_.Choices(), one for each choice, so a combo index is also
  // an index into that list. Read, Show and the dictionary handler depend on this; the icon marks
  // the domains.
  for (const TypeChoice& choice : form_.Choices()) {
    if (choice.IsDict())
      c_typ_->addItem(domain, Q(choice.text));
    else
      c_typ_->addItem(Q(choice.text));
  }
}

AttributeControls Tf_atribut_edit::Read() const {
  AttributeControls c;
  c.name = S(e_nazev_->text());
  c.column = S(e_colname_->text());
  c.role = S(E_rolename_->text());
  // This is -1 when no type is selected.
  c.choice = c_typ_->currentIndex();
  c.length = S(e_length_->text());
  c.decimals = S(e_decim_->text());
  c.key = ch_key_->isChecked();
  c.not_null = ch_notnull_->isChecked();
  c.unique = ch_unique_->isChecked();
  c.default_value = S(e_default_->text());
  c.constraint_default = S(e_constraintDefault_->text());
  c.check = S(e_check_->text());
  c.constraint_check = S(e_constraintCheck_->text());
  c.constraint_unique = S(e_constraintunique_->text());
  c.def = S(e_def_->text());
  c.def2 = S(e_def2_->text());
  c.description = S(m_description_->toPlainText());
  // No widget holds this flag; it is kept from the last Show, so a Read followed by a Show does
  // not lose it.
  c.shows_domain = shows_domain_;
  return c;
}

void Tf_atribut_edit::Show(const AttributeControls& c) {
  // The handlers of these two widgets call ApplyRules, which calls Show again and would read
  // fields not yet written. The line edits need no blocking, because setText does not emit
  // editingFinished.
  const QSignalBlocker block_type(c_typ_);
  const QSignalBlocker block_key(ch_key_);
  e_nazev_->setText(Q(c.name));
  e_colname_->setText(Q(c.column));
  E_rolename_->setText(Q(c.role));
  c_typ_->setCurrentIndex(c.choice);
  e_length_->setText(Q(c.length));
  e_decim_->setText(Q(c.decimals));
  ch_key_->setChecked(c.key);
  ch_notnull_->setChecked(c.not_null);
  ch_unique_->setChecked(c.unique);
  e_default_->setText(Q(c.default_value));
  e_constraintDefault_->setText(Q(c.constraint_default));
  e_check_->setText(Q(c.check));
  e_constraintCheck_->setText(Q(c.constraint_check));
  e_constraintunique_->setText(Q(c.constraint_unique));
  e_def_->setText(Q(c.def));
  e_def2_->setText(Q(c.def2));
  // setPlainText resets the cursor and the undo history, so the text is replaced only when it
  // differs; otherwise each pass of the rules would disturb the user's editing.
  if (m_description_->toPlainText() != Q(c.description))
    m_description_->setPlainText(Q(c.description));
  shows_domain_ = c.shows_domain;
}

// The form may change the controls as well as answer what is on offer, so the values are shown
// again before the widgets are enabled or hidden.
void Tf_atribut_edit::ApplyRules() {
  AttributeControls controls = Read();
  const AttributeOffer offer = form_.ApplyRules(controls);
  Show(controls);
  e_nazev_->setEnabled(offer.name);
  c_typ_->setEnabled(offer.type);
  ch_key_->setEnabled(offer.key);
  e_length_->setEnabled(offer.length);
  e_decim_->setEnabled(offer.decimals);
  e_length_->setVisible(offer.length_visible);
  e_decim_->setVisible(offer.decimals_visible);
  // The captions of the size fields are not kept as members, so they are found by their buddy and
  // hidden or shown along with their field.
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->buddy() == e_length_) label->setVisible(offer.length_visible);
    if (label->buddy() == e_decim_) label->setVisible(offer.decimals_visible);
  }
  E_rolename_->setEnabled(offer.role);
  ch_notnull_->setEnabled(offer.not_null);
  ch_unique_->setEnabled(offer.unique);
  e_default_->setEnabled(offer.default_value);
  e_check_->setEnabled(offer.check);
  e_def_->setEnabled(offer.def);
  e_def2_->setEnabled(offer.def2);
  e_constraintDefault_->setEnabled(offer.constraint_default);
  e_constraintCheck_->setEnabled(offer.constraint_check);
  e_constraintunique_->setEnabled(offer.constraint_unique);
  Label5_->setText(Q(offer.type_text));
  l_parent_->setText(Q(offer.parent));
  // An empty text hides the label altogether.
  l_parent_->setVisible(!offer.parent.empty());
}

// Makes the same two stores as Ok, but neither validates nor accepts, so the values get no further
// than the form.
void Tf_atribut_edit::StoreOnCancel() {
  form_.StoreControls(Read());
  properties_->Store(form_.Working().VARIABLES);
}

void Tf_atribut_edit::Ok() {
  // Validate takes no controls and judges what the form holds, so both stores must come first.
  // After a failure the stored values stay in the form and the dialog stays open; the next Ok
  // stores the fields again.
  form_.StoreControls(Read());
  properties_->Store(form_.Working().VARIABLES);
  if (!form_.Validate().ShowIfAny()) return;
  Accepted = Changed = true;
  form_.Accept();
  accept();
}

}  // namespace dravelin::gui
