// What the attribute editor decides, without a window: the attribute's working copy, the type
// choices, which controls the platform and the attribute's kind offer, what the controls write
// back, the checks of OK and the write-back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/atribut.h"
#include "gui/editors/form_rules.h"

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

// One line of the type choice: a data type or a dictionary item (domain).
struct TypeChoice {
  std::string text;
  int32_t type = 0;  // the data type's ID, or 0
  int32_t dict = 0;  // the dictionary item's ID, or 0
  bool IsDict() const { return dict != 0; }
};

// The values of the editor's controls, as text where the control is an edit.
struct AttributeControls {
  std::string name, column, role;
  int choice = -1;  // line of the type choice
  std::string length, decimals;
  bool key = false, not_null = false, unique = false;
  std::string default_value, constraint_default, check, constraint_check, constraint_unique;
  std::string def, def2, description;
  bool shows_domain = false;  // default and check show a domain's values, not the attribute's
};

// Which controls are offered, and what the type-dependent rules show.
struct AttributeOffer {
  bool name = true, type = true, key = true, length = true, decimals = true, role = false;
  bool length_visible = true, decimals_visible = true;
  bool not_null = true, unique = true;
  bool default_value = true, check = true, def = true, def2 = true;
  bool constraint_default = true, constraint_check = true, constraint_unique = true;
  std::string type_text;  // the chosen dictionary item's type text, else empty
  std::string parent;     // "Parent - %s" for a foreign key, else empty (hidden)
};

class AttributeForm {
 public:
  // Edits a copy of the attribute; table_name is the entity name the column-name rule uses. An
  // attribute with neither type nor domain gets the platform's default type and its defaults.
  AttributeForm(TProjekt& project, TAtribut& attribute, std::string table_name);

  TAtribut& Working() { return *working_; }
  const TAtribut& Working() const { return *working_; }
  // The data types and dictionary items sorted by their text.
  const std::vector<TypeChoice>& Choices() const { return choices_; }
  // Rebuilds the choices (after the dictionary changed).
  void RebuildChoices();

  // The controls filled from the working copy (then run through ApplyRules).
  AttributeControls LoadControls() const;
  // The type-dependent and kind-dependent rules for the controls as they stand: unticks NOT NULL,
  // empties default and constraint names the platform does not offer, shows a domain's default
  // and check; answers what is offered.
  AttributeOffer ApplyRules(AttributeControls& controls) const;
  // Ticking the key also ticks NOT NULL on a platform that wants key columns NOT NULL.
  bool KeyTicksNotNull() const;
  // The column name the naming rule makes from the attribute name.
  std::string ColumnNameFor(const std::string& name) const;
  // Writes the controls into the working copy (a domain's default and check shown read-only are
  // not the attribute's own and are left as they were).
  void StoreControls(const AttributeControls& controls);
  // The checks of OK on the working copy.
  ValidationMessages Validate() const;
  // True when the working copy equals the attribute as it was opened.
  bool EditsEmpty() const;
  // The user-defined property values as the dialog's panel shows them (defaults filled in) are
  // the copy's as opened, so that only the user's own edits count for Cancel.
  void OpenWithVariables(const TextLines& variables);
  // The attribute takes the working values; a column name becomes its remembered previous one
  // when it had none.
  void Accept();

 private:
  bool Flag(const char* name) const;
  int ChoiceOf(const TAtribut& attribute) const;

  TProjekt& project_;
  TAtribut& attribute_;
  std::string table_name_;
  std::unique_ptr<TAtribut> working_;
  std::unique_ptr<TAtribut> opened_;  // the working copy as opened, for the Cancel comparison
  std::vector<TypeChoice> choices_;
};

// The integer at the start of the text ("12abc" 12); text without a leading number gives 0.
int32_t LeadingInteger(const std::string& text);

}  // namespace dravelin::gui
