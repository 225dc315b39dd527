// The properties window (a dock): the diagram's selected object as names and values, with a
// button that opens its editor.
#pragma once

#include <QWidget>

#include "gui/model_outline.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace dravelin::gui {

class PropertiesWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PropertiesWindow(QWidget* parent = nullptr);

  // Shows the object of the project (nullptr: no model) that is selected alone, or how many are
  // selected when that is not one.
  void showSelection(TProjekt* project, OutlineRef ref, size_t selected);

 signals:
  // The Edit button: the shown object's editor is wanted.
  void editRequested(dravelin::TProjekt* project, dravelin::gui::OutlineRef ref);

 private:
  QLabel* title_;
  QTableWidget* table_;
  QPushButton* edit_;
  TProjekt* project_ = nullptr;
  OutlineRef ref_;
};

}  // namespace dravelin::gui
