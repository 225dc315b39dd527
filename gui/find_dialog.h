// The find dialog of the text window: the text, the direction, match case and whole word; each
// "Find Next" asks the window to search.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace dravelin::gui {

struct FindOptions {
  bool forward = true;
  bool match_case = false;
  bool whole_word = false;
};

class FindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FindDialog(QWidget* parent = nullptr);
  QString text() const;
  FindOptions options() const;

 signals:
  // The user asked for the next match.
  void findNext(const QString& text, const FindOptions& options);

 private:
  QLineEdit* text_;
  QRadioButton* up_;
  QCheckBox* match_case_;
  QCheckBox* whole_word_;
};

}  // namespace dravelin::gui
