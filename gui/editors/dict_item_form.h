// What the dictionary item editor decides, without a window: the item's working copy, the type
// choice with a length and decimals remembered per type while the dialog is open, which controls
// the type and the platform offer, what the controls write back and the checks of OK.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/dict_item.h"
#include "gui/editors/form_rules.h"

namespace dravelin {
class TProjekt;
class TTyp;
}  // namespace dravelin

namespace dravelin::gui {

// The values of the item editor's controls, as text where the control is an edit.
struct DictItemControls {
  std::string name, physical;
  int type = -1;  // line of the type choice
  std::string length, decimals;
  std::string description, check, default_value, def, def2;
};

// What the current type and the platform offer.
struct DictItemOffer {
  bool length = true, decimals = true;              // shown
  bool check = true, default_value = true;          // enabled
};

class DictItemForm {
 public:
  // Edits a copy of the item. A new item (no type) gets the platform's default type with its
  // default length and decimals; every type remembers its default length and decimals.
  DictItemForm(TProjekt& project, TDict_item& item);

  TDict_item& Item() const { return item_; }
  TDict_item& Working() const { return *working_; }
  // The lines of the type choice: every type of the platform in list order.
  const std::vector<const TTyp*>& Types() const { return types_; }
  // The line of the current type, or -1 when the platform has none.
  int CurrentType() const { return current_; }

  // The controls filled from the working copy.
  DictItemControls LoadControls() const;
  // What the current type and the platform offer.
  DictItemOffer Offer() const;
  // The choice of another line: the length and decimals shown (0 when not integers) are
  // remembered for the current type, the line becomes current and the controls show its
  // remembered values. Nothing happens for the current line or a line out of range.
  void ChooseType(int line, DictItemControls& controls);
  // The physical name leaving the name field proposes (the platform's domain-name rules), and
  // the one a drop of the name makes (the model's domain-name rule).
  std::string PhysicalNameFor(const std::string& name) const;
  std::string DictNameFor(const std::string& name) const;

  // Writes the controls into the working copy. A length or decimals that is no integer stores
  // nothing and answers the conversion error; otherwise the answer is empty.
  std::string StoreControls(const DictItemControls& controls);
  // The checks of OK on the working copy.
  ValidationMessages Validate() const;
  // True when the working copy equals the item as it was opened.
  bool EditsEmpty() const;
  // The user-defined property values as the panel shows them (defaults filled in) count as the
  // copy's as opened, so that only the user's edits count for Cancel.
  void OpenWithVariables(const TextLines& variables);
  // The item takes the working values.
  void Accept();

 private:
  TProjekt& project_;
  TDict_item& item_;
  std::unique_ptr<TDict_item> working_;
  std::unique_ptr<TDict_item> opened_;
  std::vector<const TTyp*> types_;
  std::map<const TTyp*, std::pair<int32_t, int32_t>> remembered_;  // length, decimals
  int current_ = -1;
};

}  // namespace dravelin::gui
