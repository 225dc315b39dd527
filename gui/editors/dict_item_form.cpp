/*
 * Holds the decisions for editing one domain, apart from its window. Edits go to a working copy,
 * compared with a second copy taken at opening and written to the item by Accept. The chosen type
 * lives in current_, which ChooseType moves and both Offer and StoreControls read. A change of
 * type must therefore go through ChooseType before either of them is called.
 */
#include "gui/editors/dict_item_form.h"

#include "core/model/typ.h"
#include "core/platform/errors.h"
#include "core/platform/text.h"
#include "core/platforms/name_rules.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"
#include "gui/editors/entity_form.h"

namespace dravelin::gui {

DictItemForm::DictItemForm(TProjekt& project, TDict_item& item)
    : project_(project),
      item_(item),
      working_(std::make_unique<TDict_item>()),
      opened_(std::make_unique<TDict_item>()) {
  working_->Assign(item);
  if (project.Types)
    for (const TTyp& type : *project.Types) {
      // Plain pointers into the project's type list, also used as keys of remembered_, so that
      // list must not be rebuilt while the form exists.
      types_.push_back(&type);
      remembered_[&type] = {type.DEFAULTLENGTH, type.DEFAULTDECIMAL};
    }
  if (working_->IDTYPE == 0 && project.TypeSet && project.Types)
    if (const TTyp* type = project.Types->FindById(project.TypeSet->DEFAULTTYPEID))
      working_->ApplyTypeDefaults(*type);
  for (size_t i = 0; i < types_.size() && current_ < 0; ++i)
    if (types_[i]->ID == working_->IDTYPE) current_ = static_cast<int>(i);
  // A type ID that is not in the list falls back to the first line; current_ stays -1 only when
  // there are no types.
  if (current_ < 0 && !types_.empty()) current_ = 0;
  // Copied after the default type is applied, so opening a new item does not count as an edit.
  opened_->Assign(*working_);
}

DictItemControls DictItemForm::LoadControls() const {
  const TDict_item& w = *working_;
  DictItemControls c;
  c.name = w.NAME.str();
  c.physical = w.PHNAME;
  c.type = current_;
  c.length = std::to_string(w.LENGTH);
  c.decimals = std::to_string(w.DECIMAL);
  c.description = w.DESCR;
  c.check = w.CHECK;
  c.default_value = w.DEFAULT;
  c.def = w.DEF;
  c.def2 = w.DEF2;
  return c;
}

DictItemOffer DictItemForm::Offer() const {
  DictItemOffer offer;
  const TTyp* type = current_ >= 0 ? types_[current_] : nullptr;
  offer.length = type && type->LLENGTH;
  offer.decimals = type && type->LDECIMAL;
  offer.check = EditorFlag(project_, "lAtrCheckSupp");
  offer.default_value = EditorFlag(project_, "lAtrDefaultSupp");
  return offer;
}

// Remembers length and decimals for each type. If 20 is typed for one type and another with
// default length 10 is chosen, 10 appears; going back brings 20 again. The same line, or one
// outside the list, changes nothing.
void DictItemForm::ChooseType(int line, DictItemControls& controls) {
  if (line == current_ || line < 0 || line >= static_cast<int>(types_.size())) return;
  if (current_ >= 0) {
    int32_t length = 0, decimals = 0;
    TryStrToInt(controls.length, length);
    TryStrToInt(controls.decimals, decimals);
    remembered_[types_[current_]] = {length, decimals};
  }
  current_ = line;
  controls.type = line;
  controls.length = std::to_string(remembered_[types_[line]].first);
  controls.decimals = std::to_string(remembered_[types_[line]].second);
}

std::string DictItemForm::PhysicalNameFor(const std::string& name) const {
  // Without a type set there are no naming rules to apply, and the name is returned unchanged.
  return project_.TypeSet ? NormalizeDictName(*project_.TypeSet, name) : name;
}

std::string DictItemForm::DictNameFor(const std::string& name) const {
  return project_.MakeDictName(name);
}

// Both numbers are converted before the first field is written, so a returned error text means the
// working copy is untouched. Empty text means success.
std::string DictItemForm::StoreControls(const DictItemControls& c) {
  int32_t length = 0, decimals = 0;
  try {
    length = StrToInt(c.length);
    decimals = StrToInt(c.decimals);
  } catch (const EConvertError& error) {
    return error.what();
  }
  TDict_item& w = *working_;
  w.NAME = Trim(c.name);  // Name50 keeps 50 characters
  w.PHNAME = Trim(c.physical);
  // Taken from current_, not from the controls' own type line.
  w.IDTYPE = current_ >= 0 ? types_[current_]->ID : 0;
  w.LENGTH = length;
  w.DECIMAL = decimals;
  w.DESCR = c.description;
  w.CHECK = c.check;
  w.DEFAULT = c.default_value;
  w.DEF = c.def;
  w.DEF2 = c.def2;
  return {};
}

ValidationMessages DictItemForm::Validate() const {
  ValidationMessages messages;
  const TDict_item& w = *working_;
  // StoreControls writes 0 when no type could be chosen, as with an empty type list.
  if (w.IDTYPE == 0) messages.Add("Neznámý typ, interní chyba");
  if (Trim(w.NAME.str()).empty()) messages.Add("Název je prázdný");
  if (const TTyp* type = project_.Types ? project_.Types->FindById(w.IDTYPE) : nullptr)
    if (std::string message; !type->CheckLengthDecimals(w.LENGTH, w.DECIMAL, message))
      messages.Add(message);
  return messages;
}

bool DictItemForm::EditsEmpty() const {
  // The user-defined properties are compared on their own, so a change in them alone counts as an
  // edit.
  return working_->SameAs(*opened_) && working_->VARIABLES == opened_->VARIABLES;
}

// Sets both copies alike, so filled-in values are no edit. Call it before the user edits the
// properties, as it replaces the working ones.
void DictItemForm::OpenWithVariables(const TextLines& variables) {
  working_->VARIABLES = variables;
  opened_->VARIABLES = variables;
}

void DictItemForm::Accept() {
  item_.Assign(*working_);
}

}  // namespace dravelin::gui
