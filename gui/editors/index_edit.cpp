/*
 * Puts the controls of one index around an IndexForm, which holds the copies being edited and
 * makes the decisions. The constructor builds the controls from the platform's offer and then
 * loads them; marks, texts and storage stay in the widgets until Read gathers them, while column
 * changes go straight to the form's private column list through the panel's hooks. Ok runs Read,
 * then Validate, then Accept, so nothing reaches the entity editor's lists before the checks pass.
 * EditIndex wraps one run of the dialog.
 */
#include "gui/editors/index_edit.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/model/user_edit.h"
#include "core/platform/text.h"
#include "core/project/projekt.h"
#include "gui/editors/editor_parts.h"
#include "gui/editors/field_row.h"
#include "gui/editors/imp_grid.h"
#include "gui/editors/key_columns_panel.h"
#include "gui/editors/uv_edit.h"
#include "gui/qt_text.h"
#include "gui/text_editor.h"

namespace dravelin::gui {

namespace {

QCheckBox* Check(const QString& caption, const char* name, bool offered) {
  QCheckBox* box = NamedCheck(caption, name);
  // A mark the platform does not offer is greyed but still loaded and read back, so its value in
  // the index survives an edit.
  box->setEnabled(offered);
  return box;
}

}  // namespace

Tf_index_edit::Tf_index_edit(EntityForm& entity, TIndex* index, QWidget* parent)
    : TForm_predek(parent), form_(entity, index) {
  setObjectName("Tf_index_edit");
  setWindowTitle(tr("Index %1").arg(Q(form_.Working().NAME.str())));
  BuildControls();
  const IndexControls c = form_.LoadControls();
  e_nazev_->setText(Q(c.name));
  ch_unique_->setChecked(c.unique);
  ch_descend_->setChecked(c.descend);
  ch_casesensitive_->setChecked(c.casesensitive);
  ch_clustered_->setChecked(c.clustered);
  e_expr_->setText(Q(c.expr));
  e_filter_->setText(Q(c.filter));
  m_storage_->setPlainText(Q(JoinLines(c.storage, "\n")));
  ShowMode(c.column_mode);
  // The panel's constructor fills the attribute grid alone; this first call fills the columns and
  // the summary.
  columns_->Refresh(0);
  properties_->Fill(form_.Working().VARIABLES);
}

Tf_index_edit::~Tf_index_edit() = default;

void Tf_index_edit::BuildControls() {
  const IndexOffer& offer = form_.Offer();
  e_nazev_ = NamedEdit("e_nazev");
  e_expr_ = NamedEdit("e_expr");
  e_filter_ = NamedEdit("e_filter");
  ch_unique_ = Check(tr("Uni&que"), "ch_unique", offer.unique);
  ch_descend_ = Check(tr("&Descending"), "ch_descend", offer.descend);
  ch_casesensitive_ = Check(tr("Case &sensitive"), "ch_casesensitive", offer.casesensitive);
  ch_clustered_ = Check(tr("&Clustered"), "ch_clustered", offer.clustered);
  sb_indextype_ = new QPushButton;
  sb_indextype_->setObjectName("sb_indextype");
  sb_indextype_->setAutoDefault(false);
  sb_indextype_->setToolTip(tr("Switches between a column index and an expression index"));
  m_storage_ = new QPlainTextEdit;
  m_storage_->setObjectName("m_storage");
  m_storage_->setTabChangesFocus(true);
  m_storage_->viewport()->installEventFilter(this);
  auto* box = new QScrollArea;
  box->setObjectName("ScrollBox1");
  properties_ = new TUVEdit(*box, form_.project(), kPropertyOfIndex);

  KeyColumnsPanel::Hooks hooks = HooksFor(form_.Columns());
  hooks.attribute_cells = &IndexForm::AttributeRow;
  hooks.column_rows = [this] {
    std::vector<std::vector<std::string>> rows;
    for (const auto& column : form_.Columns().Items()) rows.push_back(form_.ColumnRow(*column));
    return rows;
  };
  // The Order column in the grid and the second text of ColumnRow hang on the same flag, so a
  // double-click in column 1 finds this hook set.
  if (offer.descend) hooks.toggle = [this](int row) { form_.ToggleDescend(row); };
  columns_ = new KeyColumnsPanel(
      form_.Attributes(), "grid1", "grid2", {tr("Key"), tr("Attribute")},
      offer.descend ? QStringList{tr("Column"), tr("Order")} : QStringList{tr("Column")}, hooks);

  auto* fields = new QFormLayout;
  AddFieldRow(*fields, tr("&Name:"), e_nazev_, sb_indextype_);
  auto* marks = new QHBoxLayout;
  for (QCheckBox* check : {ch_unique_, ch_descend_, ch_casesensitive_, ch_clustered_})
    marks->addWidget(check);
  marks->addStretch();
  fields->addRow(QString(), marks);
  auto* expression = new QFormLayout;
  AddFieldRow(*expression, tr("&Expression:"), e_expr_);
  AddFieldRow(*expression, tr("&Filter:"), e_filter_);

  auto* tabs = new QTabWidget;
  tabs->setObjectName("tabs");
  tabs->addTab(m_storage_, tr("Stora&ge"));
  tabs->addTab(box, tr("&Properties"));
  tabs->setMaximumHeight(150);

  const auto [buttons, ok, cancel] = MakeOkCancelRow();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(columns_, 1);
  layout->addLayout(expression);
  layout->addWidget(tabs);
  layout->addLayout(buttons);
  sb_indextype_->setVisible(offer.mode_switch);  // once in its layout, which would show it
  resize(680, 560);

  connect(ok, &QPushButton::clicked, this, &Tf_index_edit::Ok);
  connect(cancel, &QPushButton::clicked, this, &Tf_index_edit::reject);
  // From column mode the click asks for AllowedMode(false); with both kinds offered, the condition
  // for showing the button, that answers false and the expression fields open.
  connect(sb_indextype_, &QPushButton::clicked, this,
          [this] { ShowMode(form_.AllowedMode(!column_mode_)); });

  // Comes after the layouts, as Qt links tab stops just between widgets of one window.
  columns_->ChainTabs(
      {e_nazev_, sb_indextype_, ch_unique_, ch_descend_, ch_casesensitive_, ch_clustered_},
      {e_expr_, e_filter_, tabs, m_storage_, ok, cancel});
}

void Tf_index_edit::ShowMode(bool column_mode) {
  column_mode_ = column_mode;
  // The caption names the mode now in force, not the one a click leads to.
  sb_indextype_->setText(column_mode ? "Index field" : "Expression index");
  for (QWidget* w :
       std::initializer_list<QWidget*>{columns_->attributeGrid(), columns_->columnGrid(),
                                       columns_->buttons(), columns_->summary()})
    w->setEnabled(column_mode);
  // Fields of the other mode are disabled, not cleared: switching back finds them as they were,
  // and Accept stores both the expression and the columns whatever the mode.
  e_expr_->setEnabled(!column_mode);
  e_filter_->setEnabled(!column_mode && form_.Offer().filter);
}

IndexControls Tf_index_edit::Read() const {
  IndexControls c;
  c.name = S(e_nazev_->text());
  c.unique = ch_unique_->isChecked();
  c.descend = ch_descend_->isChecked();
  c.casesensitive = ch_casesensitive_->isChecked();
  c.clustered = ch_clustered_->isChecked();
  c.expr = S(e_expr_->text());
  c.filter = S(e_filter_->text());
  const QString storage = m_storage_->toPlainText();
  c.storage = storage.isEmpty() ? TextLines() : SplitLines(S(storage));
  c.column_mode = column_mode_;
  return c;
}

void Tf_index_edit::Ok() {
  const IndexControls c = Read();
  // ShowIfAny answers true when there was nothing to show, so false means errors were shown and
  // the dialog stays open with nothing written.
  if (!form_.Validate(c).ShowIfAny()) return;
  // The property lines are stored into a copy, which Accept then puts into the working index with
  // the rest.
  TextLines variables = form_.Working().VARIABLES;
  properties_->Store(variables);
  form_.Accept(c, variables);
  Accepted = true;
  accept();
}

bool Tf_index_edit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_storage_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    TextLines lines = Read().storage;
    if (EditTextModal(this, lines)) m_storage_->setPlainText(Q(JoinLines(lines, "\n")));
    return true;
  }
  return TForm_predek::eventFilter(watched, event);
}

bool EditIndex(EntityForm& entity, TBase* index, QWidget* parent) {
  // index must be a TIndex or nullptr, as the cast does not check; a new index that is not
  // accepted is destroyed with the form inside this editor.
  Tf_index_edit editor(entity, static_cast<TIndex*>(index), parent);
  editor.exec();
  return editor.Accepted;
}

}  // namespace dravelin::gui
