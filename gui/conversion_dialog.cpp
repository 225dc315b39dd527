/*
 * Builds the window that collects the choices for a model conversion and hands them to a callback.
 * The constructor fills the platform list and pairs check boxes with flags of ConversionOptions;
 * options() later walks those pairs to read the boxes back. The convert button passes that result
 * to run_, and the dialog closes only if run_ answers true. The type set list is held by
 * reference, so it must outlive the dialog.
 */
#include "gui/conversion_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/platforms/list_sady.h"

namespace dravelin::gui {

ConversionDialog::ConversionDialog(const tlist_sady& type_sets, int32_t own_platform, Run run,
                                   QWidget* parent)
    : QDialog(parent), type_sets_(type_sets), run_(std::move(run)), platforms_(new QComboBox) {
  setObjectName("Tf_prevod_sady");
  setWindowTitle(tr("Convert to Platform"));
  platforms_->setObjectName("cb_platformy");
  // The ID travels with the name as item data, because leaving out own_platform makes combo
  // indexes differ from list indexes.
  for (int i = 0; i < type_sets.Count(); ++i)
    if (type_sets.Get(i)->ID != own_platform)
      platforms_->addItem(QString::fromStdString(type_sets.Get(i)->NAME.str()),
                          static_cast<int32_t>(type_sets.Get(i)->ID));
  platforms_->setCurrentIndex(platforms_->count() ? 0 : -1);
  auto* target = new QFormLayout;
  target->addRow(tr("Convert to &platform:"), platforms_);

  auto* keep = new QGroupBox(tr("The converted model keeps"));
  auto* grid = new QGridLayout(keep);
  // Pointers to members let one loop build the boxes and one loop read them; a new option needs
  // just a row here.
  const std::tuple<const char*, QString, bool ConversionOptions::*> choices[] = {
      {"ch_indexy", tr("Indexes"), &ConversionOptions::keep_indexes},
      {"ch_StorageInd", tr("Storage of indexes"), &ConversionOptions::keep_index_storage},
      {"ch_referencni", tr("Referential integrity actions"),
       &ConversionOptions::keep_referential_actions},
      {"ch_storageEnt", tr("Storage of entities"), &ConversionOptions::keep_entity_storage},
      {"ch_triggery", tr("Trigger texts of entities"),
       &ConversionOptions::keep_user_trigger_texts},
      {"ch_triggersuser", tr("Triggers"), &ConversionOptions::keep_triggers},
      {"ch_procedures", tr("Procedures"), &ConversionOptions::keep_procedures},
      {"ch_views", tr("Views"), &ConversionOptions::keep_views},
  };
  int row = 0;
  for (const auto& [name, text, field] : choices) {
    options_.emplace_back(AddOption(name, text), field);
    // Two columns, filled row by row: the sixth option has row 5, so it lands in grid row 2,
    // column 1.
    grid->addWidget(options_.back().first, row / 2, row % 2);
    ++row;
  }
  // The report box stands outside the group but joins options_, so options() reads it like the
  // others.
  QCheckBox* report = AddOption("ch_showreport", tr("Show the conversion &report"));
  options_.emplace_back(report, &ConversionOptions::show_report);

  auto* buttons = new QDialogButtonBox;
  QPushButton* convert = buttons->addButton(tr("&Convert"), QDialogButtonBox::AcceptRole);
  convert->setObjectName("b_run");
  convert->setDefault(true);
  QPushButton* cancel = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
  cancel->setObjectName("b_cancel");
  convert->setEnabled(platforms_->count() > 0);
  connect(convert, &QPushButton::clicked, this, [this] {
    // On false the dialog stays open with its choices intact, so the user can change them and try
    // again.
    if (run_(options())) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(target);
  layout->addWidget(keep);
  layout->addWidget(report);
  layout->addWidget(buttons);
}

// The box has no parent yet; the layout it is put in gives it one, and with that an owner.
QCheckBox* ConversionDialog::AddOption(const char* name, const QString& text) {
  auto* box = new QCheckBox(text);
  box->setObjectName(name);
  box->setChecked(true);
  return box;
}

ConversionOptions ConversionDialog::options() const {
  ConversionOptions chosen;
  const int32_t id = platforms_->currentData().toInt();
  // With nothing chosen, currentData() converts to 0, so the index test keeps a type set with ID 0
  // from matching.
  for (int i = 0; i < type_sets_.Count(); ++i)
    if (platforms_->currentIndex() >= 0 && type_sets_.Get(i)->ID == id)
      chosen.target = type_sets_.Get(i);
  for (const auto& [box, field] : options_) chosen.*field = box->isChecked();
  return chosen;
}

}  // namespace dravelin::gui
