// The conversion dialog (Tf_prevod_sady): the platform to convert the model to, what the copy
// keeps, and whether the report is shown. The conversion itself runs in the caller.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/project/prevod_sady.h"

class QCheckBox;
class QComboBox;

namespace dravelin {
class tlist_sady;
}

namespace dravelin::gui {

class ConversionDialog : public QDialog {
  Q_OBJECT

 public:
  // Runs the conversion with the options; answers true when it is done (the dialog closes).
  using Run = std::function<bool(const ConversionOptions&)>;

  // Offers the shipped type sets other than own_platform, by name, in their order, the first
  // chosen; every option starts checked. b_run calls run, b_cancel closes.
  ConversionDialog(const tlist_sady& type_sets, int32_t own_platform, Run run,
                   QWidget* parent = nullptr);

  // The options as the controls stand (target nullptr when no platform is offered).
  ConversionOptions options() const;

 private:
  QCheckBox* AddOption(const char* name, const QString& text);

  const tlist_sady& type_sets_;
  Run run_;
  QComboBox* platforms_;
  std::vector<std::pair<QCheckBox*, bool ConversionOptions::*>> options_;
};

}  // namespace dravelin::gui
