/*
 * Builds a complete model in code, object by object, inside a project that its caller owns and
 * whose platform is already chosen. The methods that add objects append to the project's lists and
 * link them by ID, so an owner has to exist before its parts: entities before columns, columns
 * before the keys and indexes that use them. Types are given as lists of codes and resolved
 * against the platform's type set, which lets one description serve several platforms. Finish
 * comes after the building, since it migrates keys and puts the lists into their final order.
 * Fixed GUIDs can then be given out from a seed.
 */
#include "data/examples/maker/example_builder.h"

#include <random>
#include <stdexcept>
#include <unordered_map>

#include "core/platforms/typ_sady.h"
#include "core/project/submodel_ops.h"

namespace dravelin::examples {

// Refuses a project without a type set at once, because the type lookups use p_.Types without
// testing it again.
ExampleBuilder::ExampleBuilder(TProjekt& project) : p_(project) {
  if (!p_.Types) throw std::runtime_error("the project has no platform");
}

// Turns a failed lookup into an exception naming the platform and the codes, so callers can use
// the result without a null test.
const TTyp& ExampleBuilder::ResolveType(const TypeSpec& spec) const {
  const TTyp* type = p_.Types->FindTypeByCodes(spec.codes);
  if (!type)
    throw std::runtime_error("platform " + std::to_string(platform()) + " has no type of \"" +
                             spec.codes + "\"");
  return *type;
}

// Looks at the first code alone, whereas ResolveType hands over the whole list. A false result
// therefore does not mean that the type cannot be resolved; an empty list also gives false.
bool ExampleBuilder::HasFirstChoice(const TypeSpec& spec) const {
  const std::vector<std::string> codes = SplitCodeList(spec.codes);
  return !codes.empty() && p_.Types->FindTypeByCode(codes.front()) != nullptr;
}

std::string ExampleBuilder::TrueLiteral(const TypeSpec& spec) const {
  // a bit column of SQL Server takes 1, not TRUE
  return HasFirstChoice(spec) && platform() != 20 ? "TRUE" : "1";
}

namespace {

// Serves domains and columns alike. A length or decimals the platform's type does not take is
// stored as 0: a spec with length 30 leaves LENGTH 0 when LLENGTH is false.
template <class T>
void SetType(const TTyp& type, const TypeSpec& spec, T& target) {
  target.IDTYPE = type.ID;
  target.LENGTH = type.LLENGTH ? spec.length : 0;
  target.DECIMAL = type.LDECIMAL ? spec.decimals : 0;
}

// Orders the list by the position of each object's owner (stable within one owner).
template <class T, class Field>
void SortByOwner(TNewList& list, std::unordered_map<int32_t, int>& owner_at, Field T::*owner) {
  // Answers true when a's owner stands later than b's. The lambda refers to the caller's map
  // instead of copying it.
  list.OnCompare = [&owner_at, owner](const TNewList&, const TBase* a, const TBase* b) {
    const int32_t owner_a = static_cast<const T*>(a)->*owner;
    const int32_t owner_b = static_cast<const T*>(b)->*owner;
    // An owner missing from the map is inserted with position 0 by operator[], so its objects sort
    // together with those of the first owner.
    return owner_at[owner_a] > owner_at[owner_b];
  };
  list.Sort();
  // Removed again because the comparison refers to owner_at, which is a local map of Finish and is
  // gone once that returns.
  list.OnCompare = nullptr;
}

}  // namespace

// The domain belongs to the project's dictionary; the pointer returned is for passing to the
// Column overload that takes a domain.
TDict_item* ExampleBuilder::Domain(std::string_view name, const TypeSpec& type,
                                   std::string_view default_value, std::string_view check,
                                   std::string_view description) {
  TDict_item* d = p_.Dictionary.AddNew();
  d->NAME = std::string(name);
  d->PHNAME = p_.MakeDictName(name);
  SetType(ResolveType(type), type, *d);
  d->DEFAULT = default_value;
  d->CHECK = check;
  d->DESCR = description;
  return d;
}

TEntita* ExampleBuilder::Entity(std::string_view name, std::string_view description) {
  TEntita* e = p_.AddEntity();
  e->NAME = std::string(name);
  e->PHNAME = p_.MakeTableName(name);
  e->LGENER = true;
  e->DESCR = {std::string(description)};
  e->POS = {next_x_, next_y_};
  // Lays entities out in rows, 260 apart. A row that starts at 40 holds six, at 40, 300, 560, 820,
  // 1080 and 1340; the next step gives 1600, beyond 1400, so the following entity starts a row 220
  // lower.
  next_x_ += 260;
  if (next_x_ > 1400) {
    next_x_ = 40;
    next_y_ += 220;
  }
  return e;
}

TAtribut* ExampleBuilder::Column(const TEntita& entity, std::string_view name, const TypeSpec& type,
                                 bool not_null) {
  TAtribut* a = p_.Attributes.AddNew();
  a->IDENT = entity.ID;
  a->NAME = std::string(name);
  // The entity's name goes into making the column name, so the entity must be named before its
  // columns are added.
  a->COLNAME = p_.MakeColumnName(name, entity.NAME.str());
  SetType(ResolveType(type), type, *a);
  a->NOTNULL = not_null;
  return a;
}

TAtribut* ExampleBuilder::Column(const TEntita& entity, std::string_view name,
                                 const TDict_item& domain, bool not_null) {
  TAtribut* a = p_.Attributes.AddNew();
  a->IDENT = entity.ID;
  a->NAME = std::string(name);
  a->COLNAME = p_.MakeColumnName(name, entity.NAME.str());
  // Refers to the domain by ID and sets no type, length or decimals of its own, unlike the
  // overload that takes a TypeSpec.
  a->IDDICT = domain.ID;
  a->NOTNULL = not_null;
  return a;
}

// Also makes the column mandatory, whatever was passed as not_null when it was added. Returns the
// same pointer, so it can be wrapped around a call of Column.
TAtribut* ExampleBuilder::Key(TAtribut* column) {
  column->PK = true;
  column->NOTNULL = true;
  return column;
}

TRelace* ExampleBuilder::Relate(const TEntita& parent, const TEntita& child, uint8_t kind,
                                uint8_t on_update, uint8_t on_delete, std::string_view name,
                                bool optional) {
  TRelace* r = p_.AddRelationship(parent.ID, child.ID, kind);
  r->NAME = std::string(name);
  r->PhysicalName = "fk_" + std::string(name);
  r->INTEGPARUPDATE = on_update;
  r->INTEGPARDELETE = on_delete;
  // An optional relationship also needs foreign key columns that accept null. The loop reaches
  // only the copies that exist once AddRelationship has returned; columns created later are not
  // touched here.
  r->PARC1 = optional ? 1 : 0;
  if (optional)
    for (TAtribut* fk : ForeignKeysOf(*r)) fk->NOTNULL = false;
  return r;
}

void ExampleBuilder::ReferenceAlternateKey(TRelace& relationship, const TAlterKey& key) {
  // Kind and ID are both set before MigrateKeys runs for the parent entity, so the migration works
  // with the alternate key. A list taken from ForeignKeysOf earlier is a snapshot and has to be
  // fetched again.
  relationship.ParentKeyKind = kAlternateKey;
  relationship.ParentKeyId = key.ID;
  p_.MigrateKeys(relationship.IDENTFROM, true, true);
}

// Finds the columns of the child entity that carry this relationship's ID, in the order of the
// attribute list. The pointers refer to the project's own objects, so changes through them change
// the model.
std::vector<TAtribut*> ExampleBuilder::ForeignKeysOf(const TRelace& relationship) {
  std::vector<TAtribut*> copies;
  for (TAtribut& a : p_.Attributes)
    if (a.IDFKREL == relationship.ID && a.IDENT == relationship.IDENTTO) copies.push_back(&a);
  return copies;
}

TAlterKey* ExampleBuilder::AlternateKey(const TEntita& entity, std::string_view name,
                                        std::initializer_list<const TAtribut*> columns) {
  TAlterKey* key = p_.AlterKeys.AddNew();
  key->IDENTITA = entity.ID;
  key->NAME = std::string(name);
  key->PHNAME = p_.MakeAlterKeyName(name);
  // The key's columns are separate objects tied to it by ID, added in the order given.
  for (const TAtribut* column : columns) {
    TAlterKeyItem* item = p_.AlterKeyItems.AddNew();
    item->IDALTERKEY = key->ID;
    item->IDATR = column->ID;
  }
  return key;
}

TIndex* ExampleBuilder::Index(const TEntita& entity, std::string_view name, bool unique,
                              std::initializer_list<const TAtribut*> columns,
                              std::initializer_list<const TAtribut*> descending) {
  TIndex* index = p_.Indexes.AddNew();
  index->IDENT = entity.ID;
  index->NAME = std::string(name);
  index->UNIQUE = unique;
  for (const TAtribut* column : columns) {
    TIndex_item* item = p_.IndexItems.AddNew();
    item->IDINDEX = index->ID;
    item->IDATR = column->ID;
    // Columns are compared by address, so descending must hold the same pointers as columns; one
    // that is only in descending has no effect. With columns {a, b} and descending {b}, the item
    // of b is marked and so is the index as a whole.
    for (const TAtribut* d : descending) item->DESCEND = item->DESCEND || d == column;
    index->DESCEND = index->DESCEND || item->DESCEND;
  }
  return index;
}

// Triggers, procedures and views share one list, and kind alone tells them apart.
TTrigger* ExampleBuilder::Code(uint8_t kind, std::string_view name, const TextLines& text) {
  TTrigger* t = p_.Triggers.AddNew();
  t->NAME = std::string(name);
  t->TRIGTYPE = kind;
  t->VALUE = text;
  t->ENABLED = true;
  return t;
}

TUserRole* ExampleBuilder::Role(std::string_view name, std::string_view description) {
  TUserRole* role = p_.UserRoles.AddNew();
  role->NAME = std::string(name);
  role->PhysicalName = name;
  role->Generate = true;
  role->Text2 = description;
  return role;
}

TUser* ExampleBuilder::User(std::string_view name, std::string_view description) {
  TUser* user = p_.Users.AddNew();
  user->NAME = std::string(name);
  user->PhysicalName = name;
  user->Generate = true;
  user->Text2 = description;
  return user;
}

void ExampleBuilder::Member(const TUser& user, const TUserRole& role) {
  TUserRoleUser* m = p_.UserRoleUsers.AddNew();
  // Joins both names, so the user "ann" in the role "readers" gives "ann_readers". The membership
  // itself rests on the two IDs.
  m->NAME = user.NAME.str() + "_" + role.NAME.str();
  m->IDUSER = user.ID;
  m->IDROLE = role.ID;
}

// Both ends are stored as an ID plus a kind, and nothing here checks that they fit, so the caller
// must pass the kinds that match the objects. In privileges the order and repeats of letters do
// not matter: "SIU" and "UISS" give the same result.
TUserPermiss* ExampleBuilder::Grant(const TBase& grantee, uint8_t grantee_kind, const TBase& object,
                                    uint8_t object_kind, std::string_view privileges) {
  TUserPermiss* g = p_.UserPermissions.AddNew();
  g->IDGRANTEE = grantee.ID;
  g->GranteeKind = grantee_kind;
  g->IDOBJECT = object.ID;
  g->ObjectKind = object_kind;
  for (char c : privileges) {
    switch (c) {
      case 'S':
        g->SetSelect(true);
        break;
      case 'I':
        g->SetInsert(true);
        break;
      case 'U':
        g->SetUpdate(true);
        break;
      case 'D':
        g->SetDelete(true);
        break;
      case 'X':
        g->SetExec(true);
        break;
      case 'R':
        g->SetDri(true);
        break;
      default:
        // Thrown after the permission was added to the list, so the project should be dropped when
        // this happens.
        throw std::runtime_error("unknown privilege letter");
    }
  }
  return g;
}

TSubmodel* ExampleBuilder::Submodel(std::string_view name,
                                    const std::vector<const TEntita*>& entities) {
  std::unique_ptr<TSubmodel> made = NewSubmodel(p_);
  made->NAME = std::string(name);
  // The list takes ownership of the submodel; s is the plain pointer to it, needed for the ID that
  // the placements below refer to.
  auto* s = static_cast<TSubmodel*>(p_.Submodels.Append(std::move(made)));
  int x = 40;
  for (const TEntita* e : entities) {
    Tsubmod_item* item = p_.SubmodelItems.AddNew();
    item->IDSUBMODEL = s->ID;
    item->IDPARENT = e->ID;
    item->TYPEOBJ = kPlacedEntity;
    item->POS = {x, 60};
    // Copied at this moment: a colour given to the entity later does not reach its placement. The
    // placements stand in one row, at x = 40, 300, 560 and so on.
    item->COLOR = e->COLOR;
    x += 260;
  }
  return s;
}

void ExampleBuilder::EnableGeneration() {
  for (bool* flag : {&p_.LDROPTABLESGENER,       &p_.LTRIGGERSGENER,     &p_.LINDEXESGENER,
                     &p_.LTABLESGENER,           &p_.LDROPDOMAINSGENER,  &p_.LDOMAINSGENER,
                     &p_.LDICTASDOMAINSGENER,    &p_.LDRIGENER,          &p_.LDROPINDEXESGENER,
                     &p_.LDROPTRIGGERSGENER,     &p_.LTRIGGERSUSERGENER, &p_.LPKGENER,
                     &p_.LSCRIPTBEFOREGENER,     &p_.LSCRIPTAFTERGENER,  &p_.LALTERKEYGENER,
                     &p_.LPROCEDURESGENER,       &p_.LVIEWSGENER,        &p_.LDROPPROCEDURESGENER,
                     &p_.LDROPUSERTRIGGERSGENER, &p_.LDROPVIEWSGENER,    &p_.LPKASCONSTRAINTGENER,
                     &p_.LFKASCONSTRAINTGENER,   &p_.LROLESGENER,        &p_.LROLEPERMISSGENER,
                     &p_.LUSERPERMISSGENER,      &p_.LUSERTOROLEGENER})
    *flag = true;
  // Called after the switches are set, so whatever it sets for the platform has the last word.
  p_.ApplyPlatformRiDefaults();
}

void ExampleBuilder::Finish() {
  // Migration comes before the snapshots and the sorting, so that both cover the columns it may
  // add. A refused model ends here, unsorted.
  if (!p_.MigrateAllEntities()) throw std::runtime_error("key migration refused the model");
  p_.TakeAttributeSnapshots();
  // the XML form lists attributes, indexes, alternate keys and relationships under their (parent)
  // entities, key columns under their keys and placements under their submodels: give the lists
  // that order, so that both forms read back the same
  std::unordered_map<int32_t, int> entity_at, index_at, key_at;
  // Maps each entity's ID to its place in the list. With entities of ID 7 and 3 in that order, the
  // columns of 7 come first although its ID is higher.
  for (int i = 0; i < p_.Entities.Count(); ++i) entity_at[p_.Entities.Get(i)->ID] = i;
  SortByOwner<TAtribut>(p_.Attributes, entity_at, &TAtribut::IDENT);
  SortByOwner<TIndex>(p_.Indexes, entity_at, &TIndex::IDENT);
  SortByOwner<TAlterKey>(p_.AlterKeys, entity_at, &TAlterKey::IDENTITA);
  SortByOwner<TRelace>(p_.Relations, entity_at, &TRelace::IDENTFROM);
  std::unordered_map<int32_t, int> submodel_at;
  for (int i = 0; i < p_.Submodels.Count(); ++i) submodel_at[p_.Submodels.Get(i)->ID] = i;
  SortByOwner<Tsubmod_item>(p_.SubmodelItems, submodel_at, &Tsubmod_item::IDSUBMODEL);
  // These positions may be taken only now that indexes and alternate keys are sorted; taken
  // earlier, they would put the items into the old order of their owners.
  for (int i = 0; i < p_.Indexes.Count(); ++i) index_at[p_.Indexes.Get(i)->ID] = i;
  for (int i = 0; i < p_.AlterKeys.Count(); ++i) key_at[p_.AlterKeys.Get(i)->ID] = i;
  SortByOwner<TIndex_item>(p_.IndexItems, index_at, &TIndex_item::IDINDEX);
  SortByOwner<TAlterKeyItem>(p_.AlterKeyItems, key_at, &TAlterKeyItem::IDALTERKEY);
  // Runs last, when the order of the lists is final.
  p_.RebuildLinks();
}

// The C++ standard fixes the output of this engine, so equal seeds give equal GUIDs on every
// platform. They are dealt out in list order, so an added or moved object shifts the GUIDs of
// those after it, and a call before Finish can give other results than one after it.
void AssignFixedGuids(TProjekt& project, uint64_t seed) {
  std::mt19937_64 engine(seed);
  auto next = [&engine] {
    Guid g;
    for (int i = 0; i < 16; i += 8) {
      // Two 64-bit draws fill the 16 bytes, the lowest byte first; shifting instead of copying
      // memory makes the result independent of the machine's byte order.
      const uint64_t r = engine();
      for (int k = 0; k < 8; ++k) g.bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    // Keeps the low four bits and sets the high ones to 4, so 0xAB becomes 0x4B. The version sits
    // in byte 7 where the GUID's third field is stored with its low byte first.
    g.bytes[7] = (g.bytes[7] & 0x0F) | 0x40;  // version 4
    // Keeps the low six bits and sets the top two to binary 10, so 0xFF becomes 0xBF.
    g.bytes[8] = (g.bytes[8] & 0x3F) | 0x80;  // RFC 4122 variant
    return g;
  };
  project.GUID = next();
  project.Stamp.GUID = next();
  for (TListCleared* list : project.AllLists())
    for (int i = 0; i < list->Count(); ++i) list->Get(i)->GUID = next();
}

}  // namespace dravelin::examples
