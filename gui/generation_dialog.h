// The generation dialog: the tables, statements, referential actions, output file and variables
// of a script run, the run with its log, its Stop, and the view of the script written. The
// decisions are GenerationForm's; this window shows them and passes the user's choices on.
#pragma once

#include <QDialog>
#include <memory>

#include "core/generator/generator.h"
#include "gui/generation_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace dravelin::gui {

class TUVEdit;

class GenerationDialog : public QDialog {
  Q_OBJECT

 public:
  // Loads the project's settings (see GenerationForm); throws as GenerationForm does.
  GenerationDialog(TProjekt& project, GenerationEnvironment environment, QWidget* parent = nullptr);

  GenerationForm& form() { return form_; }
  // Runs the generation as b_gener does: the log, the duration, an error box on failure.
  GenerationForm::Outcome generate();

 signals:
  // A run wrote its script and stored its settings in the project.
  void settingsStored();

 protected:
  // No closing while a run goes on.
  void reject() override;

 private:
  QWidget* MakeEntities();
  QWidget* MakeOptions();
  QWidget* MakeActions();
  QWidget* MakeVariables();
  QWidget* MakeOutput();
  // Shows the form's marks and boxes.
  void ShowEntities();
  void ShowBoxes();
  void SetBusy(bool busy);

  GenerationForm form_;
  Tgenerator generator_;
  QListWidget* entities_ = nullptr;
  QComboBox* submodels_ = nullptr;
  std::vector<QCheckBox*> boxes_;
  std::vector<QComboBox*> combos_;
  TUVEdit* variables_ = nullptr;
  QWidget* options_ = nullptr;  // everything the run reads, disabled while it runs
  QLineEdit* file_ = nullptr;
  QToolButton* choose_file_ = nullptr;
  QComboBox* upper_ = nullptr;
  QCheckBox* tabs_ = nullptr;
  QCheckBox* check_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  QLabel* duration_ = nullptr;
  QPushButton* generate_ = nullptr;
  QPushButton* view_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace dravelin::gui
