// Names and types of columns: naming rules through the platform's name rules, type texts and the
// effective definition of a column with a domain.
#include "core/platforms/name_rules.h"
#include "core/platforms/typ_sady.h"
#include "core/project/platform_lookup.h"
#include "core/project/projekt.h"
#include "core/project/relation_names.h"
#include "core/project/submodel_ops.h"

namespace dravelin {

// The physical name is derived from the NAME that AddNew gave, so it must come after that call.
// PKCONSTRAINT takes the naming rule as it stands, with no placeholder replaced here.
TEntita* TProjekt::AddEntity() {
  TEntita* e = Entities.AddNew();
  e->PHNAME = MakeTableName(e->NAME.str());
  e->PKCONSTRAINT = RULEPKCONSTRAINTNAME;
  e->STORAGE = Stamp.STORAGE;
  if (IDSUBMOD != 0) AddToCurrentSubmodel(*this, *e);
  SetModified(true);
  return e;
}

// With the rule "T_%entname%", the entity "Order Item" and the fill character "_", the result is
// "T_Order_Item", because the space counts as a bad character. Without a type set the replaced
// text is returned unchanged and no length limit applies.
std::string TProjekt::MakeTableName(std::string_view entity_name) const {
  const std::string name = ReplaceAllNoCase(RULETABLENAME, "%entname%", entity_name);
  return TypeSet ? NormalizeTableName(*TypeSet, name) : name;
}

// With the rule "%entname%_%atrname%", the entity "Order", the attribute "unit price" and the fill
// character "_", the column becomes "Order_unit_price", then is cut to MAXLENGTHCOLNAME.
std::string TProjekt::MakeColumnName(std::string_view attribute_name,
                                     std::string_view entity_name) const {
  const std::string name = ReplaceAllNoCase(
      ReplaceAllNoCase(RULECOLNAME, "%atrname%", attribute_name), "%entname%", entity_name);
  return TypeSet ? NormalizeColumnName(*TypeSet, name) : name;
}

std::string TProjekt::MakeDictName(std::string_view name) const {
  // the fixed pattern "%dictname%" leaves the name itself
  return TypeSet ? NormalizeDictName(*TypeSet, name) : std::string(name);
}

std::string TProjekt::MakeAlterKeyName(std::string_view name) const {
  // the fixed pattern "%alterkeyname%" leaves the name itself
  return TypeSet ? NormalizeAlterKeyName(*TypeSet, name) : std::string(name);
}

// Empty when no type list is set or IDTYPE is not in it, so callers get no error for an unknown
// type.
std::string TProjekt::DictItemTypeText(const TDict_item& item) const {
  const TTyp* type = Types ? Types->FindById(item.IDTYPE) : nullptr;
  return type ? type->TypeText(item.LENGTH, item.DECIMAL) : std::string();
}

std::string TProjekt::DictItemPhysicalTypeText(const TDict_item& item) const {
  const TTyp* type = Types ? Types->FindById(item.IDTYPE) : nullptr;
  return type ? type->PhysicalTypeText(item.LENGTH, item.DECIMAL) : std::string();
}

std::string TProjekt::DictItemPhysicalName(int32_t item) const {
  const TDict_item* d = Dictionary.FindById(item);
  return d ? d->PHNAME : std::string();
}

// An attribute with a domain takes its type text from the domain alone. If the domain is not found
// the text is empty; the attribute's own IDTYPE is not consulted.
std::string TProjekt::AttributeTypeText(int32_t attribute) const {
  const TAtribut* a = Attributes.FindById(attribute);
  if (!a) return {};
  if (a->IDDICT > 0) {
    const TDict_item* d = Dictionary.FindById(a->IDDICT);
    return d ? DictItemTypeText(*d) : std::string();
  }
  const TTyp* type = Types ? Types->FindById(a->IDTYPE) : nullptr;
  return type ? type->TypeText(a->LENGTH, a->DECIMAL) : std::string();
}

// The domain, when found, supplies type, length, decimals, default and check together: a domain
// LENGTH of 30 wins over an attribute LENGTH of 10. CONSTRAINTCHECK, DEF and DEF2 come from the
// attribute in either case. An unknown attribute gives an untouched Column.
TProjekt::Column TProjekt::EffectiveColumn(int32_t attribute) const {
  Column c;
  const TAtribut* a = Attributes.FindById(attribute);
  if (!a) return c;
  const TDict_item* d = a->IDDICT > 0 ? Dictionary.FindById(a->IDDICT) : nullptr;
  const int32_t idtype = d ? d->IDTYPE : a->IDTYPE;
  c.length = d ? d->LENGTH : a->LENGTH;
  c.decimals = d ? d->DECIMAL : a->DECIMAL;
  c.default_value = d ? d->DEFAULT : a->DEFAULT;
  c.check = d ? d->CHECK : a->CHECK;
  c.constraint_check = a->CONSTRAINTCHECK;
  c.def = a->DEF;
  c.def2 = a->DEF2;
  // An unknown type leaves both type texts as Column starts them, though length, decimals and the
  // rest are already filled.
  if (const TTyp* type = Types ? Types->FindById(idtype) : nullptr) {
    c.type_name = type->NAME.str();
    c.physical_type = type->PhysicalTypeText(c.length, c.decimals);
  }
  return c;
}

// Overwrites the project's relationship name pattern and all ten referential flags with the
// platform's settings, so earlier values of these fields are lost. The built-in pattern is used
// when PlatformVariable does not answer true.
void TProjekt::ApplyPlatformRiDefaults() {
  std::string name;
  DEFAUTPHRELNAME = PlatformVariable(*this, "DEFAUTPHRELNAME", name)
                        ? name
                        : std::string(kDefaultRelationshipNamePattern);
  LDRIPARUPDRESTRICT = PlatformFlag(*this, "lDriParUpdRestrict");
  LDRIPARUPDCASCADE = PlatformFlag(*this, "lDriParUpdCascade");
  LDRIPARUPDSETNULL = PlatformFlag(*this, "lDriParUpdSetNull");
  LDRIPARUPDSETDEFAULT = PlatformFlag(*this, "lDriParUpdSetDefault");
  LDRIPARDELRESTRICT = PlatformFlag(*this, "lDriParDelRestrict");
  LDRIPARDELCASCADE = PlatformFlag(*this, "lDriParDelCascade");
  LDRIPARDELSETNULL = PlatformFlag(*this, "lDriParDelSetNull");
  LDRIPARDELSETDEFAULT = PlatformFlag(*this, "lDriParDelSetDefault");
  LDRICHILDINSRESTRICT = PlatformFlag(*this, "lDriChildInsRestrict");
  LDRICHILDUPDRESTRICT = PlatformFlag(*this, "lDriChildUpdRestrict");
}

}  // namespace dravelin
