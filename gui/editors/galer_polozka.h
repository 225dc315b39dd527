// Tf_galer_polozka: the gallery item editor. Name, author and description of one gallery item,
// the platform it came from, and its fragment's entities and attributes as a read-only tree.
#pragma once

#include "gui/editors/predek.h"

class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace dravelin {
class TGalerPolozka;
class tlist_sady;
}  // namespace dravelin

namespace dravelin::gui {

class Tf_galer_polozka : public TForm_predek {
  Q_OBJECT

 public:
  // The item; the type sets name the fragment's platform.
  Tf_galer_polozka(TGalerPolozka& item, const tlist_sady& type_sets, QWidget* parent = nullptr);

  // Writes the fields into the item and closes accepted.
  void Ok();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillTree();

  TGalerPolozka& item_;
  QLineEdit* e_nazev_;
  QLineEdit* e_autor_;
  QLineEdit* e_databaze_;
  QPlainTextEdit* m_poznamka_;
  QTreeWidget* tree_;
};

}  // namespace dravelin::gui
