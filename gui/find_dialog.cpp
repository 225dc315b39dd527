/*
 * Collects a search text and its options and emits them with findNext; the searching is left to
 * whoever is connected. The signal carries the values at the moment of the click, so the same
 * dialog serves repeated searches.
 */
#include "gui/find_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dravelin::gui {

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent),
      text_(new QLineEdit(this)),
      up_(new QRadioButton(tr("&Up"), this)),
      match_case_(new QCheckBox(tr("Match &case"), this)),
      whole_word_(new QCheckBox(tr("&Whole word"), this)) {
  setObjectName("FindDialog1");
  setWindowTitle(tr("Find"));
  text_->setObjectName("findText");
  up_->setObjectName("findUp");
  match_case_->setObjectName("findMatchCase");
  whole_word_->setObjectName("findWholeWord");
  auto* down = new QRadioButton(tr("&Down"), this);
  down->setObjectName("findDown");
  // The two direction buttons share a parent and exclude each other, so only up_ is kept as a
  // member and Down is read as its opposite.
  down->setChecked(true);

  auto* direction = new QGroupBox(tr("Direction"), this);
  auto* direction_layout = new QHBoxLayout(direction);
  direction_layout->addWidget(up_);
  direction_layout->addWidget(down);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* next = buttons->addButton(tr("&Find Next"), QDialogButtonBox::AcceptRole);
  next->setObjectName("findNext");
  next->setDefault(true);
  buttons->addButton(QDialogButtonBox::Close);
  // The box's accepted signal is left unconnected, so a search doesn't close the dialog; Close
  // arrives as rejected.
  connect(next, &QPushButton::clicked, this, [this] { emit findNext(text(), options()); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(tr("Fi&nd what:"), text_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(match_case_);
  layout->addWidget(whole_word_);
  layout->addWidget(direction);
  layout->addWidget(buttons);
}

QString FindDialog::text() const { return text_->text(); }

FindOptions FindDialog::options() const {
  // The order must match the fields of FindOptions: forward, match_case, whole_word. With Up and
  // Match case checked the result is {false, true, false}.
  return {!up_->isChecked(), match_case_->isChecked(), whole_word_->isChecked()};
}

}  // namespace dravelin::gui
