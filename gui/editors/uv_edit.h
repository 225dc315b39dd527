// TUVEdit: the user-defined property values of one kind of object, as edit fields (text
// properties) and check boxes (logical ones) inside an editor's scroll box, read from and written
// back to the object's VARIABLES lines.
#pragma once

#include <QObject>
#include <vector>

#include "core/model/user_edit.h"
#include "core/platform/text.h"

class QScrollArea;
class QWidget;

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

// The definitions of that level the panel shows: the project's, then the user's customisation of
// its platform, then the shipped platform's, sorted by ORD (equal ORDs keep that order).
std::vector<const TUserEdit*> UserEditDefinitions(const TProjekt& project, uint8_t level);

class TUVEdit : public QObject {
  Q_OBJECT

 public:
  // Fills the scroll box (not owned) with the controls of the level's definitions.
  TUVEdit(QScrollArea& box, const TProjekt& project, uint8_t level);

  // Shows the values of the variables: a definition's variable when present, else its DEFAULT.
  void Fill(const TextLines& variables);
  // Writes every control's value into the variables (other variables stay).
  void Store(TextLines& variables) const;
  // The number of controls (definitions of a type the panel shows).
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  // Stores the controls, then opens every variable as "name value" lines in the text editor
  // (modal); confirmed, the lines are read back (a removed line removes no variable) and the
  // panel filled again. Answers whether the user confirmed.
  bool EditAsText(QWidget* owner, TextLines& variables);

 signals:
  // A double-click on the panel with Ctrl held: its owner opens EditAsText on its variables.
  void textEditRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Control {
    const TUserEdit* definition;
    QWidget* widget;  // a QLineEdit or a QCheckBox
  };
  QScrollArea& box_;
  std::vector<const TUserEdit*> definitions_;
  std::vector<Control> controls_;
};

}  // namespace dravelin::gui
