// Tf_dict, the dictionary editor: the model's domains in a grid, edited as copies that replace
// the dictionary on OK; a dictionary file can be saved and loaded. The decisions live in
// DictionaryForm.
#pragma once

#include "gui/editors/dictionary_form.h"
#include "gui/editors/predek.h"

class QPushButton;

namespace dravelin::gui {

class TImpGrid;

class Tf_dict : public TForm_predek {
  Q_OBJECT

 public:
  // Restricted (from the attribute editor), deleting, loading and saving are not offered.
  Tf_dict(TProjekt& project, bool restricted, QWidget* parent = nullptr);

  DictionaryForm& form() { return form_; }
  TImpGrid& grid() const { return *grid_; }

  // The item editor on a new item; accepted, it joins the list.
  void Add();
  // The item editor on the current row's item.
  void EditCurrent();
  // Deletes the current row's item (asking when attributes use it).
  void DeleteCurrent();
  // Asks for a file and writes the dictionary file; a failure is reported.
  void Save();
  // Asks for a dictionary file and appends its domains; a damaged file is reported and adds
  // nothing.
  void Load();
  // With duplicate names the error box, and the dialog stays; otherwise the model's dictionary
  // is replaced and the dialog closes.
  void Ok();

 protected:
  // Cancel asks whenever items were added, edited or deleted, whatever the confirm setting.
  bool EditsEmpty() const override { return !form_.Changed; }

 private:
  void Refill();
  int CurrentIndex() const;

  DictionaryForm form_;
  TImpGrid* grid_;
};

}  // namespace dravelin::gui
