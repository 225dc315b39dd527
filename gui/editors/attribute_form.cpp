/*
 * Decides everything about editing one attribute without touching a window. The constructor makes
 * two copies: a working copy that takes the edits and an opened copy to compare it with.
 * LoadControls turns the working copy into plain control values, ApplyRules corrects those values
 * and answers what is offered, and StoreControls writes them back. Validate, EditsEmpty and Accept
 * look only at the working copy, so the controls must be stored before any of them is asked. The
 * project's attribute changes in Accept alone.
 */
#include "gui/editors/attribute_form.h"

#include <algorithm>
#include <charconv>

#include "core/model/dict_item.h"
#include "core/model/typ.h"
#include "core/platform/text.h"
#include "core/platforms/name_rules.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"
#include "gui/editors/entity_form.h"

namespace dravelin::gui {

// from_chars skips no leading blanks and takes a minus but no plus, hence the trimming and the
// step over '+'. It stops at the first character that is not a digit, so "+7 cm" gives 7. A number
// too large for 32 bits, such as "99999999999", is an error and gives 0, as empty text does.
int32_t LeadingInteger(const std::string& text) {
  const std::string trimmed = Trim(text);
  int32_t value = 0;
  const char* begin = trimmed.data();
  if (!trimmed.empty() && trimmed[0] == '+') ++begin;
  const auto [end, error] = std::from_chars(begin, trimmed.data() + trimmed.size(), value);
  return error == std::errc() ? value : 0;
}

AttributeForm::AttributeForm(TProjekt& project, TAtribut& attribute, std::string table_name)
    : project_(project),
      attribute_(attribute),
      table_name_(std::move(table_name)),
      working_(std::make_unique<TAtribut>()),
      opened_(std::make_unique<TAtribut>()) {
  working_->Assign(attribute);
  if (!working_->IDTYPE && !working_->IDDICT && project.TypeSet && project.Types)
    if (const TTyp* type = project.Types->FindById(project.TypeSet->DEFAULTTYPEID))
      working_->ApplyTypeDefaults(*type);
  // Taken after the default type is applied, so a default the user never chose does not count as
  // an edit.
  opened_->Assign(*working_);
  RebuildChoices();
}

// A line of the choice is only an index into this sorted list. After a rebuild the same index can
// mean another type, so the controls' choice must be worked out again from the IDs.
void AttributeForm::RebuildChoices() {
  choices_.clear();
  if (project_.Types)
    for (const TTyp& type : *project_.Types) choices_.push_back({type.NAME.str(), type.ID, 0});
  for (const TDict_item& item : project_.Dictionary)
    choices_.push_back({item.NAME.str(), 0, item.ID});
  // Sorting ignores case. Being stable, it keeps types ahead of domains of the same name, since
  // the types were added first.
  std::stable_sort(choices_.begin(), choices_.end(), [](const TypeChoice& a, const TypeChoice& b) {
    return UpperCase(a.text) < UpperCase(b.text);
  });
}

bool AttributeForm::Flag(const char* name) const {
  return EditorFlag(project_, name);
}

int AttributeForm::ChoiceOf(const TAtribut& a) const {
  // a domain decides while it is set (the attribute's own type is then only a leftover)
  for (size_t i = 0; i < choices_.size(); ++i)
    if (a.IDDICT ? choices_[i].dict == a.IDDICT
                 : choices_[i].type == a.IDTYPE && !choices_[i].IsDict())
      return static_cast<int>(i);
  return choices_.empty() ? -1 : 0;
}

AttributeControls AttributeForm::LoadControls() const {
  const TAtribut& a = *working_;
  AttributeControls c;
  c.name = a.NAME.str();
  c.column = a.COLNAME.str();
  c.role = a.ROLENAME.str();
  c.choice = ChoiceOf(a);
  c.length = std::to_string(a.LENGTH);
  c.decimals = std::to_string(a.DECIMAL);
  c.key = a.PK;
  c.not_null = a.NOTNULL;
  c.unique = a.UNIQUE;
  c.default_value = a.DEFAULT;
  c.constraint_default = a.CONSTRAINTDEFAULT;
  c.check = a.CHECK;
  c.constraint_check = a.CONSTRAINTCHECK;
  c.constraint_unique = a.CONSTRAINTUNIQUE;
  c.def = a.DEF;
  c.def2 = a.DEF2;
  c.description = a.DESCR;
  return c;
}

// Changes only the controls passed in, never the working copy. shows_domain carries over from one
// call to the next, so the caller must hand back the value the last call left there.
AttributeOffer AttributeForm::ApplyRules(AttributeControls& c) const {
  AttributeOffer offer;
  const TAtribut& a = *working_;
  const TypeChoice* choice =
      c.choice >= 0 && c.choice < static_cast<int>(choices_.size()) ? &choices_[c.choice] : nullptr;
  const bool dict = choice && choice->IsDict();
  if (dict) {
    const TDict_item* item = project_.Dictionary.FindById(choice->dict);
    offer.type_text = item ? project_.DictItemTypeText(*item) : std::string();
    offer.length_visible = offer.decimals_visible = false;
    if (item) {
      c.check = item->CHECK;
      c.default_value = item->DEFAULT;
      c.shows_domain = true;
    }
  } else {
    // Restored only on the way back from a domain; doing it on each call would overwrite what the
    // user is typing. The values are those last stored in the working copy.
    if (c.shows_domain) {  // back from a domain: the attribute's own values again
      c.check = a.CHECK;
      c.default_value = a.DEFAULT;
      c.shows_domain = false;
    }
    const TTyp* type = choice && project_.Types ? project_.Types->FindById(choice->type) : nullptr;
    offer.length_visible = type && type->LLENGTH;
    offer.decimals_visible = type && type->LDECIMAL;
  }
  offer.not_null = Flag("lAtrNotNullSupp");
  if (!offer.not_null) c.not_null = false;
  const bool default_supported = Flag("lAtrDefaultSupp");
  offer.default_value = !dict && default_supported;
  // Applies to a domain's default too: the platform's support is checked after the domain's values
  // are filled in.
  if (!default_supported) c.default_value.clear();
  offer.check = !dict && Flag("lAtrCheckSupp");
  offer.unique = Flag("lAtrUniqueSupp");
  offer.constraint_check = Flag("lAtrCheckConstraintSupp");
  if (!offer.constraint_check) c.constraint_check.clear();
  offer.constraint_default = Flag("lAtrDefaultConstraintSupp");
  if (!offer.constraint_default) c.constraint_default.clear();
  offer.constraint_unique = Flag("lAtrUniqueConstraintSupp");

  // This block must follow the platform rules, because it only withdraws offers. Placed earlier,
  // its refusals would be overwritten by the flags.
  const bool copy = a.IsForeignKey() || a.INHERIT;
  offer.role = copy;
  if (copy) {
    // key migration and inheritance own these
    offer.key = offer.name = offer.type = offer.length = offer.decimals = false;
    // The tick keeps its value; it is only no longer offered while the attribute is part of the
    // key.
    if (c.key) offer.not_null = false;
    if (project_.SYNCHRONIZATION == 0)
      offer.default_value = offer.check = offer.constraint_check = offer.def = offer.def2 = false;
  }
  if (a.IsForeignKey()) {
    const TEntita* parent = project_.Entities.FindById(a.IDFKENT);
    offer.parent = FormatMsg("Parent - %s", {parent ? parent->NAME.str() : std::string()});
  }
  return offer;
}

// Both flags are needed. ApplyRules unticks NOT NULL where the platform lacks it, so with
// lPkNotNull alone Validate would refuse every key attribute there.
bool AttributeForm::KeyTicksNotNull() const {
  return Flag("lPkNotNull") && Flag("lAtrNotNullSupp");
}

std::string AttributeForm::ColumnNameFor(const std::string& name) const {
  return project_.MakeColumnName(name, table_name_);
}

void AttributeForm::StoreControls(const AttributeControls& c) {
  TAtribut& a = *working_;
  a.NAME = c.name;  // cut to 50 characters by the field
  const TypeChoice* choice =
      c.choice >= 0 && c.choice < static_cast<int>(choices_.size()) ? &choices_[c.choice] : nullptr;
  if (choice) {
    // A choice holds either a type or a domain and 0 for the other, so writing both IDs clears the
    // one chosen before. With no valid line both stay as they were.
    a.IDTYPE = choice->type;
    a.IDDICT = choice->dict;
  }
  a.COLNAME = c.column;
  a.LENGTH = LeadingInteger(c.length);
  a.DECIMAL = LeadingInteger(c.decimals);
  a.NOTNULL = c.not_null;
  a.UNIQUE = c.unique;
  if (!c.shows_domain) {
    a.DEFAULT = c.default_value;
    a.CHECK = c.check;
  }
  a.CONSTRAINTCHECK = c.constraint_check;
  a.CONSTRAINTUNIQUE = c.constraint_unique;
  a.CONSTRAINTDEFAULT = c.constraint_default;
  a.DEF = c.def;
  a.DEF2 = c.def2;
  a.ROLENAME = c.role;
  a.DESCR = c.description;
  a.PK = c.key;
}

ValidationMessages AttributeForm::Validate() const {
  ValidationMessages messages;
  const TAtribut& a = *working_;
  // With a domain set, the domain's type and sizes are checked instead of the attribute's own. An
  // attribute with length 0 on a domain of length 30 is tested with 30.
  int32_t type_id = a.IDTYPE, length = a.LENGTH, decimals = a.DECIMAL;
  if (a.IDDICT)
    if (const TDict_item* item = project_.Dictionary.FindById(a.IDDICT)) {
      type_id = item->IDTYPE;
      length = item->LENGTH;
      decimals = item->DECIMAL;
    }
  if (const TTyp* type = project_.Types ? project_.Types->FindById(type_id) : nullptr)
    if (std::string message; !type->CheckLengthDecimals(length, decimals, message))
      messages.Add(message);
  if (Trim(a.NAME.str()).empty()) messages.Add("Název atributu je prázdný");
  if (Trim(a.COLNAME.str()).empty()) messages.Add("Název sloupce je prázdný");
  if (KeyTicksNotNull() && a.PK && !a.NOTNULL) messages.Add("Klíčový atribut musí být NOT NULL");
  if (std::string message;
      project_.TypeSet && !ValidateAttributeName(*project_.TypeSet, a.COLNAME.str(), message))
    messages.Add(message);
  return messages;
}

bool AttributeForm::EditsEmpty() const {
  return working_->SameAs(*opened_);
}

void AttributeForm::OpenWithVariables(const TextLines& variables) {
  working_->VARIABLES = variables;
  opened_->VARIABLES = variables;
}

void AttributeForm::Accept() {
  attribute_.Assign(*working_);
  // Runs after the assignment, so an empty previous name takes the column name just accepted.
  if (attribute_.PrevValues.COLNAME.empty())
    attribute_.PrevValues.COLNAME = attribute_.COLNAME.str();
}

}  // namespace dravelin::gui
