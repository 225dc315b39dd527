// The generator's context: what each iteration sets for the item it visits.
#include "core/generator/generator.h"
#include "core/generator/generator_index.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

enum Action : uint8_t { kNone = 0, kSetNull = 1, kRestrict = 2, kCascade = 3, kSetDefault = 4 };

bool Blank(std::string_view s) { return Trim(s).empty(); }

}  // namespace

// The text with "%tablename%" and "%colname%" replaced by the current table and column names.
std::string Tgenerator::TableText(std::string_view text) const {
  std::string out = ReplaceAllNoCase(text, "%tablename%", values_.at("TABLENAME").s);
  return ReplaceAllNoCase(out, "%colname%", values_.at("COLNAME").s);
}

void Tgenerator::SetEntity(TEntita* entity) {
  entity_ = entity;
  if (!entity) return;
  const std::string table = entity->PHNAME.str();
  const auto names = [&](std::string_view text) {
    return ReplaceAllNoCase(ReplaceAllNoCase(text, "%tablename%", table), "%entname%",
                            entity->NAME.str());
  };
  SetText("TABLENAME", table);
  SetText("ENTNAME", entity->NAME.str());
  SetText("CONSTRAINTPKNAME", names(entity->PKCONSTRAINT));
  SetText("USERTRIGGER", names(JoinLines(entity->TRIGGERUSER, "\r\n")));
  SetText("TABLESTORAGE", names(JoinLines(entity->STORAGE, "\r\n")));
  SetText("ENTDESCRIPTION", JoinLines(entity->DESCR, "\r\n"));

  const Index& index = RunIndex();
  bool has_pk = false;
  for (const TAtribut* a : Index::Of(index.attributes_of_entity, entity->ID)) has_pk |= a->PK;
  SetBool("EXISTPK", has_pk);

  bool upd[5] = {}, del[5] = {}, ins_rest = false, chupd_rest = false;
  for (const TRelace* r : Index::Of(index.relationships_as_parent, entity->ID)) {
    if (r->INTEGPARUPDATE < 5) upd[r->INTEGPARUPDATE] = true;
    if (r->INTEGPARDELETE < 5) del[r->INTEGPARDELETE] = true;
  }
  for (const TRelace* r : Index::Of(index.relationships_as_child, entity->ID)) {
    ins_rest |= r->INTEGCHINSERT == kRestrict;
    chupd_rest |= r->INTEGCHUPDATE == kRestrict;
  }
  const GeneratorOptions& o = Options;
  SetBool("LENTPARUPDREST", upd[kRestrict]);
  SetBool("LENTPARUPDCASC", upd[kCascade]);
  SetBool("LENTPARUPDSETNULL", upd[kSetNull]);
  SetBool("LENTPARUPDSETDEFAULT", upd[kSetDefault]);
  SetBool("LENTPARDELREST", del[kRestrict]);
  SetBool("LENTPARDELCASC", del[kCascade]);
  SetBool("LENTPARDELSETNULL", del[kSetNull]);
  SetBool("LENTPARDELSETDEFAULT", del[kSetDefault]);
  SetBool("LENTCHILDINSREST", ins_rest);
  SetBool("LENTCHILDUPDREST", chupd_rest);
  SetBool("LENTPARUPD", upd[kRestrict] || upd[kCascade] || upd[kSetNull] || upd[kSetDefault]);
  SetBool("LENTPARDEL", del[kRestrict] || del[kCascade] || del[kSetNull] || del[kSetDefault]);
  SetBool("LENTCHILDUPD", chupd_rest);
  SetBool("LENTCHILDINS", ins_rest);
  SetBool("LENTPARUPDTRIG", (upd[kRestrict] && !o.LPARUPDRESTDEKL) ||
                                (upd[kCascade] && !o.LPARUPDCASCDEKL) ||
                                (upd[kSetNull] && !o.LPARUPDSETNULLDEKL) ||
                                (upd[kSetDefault] && !o.LPARUPDSETDEFAULTDEKL));
  SetBool("LENTPARDELTRIG", (del[kRestrict] && !o.LPARDELRESTDEKL) ||
                                (del[kCascade] && !o.LPARDELCASCDEKL) ||
                                (del[kSetNull] && !o.LPARDELSETNULLDEKL) ||
                                (del[kSetDefault] && !o.LPARDELSETDEFAULTDEKL));
  SetBool("LENTCHILDUPDTRIG", chupd_rest && !o.LCHILDUPDRESTDEKL);
  SetBool("LENTCHILDINSTRIG", ins_rest && !o.LCHILDINSRESTDEKL);
}

void Tgenerator::SetAttribute(TAtribut* a) {
  attribute_ = a;
  if (!a) return;
  const TProjekt::Column c = project_.EffectiveColumn(a->ID);
  const TDict_item* dict = a->IDDICT > 0 ? project_.Dictionary.FindById(a->IDDICT) : nullptr;
  const size_t max_name = project_.TypeSet ? project_.TypeSet->MAXLENGTHCOLNAME : 0;
  const auto cut = [&](std::string s) { return max_name ? Utf8Left(s, max_name) : s; };

  SetText("ATRNAME", a->NAME.str());
  SetText("COLNAME", a->COLNAME.str());  // first, so the replacements below see it
  SetText("ATRDESCRIPTION", a->DESCR);
  SetBool("ATRISDICT", dict && Options.DictAsDomains);
  SetText("DICTNAME", dict ? dict->PHNAME : std::string());
  SetText("TYPE", c.type_name);
  SetText("TYPSQL", c.physical_type);
  SetText("LENGTH", std::to_string(c.length));
  SetText("DECIMAL", std::to_string(c.decimals));
  SetBool("NOTNULL", a->NOTNULL);
  SetBool("UNIQUEATR", a->UNIQUE);
  const std::string def = TableText(c.default_value);
  SetBool("DEFAULTEXIST", !Blank(def));
  SetText("DEFAULTVALUE", def);
  const std::string check = TableText(c.check);
  SetBool("CHECKEXIST", !Blank(check));
  SetText("EVALCHECK", ReplaceAllNoCase(ReplaceAllNoCase(check, "%value%", a->COLNAME.str()),
                                        "%colname%", a->COLNAME.str()));
  SetText("CHECK", check);
  const std::string constraint =
      Blank(a->CONSTRAINTCHECK) ? std::string() : cut(TableText(a->CONSTRAINTCHECK));
  SetBool("CONSTRAINTEXIST", !Blank(constraint));
  SetText("CONSTRAINT", constraint);
  SetText("CONSTRAINTDEFAULT", cut(TableText(a->CONSTRAINTDEFAULT)));
  SetText("CONSTRAINTATRUNIQUE", cut(TableText(a->CONSTRAINTUNIQUE)));
  SetText("DEF", a->DEF);
  SetText("DEF2", a->DEF2);
  SetBool("DEFEXIST", !Blank(a->DEF));
  SetBool("DEF2EXIST", !Blank(a->DEF2));
  SetText("ATRPKNAME", "");
}

void Tgenerator::SetRelationKeys(TAtribut* a) {
  SetText("PKCHILDNAME", a->COLNAME.str());
  SetText("PKCHILDDEFAULTVALUE", a->DEFAULT);
  const TAtribut* parent = project_.Attributes.FindById(a->IDFKATR);
  SetText("PKPARENTNAME", parent ? parent->COLNAME.str() : std::string());
}

void Tgenerator::SetDictItem(TDict_item* item) {
  dict_item_ = item;
  if (!item) return;
  SetText("DICTNAME", item->PHNAME);
  SetText("DEFAULTVALUE", item->DEFAULT);
  SetText("CHECK", item->CHECK);
  SetBool("DEFAULTEXIST", !Blank(item->DEFAULT));
  SetBool("CHECKEXIST", !Blank(item->CHECK));
  SetText("DICTDESCRIPTION", item->DESCR);
  SetText("DEFDICT", item->DEF);
  SetText("DEF2DICT", item->DEF2);
  SetText("TYPSQL", project_.DictItemTypeText(*item));
}

void Tgenerator::SetAlterKey(TAlterKey* key) {
  alter_key_ = key;
  if (!key) return;
  SetText("ALTERKEYNAME", key->NAME.str());
  SetText("ALTERKEYCONSTRAINTNAME", key->PHNAME);
  // the key's columns by their current column names, so a renamed column is never stale
  std::string keys;
  for (const TAlterKeyItem* item : Index::Of(RunIndex().items_of_key, key->ID)) {
    const TAtribut* a = project_.Attributes.FindById(item->IDATR);
    if (!keys.empty()) keys += ',';
    keys += a ? a->COLNAME.str() : item->NAME.str();
  }
  SetText("ALTERKEYKEYS", keys);
}

void Tgenerator::SetIndex(TIndex* index) {
  index_obj_ = index;
  if (!index) return;
  SetText("INDEXNAME", index->NAME.str());
  SetText("INDEXEXPR", index->EXPR);
  SetText("INDEXFILTER", index->FILTER);
  SetBool("INDEXFILTEREXIST", !Blank(index->FILTER));
  SetBool("UNIQUE", index->UNIQUE);
  SetBool("CLUSTERED", index->CLUSTERED);
  SetBool("DESC", index->DESCEND);
  SetText("INDEXSTORAGE",
          ReplaceAllNoCase(ReplaceAllNoCase(JoinLines(index->STORAGE, "\r\n"), "%tablename%",
                                            values_.at("TABLENAME").s),
                           "%indexname%", index->NAME.str()));
}

void Tgenerator::SetIndexColumn(TIndex_item* item) {
  index_column_ = item;
  if (!item) return;
  const TAtribut* a = project_.Attributes.FindById(item->IDATR);
  SetText("COLNAME", a ? a->COLNAME.str() : item->NAME.str());
  SetBool("INDEXCOLDESC", item->DESCEND);
}

void Tgenerator::SetKeyLists(const TRelace& r) {
  const Index& index = RunIndex();
  std::vector<const TAtribut*> parent, child;
  if (r.ParentKeyKind == kPrimaryKey) {
    for (const TAtribut* a : Index::Of(index.attributes_of_entity, r.IDENTFROM))
      if (a->PK) parent.push_back(a);
  } else if (r.ParentKeyKind == kUniqueAttribute) {
    if (const TAtribut* a = project_.Attributes.FindById(r.ParentKeyId)) parent.push_back(a);
  } else {
    for (const TAlterKeyItem* item : Index::Of(index.items_of_key, r.ParentKeyId))
      if (const TAtribut* a = project_.Attributes.FindById(item->IDATR)) parent.push_back(a);
  }
  for (const TAtribut* a : Index::Of(index.attributes_of_relationship, r.ID))
    if (a->IDENT == r.IDENTTO) child.push_back(a);
  // each child column moves to the position of the parent column it copies
  for (size_t k = 0; k < parent.size() && k < child.size(); ++k)
    for (size_t j = k + 1; j < child.size(); ++j)
      if (child[j]->IDFKATR == parent[k]->ID) {
        std::swap(child[k], child[j]);
        break;
      }
  const auto join = [](const std::vector<const TAtribut*>& list) {
    std::string out;
    for (const TAtribut* a : list) {
      if (!out.empty()) out += ',';
      out += a->COLNAME.str();
    }
    return out;
  };
  SetText("PARENTKEYS", join(parent));
  SetText("CHILDKEYS", join(child));
}

void Tgenerator::SetRelationship(TRelace* r) {
  relationship_ = r;
  if (!r) return;
  const TEntita* parent = project_.Entities.FindById(r->IDENTFROM);
  const TEntita* child = project_.Entities.FindById(r->IDENTTO);
  const std::string parent_table = parent ? parent->PHNAME.str() : std::string();
  const std::string child_table = child ? child->PHNAME.str() : std::string();
  SetText("RELNAME", r->NAME.str());
  std::string physical = ReplaceAllNoCase(r->PhysicalName, "%parenttablename%", parent_table);
  physical = ReplaceAllNoCase(physical, "%childtablename%", child_table);
  physical = ReplaceAllNoCase(physical, "%relname%", r->NAME.str());
  const size_t max_name = project_.TypeSet ? project_.TypeSet->MAXLENGTHCOLNAME : 0;
  SetText("FRELNAME", max_name ? Utf8Left(physical, max_name) : physical);
  SetText("PARENTTABLENAME", parent_table);
  SetText("CHILDTABLENAME", child_table);
  SetText("RELDESCRIPTION", r->DESCR);
  SetKeyLists(*r);

  const uint8_t pu = r->INTEGPARUPDATE, pd = r->INTEGPARDELETE;
  const uint8_t ci = r->INTEGCHINSERT, cu = r->INTEGCHUPDATE;
  SetBool("PARUPDNONE", pu == kNone);
  SetBool("PARUPDRESTRICT", pu == kRestrict);
  SetBool("PARUPDCASCADE", pu == kCascade);
  SetBool("PARUPDSETNULL", pu == kSetNull);
  SetBool("PARUPDSETDEFAULT", pu == kSetDefault);
  SetBool("PARDELNONE", pd == kNone);
  SetBool("PARDELRESTRICT", pd == kRestrict);
  SetBool("PARDELCASCADE", pd == kCascade);
  SetBool("PARDELSETNULL", pd == kSetNull);
  SetBool("PARDELSETDEFAULT", pd == kSetDefault);
  SetBool("CHILDINSNONE", ci == kNone);
  SetBool("CHILDINSRESTRICT", ci == kRestrict);
  SetBool("CHILDINSSETNULL", ci == kSetNull);
  SetBool("CHILDINSSETDEFAULT", ci == kSetDefault);
  SetBool("CHILDUPDNONE", cu == kNone);
  SetBool("CHILDUPDRESTRICT", cu == kRestrict);
  SetBool("CHILDUPDSETNULL", cu == kSetNull);
  SetBool("CHILDUPDSETDEFAULT", cu == kSetDefault);

  const GeneratorOptions& o = Options;
  const bool upd_rest = pu == kRestrict && o.LPARUPDRESTDEKL;
  const bool upd_casc = pu == kCascade && o.LPARUPDCASCDEKL;
  const bool upd_null = pu == kSetNull && o.LPARUPDSETNULLDEKL;
  const bool upd_def = pu == kSetDefault && o.LPARUPDSETDEFAULTDEKL;
  const bool del_rest = pd == kRestrict && o.LPARDELRESTDEKL;
  const bool del_casc = pd == kCascade && o.LPARDELCASCDEKL;
  const bool del_null = pd == kSetNull && o.LPARDELSETNULLDEKL;
  const bool del_def = pd == kSetDefault && o.LPARDELSETDEFAULTDEKL;
  const bool ins_rest = ci == kRestrict && o.LCHILDINSRESTDEKL;
  const bool chupd_rest = cu == kRestrict && o.LCHILDUPDRESTDEKL;
  SetBool("LRELPARUPDRESTDEKL", upd_rest);
  SetBool("LRELPARUPDCASCDEKL", upd_casc);
  SetBool("LRELPARUPDSETNULLDEKL", upd_null);
  SetBool("LRELPARUPDSETDEFAULTDEKL", upd_def);
  SetBool("LRELPARDELRESTDEKL", del_rest);
  SetBool("LRELPARDELCASCDEKL", del_casc);
  SetBool("LRELPARDELSETNULLDEKL", del_null);
  SetBool("LRELPARDELSETDEFAULTDEKL", del_def);
  SetBool("LRELCHILDINSRESTDEKL", ins_rest);
  SetBool("LRELCHILDUPDRESTDEKL", chupd_rest);
  const bool upd_dekl = upd_rest || upd_casc || upd_null || upd_def;
  const bool del_dekl = del_rest || del_casc || del_null || del_def;
  SetBool("LRELPARUPDDEKL", upd_dekl);
  SetBool("LRELPARDELDEKL", del_dekl);
  SetBool("LRELCHILDUPDDEKL", chupd_rest);
  SetBool("LRELCHILDINSDEKL", ins_rest);
  SetBool("LRELUPDDEKL", upd_dekl);
  SetBool("LRELDELDEKL", del_dekl);
  SetBool("LDELDEKL", del_dekl);
  SetBool("LRELANYDEKL", upd_dekl || del_dekl || ins_rest || chupd_rest);
  SetBool("LRELUPDTRIG", (pu == kRestrict && !o.LPARUPDRESTDEKL) ||
                             (pu == kCascade && !o.LPARUPDCASCDEKL) ||
                             (pu == kSetNull && !o.LPARUPDSETNULLDEKL) ||
                             (pu == kSetDefault && !o.LPARUPDSETDEFAULTDEKL) ||
                             (cu == kRestrict && !o.LCHILDUPDRESTDEKL));
  SetBool("LRELDELTRIG", (pd == kRestrict && !o.LPARDELRESTDEKL) ||
                             (pd == kCascade && !o.LPARDELCASCDEKL) ||
                             (pd == kSetNull && !o.LPARDELSETNULLDEKL) ||
                             (pd == kSetDefault && !o.LPARDELSETDEFAULTDEKL));
  SetBool("LRELINSTRIG", ci == kRestrict && !o.LCHILDINSRESTDEKL);
}

void Tgenerator::SetDbObject(TTrigger* object) {
  if (!object) return;
  static constexpr const char* kNames[] = {"TRIGGERNAME", "PROCEDURENAME", "VIEWNAME"};
  static constexpr const char* kTexts[] = {"TRIGGER", "PROCEDURE", "VIEW"};
  static constexpr const char* kHolders[] = {"%TRIGGERNAME%", "%PROCEDURENAME%", "%VIEWNAME%"};
  const uint8_t kind = object->TRIGTYPE;
  if (kind > kView) return;
  (kind == kUserTrigger ? trigger_ : kind == kProcedure ? procedure_ : view_) = object;
  SetText(kNames[kind], object->NAME.str());
  SetText(kTexts[kind],
          ReplaceAllNoCase(JoinLines(object->VALUE, "\r\n"), kHolders[kind], object->NAME.str()));
}

void Tgenerator::SetRole(TUserRole* role) {
  role_ = role;
  if (!role) return;
  SetText("ROLENAME", role->PhysicalName);
  SetText("USERORROLENAME", role->PhysicalName);
  SetBool("LROLE", role->Generate);
}

void Tgenerator::SetUser(TUser* user) {
  user_ = user;
  if (!user) return;
  SetText("USERNAME", user->PhysicalName);
  SetText("USERORROLENAME", user->PhysicalName);
  SetBool("LUSER", user->Generate);
}

}  // namespace dravelin
