// The generator's context: what each iteration sets for the item it visits.
#include "core/generator/generator.h"
#include "core/generator/generator_index.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// The numbers match those the model keeps in a relationship's INTEG fields, so they can't be
// renumbered here alone. They also index the upd and del arrays in SetEntity, and the four real
// actions must stay adjacent, from kSetNull to kSetDefault, for IsAction and the loop there.
enum Action : uint8_t { kNone = 0, kSetNull = 1, kRestrict = 2, kCascade = 3, kSetDefault = 4 };

bool Blank(std::string_view s) { return Trim(s).empty(); }

bool IsAction(uint8_t action) { return action >= kSetNull && action <= kSetDefault; }

// Whether the run declares this action of a parent's update (delete) instead of implementing it by
// a trigger; false for no action.
bool UpdateDeclared(const GeneratorOptions& o, uint8_t action) {
  // kNone and unknown numbers fall to default, so a caller that wants a trigger for an undeclared
  // action must first check that there is an action.
  switch (action) {
    case kRestrict: return o.LPARUPDRESTDEKL;
    case kCascade: return o.LPARUPDCASCDEKL;
    case kSetNull: return o.LPARUPDSETNULLDEKL;
    case kSetDefault: return o.LPARUPDSETDEFAULTDEKL;
    default: return false;
  }
}
// Deletes have their own four options: a cascade can be declared for deletes while updates cascade
// by trigger.
bool DeleteDeclared(const GeneratorOptions& o, uint8_t action) {
  switch (action) {
    case kRestrict: return o.LPARDELRESTDEKL;
    case kCascade: return o.LPARDELCASCDEKL;
    case kSetNull: return o.LPARDELSETNULLDEKL;
    case kSetDefault: return o.LPARDELSETDEFAULTDEKL;
    default: return false;
  }
}

}  // namespace

// The text with "%tablename%" and "%colname%" replaced by the current table and column names.
std::string Tgenerator::TableText(std::string_view text) const {
  // Reads the names from the value slots, so TABLENAME and COLNAME must be set before. Matching
  // ignores case: with table ORDERS and column QTY, "CK_%TableName%_%ColName%" gives
  // "CK_ORDERS_QTY".
  std::string out = ReplaceAllNoCase(text, "%tablename%", ValueOf(GenValue::TABLENAME).s);
  return ReplaceAllNoCase(out, "%colname%", ValueOf(GenValue::COLNAME).s);
}

// With nullptr only the pointer is cleared; the value slots keep their last texts until the open
// iteration puts the earlier ones back. The other setters that store a single pointer do the same.
void Tgenerator::SetEntity(TEntita* entity) {
  entity_ = entity;
  if (!entity) return;
  const std::string table = entity->PHNAME.str();
  const auto names = [&](std::string_view text) {
    return ReplaceAllNoCase(ReplaceAllNoCase(text, "%tablename%", table), "%entname%",
                            entity->NAME.str());
  };
  SetText(GenValue::TABLENAME, table);
  SetText(GenValue::ENTNAME, entity->NAME.str());
  SetText(GenValue::CONSTRAINTPKNAME, names(entity->PKCONSTRAINT));
  SetText(GenValue::USERTRIGGER, names(JoinLines(entity->TRIGGERUSER, "\r\n")));
  SetText(GenValue::TABLESTORAGE, names(JoinLines(entity->STORAGE, "\r\n")));
  SetText(GenValue::ENTDESCRIPTION, JoinLines(entity->DESCR, "\r\n"));

  const Index& index = RunIndex();
  bool has_pk = false;
  for (const TAtribut* a : Index::Of(index.attributes_of_entity, entity->ID)) has_pk |= a->PK;
  SetBool(GenValue::EXISTPK, has_pk);

  // Indexed by Action, hence five slots; slot 0 collects relationships without an action and is
  // not read below. A parent update action of 3 sets upd[3], which turns on LENTPARUPDCASC and
  // LENTPARUPD.
  bool upd[5] = {}, del[5] = {}, ins_rest = false, chupd_rest = false;
  for (const TRelace* r : Index::Of(index.relationships_as_parent, entity->ID)) {
    // The bound keeps a number outside Action from writing past the arrays; it then sets no flag.
    if (r->INTEGPARUPDATE < 5) upd[r->INTEGPARUPDATE] = true;
    if (r->INTEGPARDELETE < 5) del[r->INTEGPARDELETE] = true;
  }
  for (const TRelace* r : Index::Of(index.relationships_as_child, entity->ID)) {
    ins_rest |= r->INTEGCHINSERT == kRestrict;
    chupd_rest |= r->INTEGCHUPDATE == kRestrict;
  }
  const GeneratorOptions& o = Options;
  SetBool(GenValue::LENTPARUPDREST, upd[kRestrict]);
  SetBool(GenValue::LENTPARUPDCASC, upd[kCascade]);
  SetBool(GenValue::LENTPARUPDSETNULL, upd[kSetNull]);
  SetBool(GenValue::LENTPARUPDSETDEFAULT, upd[kSetDefault]);
  SetBool(GenValue::LENTPARDELREST, del[kRestrict]);
  SetBool(GenValue::LENTPARDELCASC, del[kCascade]);
  SetBool(GenValue::LENTPARDELSETNULL, del[kSetNull]);
  SetBool(GenValue::LENTPARDELSETDEFAULT, del[kSetDefault]);
  SetBool(GenValue::LENTCHILDINSREST, ins_rest);
  SetBool(GenValue::LENTCHILDUPDREST, chupd_rest);
  SetBool(GenValue::LENTPARUPD, upd[kRestrict] || upd[kCascade] || upd[kSetNull] || upd[kSetDefault]);
  SetBool(GenValue::LENTPARDEL, del[kRestrict] || del[kCascade] || del[kSetNull] || del[kSetDefault]);
  SetBool(GenValue::LENTCHILDUPD, chupd_rest);
  SetBool(GenValue::LENTCHILDINS, ins_rest);
  // A trigger is needed as soon as one action in use is not declared. If relationships use
  // restrict and cascade on update and only LPARUPDRESTDEKL is on, cascade makes LENTPARUPDTRIG
  // true.
  bool upd_trig = false, del_trig = false;
  for (uint8_t a = kSetNull; a <= kSetDefault; ++a) {
    upd_trig |= upd[a] && !UpdateDeclared(o, a);
    del_trig |= del[a] && !DeleteDeclared(o, a);
  }
  SetBool(GenValue::LENTPARUPDTRIG, upd_trig);
  SetBool(GenValue::LENTPARDELTRIG, del_trig);
  SetBool(GenValue::LENTCHILDUPDTRIG, chupd_rest && !o.LCHILDUPDRESTDEKL);
  SetBool(GenValue::LENTCHILDINSTRIG, ins_rest && !o.LCHILDINSRESTDEKL);
}

void Tgenerator::SetAttribute(TAtribut* a) {
  attribute_ = a;
  if (!a) return;
  // Type, length, decimals, default and check are taken from the effective column, while the
  // names, NOTNULL, UNIQUE, constraint names and DEF texts come from the attribute itself.
  const TProjekt::Column c = project_.EffectiveColumn(a->ID);
  const TDict_item* dict = a->IDDICT > 0 ? project_.Dictionary.FindById(a->IDDICT) : nullptr;
  // 0 means no limit, either because there is no type set or because it gives 0; cut then returns
  // the name whole.
  const size_t max_name = project_.TypeSet ? project_.TypeSet->MAXLENGTHCOLNAME : 0;
  const auto cut = [&](std::string s) { return max_name ? Utf8Left(s, max_name) : s; };

  SetText(GenValue::ATRNAME, a->NAME.str());
  SetText(GenValue::COLNAME, a->COLNAME.str());  // first, so the replacements below see it
  SetText(GenValue::ATRDESCRIPTION, a->DESCR);
  SetBool(GenValue::ATRISDICT, dict && Options.DictAsDomains);
  SetText(GenValue::DICTNAME, dict ? dict->PHNAME : std::string());
  SetText(GenValue::TYPE, c.type_name);
  SetText(GenValue::TYPSQL, c.physical_type);
  SetText(GenValue::LENGTH, std::to_string(c.length));
  SetText(GenValue::DECIMAL, std::to_string(c.decimals));
  SetBool(GenValue::NOTNULL, a->NOTNULL);
  SetBool(GenValue::UNIQUEATR, a->UNIQUE);
  // Placeholders are replaced before the blank test. A default of spaces alone gives DEFAULTEXIST
  // false, though DEFAULTVALUE still holds the spaces.
  const std::string def = TableText(c.default_value);
  SetBool(GenValue::DEFAULTEXIST, !Blank(def));
  SetText(GenValue::DEFAULTVALUE, def);
  const std::string check = TableText(c.check);
  SetBool(GenValue::CHECKEXIST, !Blank(check));
  // Only EVALCHECK gets the column in place of %value%: for column QTY, "%value% > 0" becomes "QTY
  // > 0" here, while CHECK keeps "%value% > 0".
  SetText(GenValue::EVALCHECK, ReplaceAllNoCase(ReplaceAllNoCase(check, "%value%", a->COLNAME.str()),
                                        "%colname%", a->COLNAME.str()));
  SetText(GenValue::CHECK, check);
  // Cut after the names are put in, so the limit holds for the finished name: with a limit of 10
  // and column CUSTOMER_ID, "CK_%colname%" becomes "CK_CUSTOME".
  const std::string constraint =
      Blank(a->CONSTRAINTCHECK) ? std::string() : cut(TableText(a->CONSTRAINTCHECK));
  SetBool(GenValue::CONSTRAINTEXIST, !Blank(constraint));
  SetText(GenValue::CONSTRAINT, constraint);
  SetText(GenValue::CONSTRAINTDEFAULT, cut(TableText(a->CONSTRAINTDEFAULT)));
  SetText(GenValue::CONSTRAINTATRUNIQUE, cut(TableText(a->CONSTRAINTUNIQUE)));
  SetText(GenValue::DEF, a->DEF);
  SetText(GenValue::DEF2, a->DEF2);
  SetBool(GenValue::DEFEXIST, !Blank(a->DEF));
  SetBool(GenValue::DEF2EXIST, !Blank(a->DEF2));
  SetText(GenValue::ATRPKNAME, "");
}

// Adds the key pairing to what SetAttribute sets for the same child column; a must not be null.
// IDFKATR is the id of the parent column that a copies, and if it isn't found PKPARENTNAME is
// empty. PKCHILDDEFAULTVALUE takes the attribute's DEFAULT as stored, with no placeholder
// replaced.
void Tgenerator::SetRelationKeys(TAtribut* a) {
  SetText(GenValue::PKCHILDNAME, a->COLNAME.str());
  SetText(GenValue::PKCHILDDEFAULTVALUE, a->DEFAULT);
  const TAtribut* parent = project_.Attributes.FindById(a->IDFKATR);
  SetText(GenValue::PKPARENTNAME, parent ? parent->COLNAME.str() : std::string());
}

// Shares DICTNAME, DEFAULTVALUE, CHECK, their EXIST flags and TYPSQL with SetAttribute, so in a
// FORDICT nested in a column iteration these describe the dictionary item until it ends.
// Placeholders in the texts are not replaced here.
void Tgenerator::SetDictItem(TDict_item* item) {
  dict_item_ = item;
  if (!item) return;
  SetText(GenValue::DICTNAME, item->PHNAME);
  SetText(GenValue::DEFAULTVALUE, item->DEFAULT);
  SetText(GenValue::CHECK, item->CHECK);
  SetBool(GenValue::DEFAULTEXIST, !Blank(item->DEFAULT));
  SetBool(GenValue::CHECKEXIST, !Blank(item->CHECK));
  SetText(GenValue::DICTDESCRIPTION, item->DESCR);
  SetText(GenValue::DEFDICT, item->DEF);
  SetText(GenValue::DEF2DICT, item->DEF2);
  SetText(GenValue::TYPSQL, project_.DictItemTypeText(*item));
}

void Tgenerator::SetAlterKey(TAlterKey* key) {
  alter_key_ = key;
  if (!key) return;
  SetText(GenValue::ALTERKEYNAME, key->NAME.str());
  SetText(GenValue::ALTERKEYCONSTRAINTNAME, key->PHNAME);
  // the key's columns by their current column names, so a renamed column is never stale
  std::string keys;
  for (const TAlterKeyItem* item : Index::Of(RunIndex().items_of_key, key->ID)) {
    const TAtribut* a = project_.Attributes.FindById(item->IDATR);
    if (!keys.empty()) keys += ',';
    // An item whose attribute isn't found falls back to the name stored in the item, so the list
    // keeps its length.
    keys += a ? a->COLNAME.str() : item->NAME.str();
  }
  SetText(GenValue::ALTERKEYKEYS, keys);
}

void Tgenerator::SetIndex(TIndex* index) {
  index_obj_ = index;
  if (!index) return;
  SetText(GenValue::INDEXNAME, index->NAME.str());
  SetText(GenValue::INDEXEXPR, index->EXPR);
  SetText(GenValue::INDEXFILTER, index->FILTER);
  SetBool(GenValue::INDEXFILTEREXIST, !Blank(index->FILTER));
  SetBool(GenValue::UNIQUE, index->UNIQUE);
  SetBool(GenValue::CLUSTERED, index->CLUSTERED);
  SetBool(GenValue::DESC, index->DESCEND);
  SetText(GenValue::INDEXSTORAGE,
          ReplaceAllNoCase(ReplaceAllNoCase(JoinLines(index->STORAGE, "\r\n"), "%tablename%",
                                            ValueOf(GenValue::TABLENAME).s),
                           "%indexname%", index->NAME.str()));
}

void Tgenerator::SetIndexColumn(TIndex_item* item) {
  index_column_ = item;
  if (!item) return;
  const TAtribut* a = project_.Attributes.FindById(item->IDATR);
  // Overwrites the COLNAME slot that SetAttribute also fills, so within FORINDEXCOL the name of an
  // enclosing iteration's column can't be read.
  SetText(GenValue::COLNAME, a ? a->COLNAME.str() : item->NAME.str());
  SetBool(GenValue::INDEXCOLDESC, item->DESCEND);
}

// Builds two column lists that are read side by side: the n-th name of CHILDKEYS refers to the
// n-th of PARENTKEYS. The parent list comes from the key the relationship points to: the primary
// key columns, one unique attribute, or the columns of an alter key.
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
        // With parent ids 1, 2 and children copying 2, 1, position 0 finds its match at position 1
        // and the swap gives 1, 2. A child already in place stays unless a later one copies the
        // same parent column.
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
  SetText(GenValue::PARENTKEYS, join(parent));
  SetText(GenValue::CHILDKEYS, join(child));
}

void Tgenerator::SetRelationship(TRelace* r) {
  relationship_ = r;
  if (!r) return;
  const TEntita* parent = project_.Entities.FindById(r->IDENTFROM);
  const TEntita* child = project_.Entities.FindById(r->IDENTTO);
  const std::string parent_table = parent ? parent->PHNAME.str() : std::string();
  const std::string child_table = child ? child->PHNAME.str() : std::string();
  SetText(GenValue::RELNAME, r->NAME.str());
  const auto& names = RunIndex().relationship_names;
  const auto name = names.find(r->ID);
  // The names were worked out for the whole project when the index was built; a relationship
  // absent there gets an empty text.
  SetText(GenValue::FRELNAME, name != names.end() ? name->second : std::string());
  SetText(GenValue::PARENTTABLENAME, parent_table);
  SetText(GenValue::CHILDTABLENAME, child_table);
  SetText(GenValue::RELDESCRIPTION, r->DESCR);
  SetKeyLists(*r);

  const uint8_t pu = r->INTEGPARUPDATE, pd = r->INTEGPARDELETE;
  const uint8_t ci = r->INTEGCHINSERT, cu = r->INTEGCHUPDATE;
  SetBool(GenValue::PARUPDNONE, pu == kNone);
  SetBool(GenValue::PARUPDRESTRICT, pu == kRestrict);
  SetBool(GenValue::PARUPDCASCADE, pu == kCascade);
  SetBool(GenValue::PARUPDSETNULL, pu == kSetNull);
  SetBool(GenValue::PARUPDSETDEFAULT, pu == kSetDefault);
  SetBool(GenValue::PARDELNONE, pd == kNone);
  SetBool(GenValue::PARDELRESTRICT, pd == kRestrict);
  SetBool(GenValue::PARDELCASCADE, pd == kCascade);
  SetBool(GenValue::PARDELSETNULL, pd == kSetNull);
  SetBool(GenValue::PARDELSETDEFAULT, pd == kSetDefault);
  // The child side has no flag for cascade: a child action of 3 leaves all four flags of its group
  // false.
  SetBool(GenValue::CHILDINSNONE, ci == kNone);
  SetBool(GenValue::CHILDINSRESTRICT, ci == kRestrict);
  SetBool(GenValue::CHILDINSSETNULL, ci == kSetNull);
  SetBool(GenValue::CHILDINSSETDEFAULT, ci == kSetDefault);
  SetBool(GenValue::CHILDUPDNONE, cu == kNone);
  SetBool(GenValue::CHILDUPDRESTRICT, cu == kRestrict);
  SetBool(GenValue::CHILDUPDSETNULL, cu == kSetNull);
  SetBool(GenValue::CHILDUPDSETDEFAULT, cu == kSetDefault);

  const GeneratorOptions& o = Options;
  // False also when there is no action. As pu holds one action, at most one of the four upd_ flags
  // below is true: with pu = 3 and LPARUPDCASCDEKL on, it is upd_casc.
  const bool upd_dekl = UpdateDeclared(o, pu);
  const bool del_dekl = DeleteDeclared(o, pd);
  const bool upd_rest = pu == kRestrict && upd_dekl;
  const bool upd_casc = pu == kCascade && upd_dekl;
  const bool upd_null = pu == kSetNull && upd_dekl;
  const bool upd_def = pu == kSetDefault && upd_dekl;
  const bool del_rest = pd == kRestrict && del_dekl;
  const bool del_casc = pd == kCascade && del_dekl;
  const bool del_null = pd == kSetNull && del_dekl;
  const bool del_def = pd == kSetDefault && del_dekl;
  const bool ins_rest = ci == kRestrict && o.LCHILDINSRESTDEKL;
  const bool chupd_rest = cu == kRestrict && o.LCHILDUPDRESTDEKL;
  SetBool(GenValue::LRELPARUPDRESTDEKL, upd_rest);
  SetBool(GenValue::LRELPARUPDCASCDEKL, upd_casc);
  SetBool(GenValue::LRELPARUPDSETNULLDEKL, upd_null);
  SetBool(GenValue::LRELPARUPDSETDEFAULTDEKL, upd_def);
  SetBool(GenValue::LRELPARDELRESTDEKL, del_rest);
  SetBool(GenValue::LRELPARDELCASCDEKL, del_casc);
  SetBool(GenValue::LRELPARDELSETNULLDEKL, del_null);
  SetBool(GenValue::LRELPARDELSETDEFAULTDEKL, del_def);
  SetBool(GenValue::LRELCHILDINSRESTDEKL, ins_rest);
  SetBool(GenValue::LRELCHILDUPDRESTDEKL, chupd_rest);
  SetBool(GenValue::LRELPARUPDDEKL, upd_dekl);
  SetBool(GenValue::LRELPARDELDEKL, del_dekl);
  SetBool(GenValue::LRELCHILDUPDDEKL, chupd_rest);
  SetBool(GenValue::LRELCHILDINSDEKL, ins_rest);
  SetBool(GenValue::LRELUPDDEKL, upd_dekl);
  SetBool(GenValue::LRELDELDEKL, del_dekl);
  SetBool(GenValue::LDELDEKL, del_dekl);
  SetBool(GenValue::LRELANYDEKL, upd_dekl || del_dekl || ins_rest || chupd_rest);
  // IsAction is needed because UpdateDeclared is also false for kNone, which would otherwise ask
  // for a trigger. Updates join both sides: with no parent action, a child restrict and
  // LCHILDUPDRESTDEKL off, LRELUPDTRIG is true.
  SetBool(GenValue::LRELUPDTRIG,
          (IsAction(pu) && !upd_dekl) || (cu == kRestrict && !o.LCHILDUPDRESTDEKL));
  SetBool(GenValue::LRELDELTRIG, IsAction(pd) && !del_dekl);
  SetBool(GenValue::LRELINSTRIG, ci == kRestrict && !o.LCHILDINSRESTDEKL);
}

// A null object changes nothing, because without it there is no kind to tell which of the three
// pointers to clear; the iteration clears its own.
void Tgenerator::SetDbObject(TTrigger* object) {
  if (!object) return;
  // The three tables are indexed by TRIGTYPE, so their order must follow the kinds: user trigger,
  // procedure, view. The check against kView keeps higher kinds from reading past them.
  static constexpr GenValue kNames[] = {GenValue::TRIGGERNAME, GenValue::PROCEDURENAME, GenValue::VIEWNAME};
  static constexpr GenValue kTexts[] = {GenValue::TRIGGER, GenValue::PROCEDURE, GenValue::VIEW};
  static constexpr const char* kHolders[] = {"%TRIGGERNAME%", "%PROCEDURENAME%", "%VIEWNAME%"};
  const uint8_t kind = object->TRIGTYPE;
  if (kind > kView) return;
  (kind == kUserTrigger ? trigger_ : kind == kProcedure ? procedure_ : view_) = object;
  SetText(kNames[kind], object->NAME.str());
  // The body may name its object by placeholder: for a trigger CHECK_QTY, "CREATE TRIGGER
  // %TRIGGERNAME%" becomes "CREATE TRIGGER CHECK_QTY".
  SetText(kTexts[kind],
          ReplaceAllNoCase(JoinLines(object->VALUE, "\r\n"), kHolders[kind], object->NAME.str()));
}

void Tgenerator::SetRole(TUserRole* role) {
  role_ = role;
  if (!role) return;
  SetText(GenValue::ROLENAME, role->PhysicalName);
  // One slot serves roles and users: with FORUSER inside FORROLE it holds the user's name during
  // the inner iteration and the role's again after it.
  SetText(GenValue::USERORROLENAME, role->PhysicalName);
  SetBool(GenValue::LROLE, role->Generate);
}

// The current role is left alone, which lets USERROLEUSER test the pair when user and role
// iterations are nested.
void Tgenerator::SetUser(TUser* user) {
  user_ = user;
  if (!user) return;
  SetText(GenValue::USERNAME, user->PhysicalName);
  SetText(GenValue::USERORROLENAME, user->PhysicalName);
  SetBool(GenValue::LUSER, user->Generate);
}

}  // namespace dravelin
