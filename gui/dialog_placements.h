// Every dialog of the program opens where, and as large as, the user last left it: the
// placements are kept in the user's settings store under the dialog's object name.
#pragma once

#include <QObject>

namespace dravelin::gui {

class Workspace;

class DialogPlacements : public QObject {
  Q_OBJECT

 public:
  // Watches every dialog the application shows, for as long as this object lives.
  DialogPlacements(Workspace& workspace, QObject* parent);
  ~DialogPlacements() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Workspace& workspace_;
};

}  // namespace dravelin::gui
