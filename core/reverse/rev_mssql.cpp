// The SQL Server reader's run: entities and attributes, primary keys, indexes, and the
// constraints (unique, check, default). Relationships, script texts and security live beside it.
#include "core/reverse/rev_mssql.h"

#include <stdexcept>

#include "core/platform/pump.h"
#include "core/reverse/mssql_types.h"
#include "core/reverse/rev_keys.h"
#include "core/reverse/rev_mssql_build.h"
#include "core/reverse/rev_text.h"

namespace dravelin {

namespace {

// The model keeps names of at most this many characters.
constexpr size_t kNameCapacity = 50;
// Entities are placed in rows of this many, this far apart.
constexpr int32_t kGridColumns = 7, kGridStep = 90, kGridMargin = 20;

// Constraint status: the kind in the low four bits, and the level.
constexpr int32_t kKindMask = 15, kUniqueKind = 2, kCheckKind = 4, kDefaultKind = 5;
// A level bit is added to the kind: status 21 is 16 + 5, a default at column level; 36 is 32 + 4,
// a check at table level.
constexpr int32_t kColumnLevel = 16, kTableLevel = 32;
// Index status bits.
constexpr int32_t kIndexUnique = 2, kIndexClustered = 16, kIndexPrimaryKey = 2048,
                  kIndexUniqueConstraint = 4096;
// Column status bits.
constexpr int32_t kAllowsNulls = 8, kIdentity = 128;

}  // namespace

// Entities, script objects and grants all take their names from here, which lets a grant find its
// procedure or view by name later. The comparison with dbo is exact, letter case included.
std::string MssqlModelName(const tSpTable& object) {
  return object.Owner.empty() || object.Owner == "dbo" ? object.Name
                                                       : object.Owner + "." + object.Name;
}

// Blanks inside the name go too, so "Phone Number" and "phonenumber" give the same key; tabs and
// other white space stay.
std::string MatchKey(std::string_view name) {
  std::string out;
  for (char ch : LowerCase(name))
    if (ch != ' ') out += ch;
  return out;
}

// A CR is dropped when an LF follows directly, so "a\r\nb" becomes "a\nb"; a lone CR, or one that
// ends the text, stays.
std::string UnixLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

// The maps hold pointers into the record lists, so those lists must neither grow nor shrink while
// this Build is in use. Where an ID or dictionary name repeats, try_emplace keeps the first
// record.
TRevBdeMSSQL::Build::Build(TProjekt& project, MssqlCatalogue& c) : p(project) {
  for (tSpTable& t : c.Objects) objects.try_emplace(t.ObjectId, &t);
  for (tSpColumn& col : c.Columns) columns[col.TableId].push_back(&col);
  for (const tSysType& t : c.Types) types.try_emplace(t.UserType, &t);
  for (const tSysIndex& i : c.Indexes) indexes[i.TableId].push_back(&i);
  for (const TDict_item& item : p.Dictionary) dictionary.try_emplace(MatchKey(item.NAME), item.ID);
  for (const tSysComment& piece : c.Comments) sources[piece.Id] += piece.Text;
  // Done after the joining, because a CR LF may be split between two pieces and would be missed if
  // each were converted alone.
  for (auto& [id, text] : sources) text = UnixLineBreaks(text);
}

tSpTable* TRevBdeMSSQL::Build::Object(int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : it->second;
}

TEntita* TRevBdeMSSQL::Build::Entity(int32_t table) const {
  auto it = entities.find(table);
  return it == entities.end() ? nullptr : it->second;
}

TAtribut* TRevBdeMSSQL::Build::Attribute(int32_t table, const std::string& column) const {
  auto t = attributes.find(table);
  if (t == attributes.end()) return nullptr;
  auto a = t->second.find(column);
  return a == t->second.end() ? nullptr : a->second;
}

// The static empty string lets an object without source answer by reference too.
const std::string& TRevBdeMSSQL::Build::Source(int32_t id) const {
  static const std::string kNone;
  auto it = sources.find(id);
  return it == sources.end() ? kNone : it->second;
}

// The order of the steps matters. Constraints need the entities and attributes of RunTables;
// foreign keys look up the alternate keys and unique columns that RunConstraints makes;
// permissions find procedures and views among the scripts RunSourceObjects has added.
void TRevBdeMSSQL::Run() {
  if (!Project) throw std::logic_error("TRevBdeMSSQL::Run without a project");
  if (!Catalogue) throw std::logic_error("TRevBdeMSSQL::Run without a catalogue module");
  // Must come before Build is made, as Build keeps pointers into these lists.
  Lists.ClearRunLists();
  DeclareReferentialActions(*Project);
  Build b(*Project, Lists);
  RunTables(b);
  RunConstraints(b);
  RunForeignKeys(b);
  RunSourceObjects(b);
  if (WithPermissions) RunPermissions(b);
  Project->RecalcAllNextIds();
  Project->MigrateAllEntities();
  Project->SetModified(true);
}

void TRevBdeMSSQL::RunTables(Build& b) {
  int32_t k = 0;
  for (tSpTable& table : Lists.Objects) {
    // The last test passes over a second record of an object ID already taken, so one table never
    // yields two entities.
    if (!table.Selected || table.ObjectType != "U" || b.entities.count(table.ObjectId)) continue;
    const std::string name = MssqlModelName(table);
    if (Utf8Left(name, kNameCapacity).size() < name.size())
      Log("Warning: the name " + name + " is cut to 50 characters");
    TEntita* e = b.p.AddEntity();
    e->NAME = name;
    e->PHNAME = name;
    // k counts the tables taken, not the records read, so skipped objects leave no holes. The
    // ninth table has k = 8: column 1, row 1, position {110, 110}.
    e->POS = {(k % kGridColumns) * kGridStep + kGridMargin,
              (k / kGridColumns) * kGridStep + kGridMargin};
    ++k;
    // RunForeignKeys compares this link with the entity map to tell which records were taken.
    table.Entity = e->ID;
    b.entities.emplace(table.ObjectId, e);
    Log("Table " + name);
    // Columns go first: the primary key and the indexes find their attributes through the maps
    // RunColumns fills.
    RunColumns(b, table, *e);
    RunPrimaryKey(b, table, *e);
    if (WithIndexes) RunIndexes(b, table, *e);
    ProcessMessages();
  }
}

// Each attribute is filled while still detached and appended last. Its type is chosen in this
// order: computed expression, type known to the type map, user-defined type through the
// dictionary, fallback type.
void TRevBdeMSSQL::RunColumns(Build& b, const tSpTable& table, TEntita& e) {
  auto columns = b.columns.find(table.ObjectId);
  if (columns == b.columns.end()) return;
  auto& by_name = b.attributes[table.ObjectId];
  for (tSpColumn* c : columns->second) {
    if (Utf8Left(c->Name, kNameCapacity).size() < c->Name.size())
      Log("Warning: the column name " + c->Name + " is cut to 50 characters");
    std::unique_ptr<TBase> made = b.p.Attributes.CreateItemWithId();
    auto* a = static_cast<TAtribut*>(made.get());
    a->IDENT = e.ID;
    a->NAME = c->Name;
    a->COLNAME = c->Name;
    // The catalogue bit says the opposite of the model's flag: status 8 gives a nullable column,
    // status 128 an identity column that is NOT NULL.
    a->NOTNULL = (c->Status & kAllowsNulls) == 0;
    if (c->Status & kIdentity) {
      // The identity flag is kept as text in VARIABLES, so the list is loaded from there, changed
      // and written back.
      a->VarList.LoadLines(a->VARIABLES);
      a->VarList.SetBool("identity", true);
      a->VarList.SaveLines(a->VARIABLES);
    }
    auto type = b.types.find(c->UserType);
    const tSysType* udt = type == b.types.end() ? nullptr : type->second;
    // Zero means the map has no model type for the column, which sends it on to the user-defined
    // type or the fallback.
    const int32_t model = MssqlModelType(c->UserType, c->TypeCode, udt && udt->IsUserDefined == 1);
    if (!c->Computed.empty()) {
      a->IDTYPE = kMssqlComputedType;
      a->DEF = "AS " + c->Computed;
    } else if (model != 0) {
      const MappedType t = MssqlSizedType(model, c->Length, c->Scale);
      a->IDTYPE = c->Status & kIdentity ? MssqlIdentityType(t.IdType) : t.IdType;
      a->LENGTH = t.Length;
      a->DECIMAL = t.Decimal;
    } else if (udt) {
      // a user-defined type becomes a dictionary item, found again by name (letter case and
      // blanks ignored)
      a->IDTYPE = 0;
      auto item = b.dictionary.find(MatchKey(udt->Name));
      if (item == b.dictionary.end()) {
        // the item takes the type the user-defined type is based on
        const int32_t base = MssqlModelType(udt->TypeCode, udt->TypeCode, false);
        const MappedType t = base ? MssqlSizedType(base, udt->Length, udt->Scale)
                                  : MappedType{kMssqlFallbackType, udt->Length, 0, ""};
        TDict_item* made_item =
            b.p.Dictionary.AddDictItem(udt->Name, t.IdType, t.Length, t.Decimal);
        made_item->PHNAME = udt->Name;
        // Entered at once, so the next column of this type reuses the item instead of adding
        // another.
        item = b.dictionary.emplace(MatchKey(udt->Name), made_item->ID).first;
        Log("Type " + udt->Name);
      }
      a->IDDICT = item->second;
    } else {
      a->IDTYPE = kMssqlFallbackType;
    }
    // Append takes over ownership and leaves made empty, so the links and maps below use the
    // pointer it returns.
    auto* appended = static_cast<TAtribut*>(b.p.Attributes.Append(std::move(made)));
    c->Attribute = appended->ID;
    by_name.try_emplace(c->Name, appended);
    b.attribute_ids.try_emplace({table.ObjectId, c->ColumnId}, appended);
  }
}

void TRevBdeMSSQL::RunPrimaryKey(Build& b, const tSpTable& table, TEntita& e) {
  Catalogue->GetPrimaryKey(Lists.PrimaryKeys, table);
  for (const tSpPKey& row : Lists.PrimaryKeys) {
    // The name is set even when the row's column is not found; RunForeignKeys compares it with the
    // key name a foreign key references.
    e.PKCONSTRAINT = row.PkName;
    if (TAtribut* a = b.Attribute(table.ObjectId, row.ColumnName)) a->PK = true;
  }
}

void TRevBdeMSSQL::RunIndexes(Build& b, const tSpTable& table, TEntita& e) {
  auto indexes = b.indexes.find(table.ObjectId);
  if (indexes == b.indexes.end()) return;
  for (const tSysIndex* index_record : indexes->second) {
    const tSysIndex& i = *index_record;
    // Indexes that back a primary key or a unique constraint are left out, since RunPrimaryKey and
    // RunConstraints bring those keys in. Status 4098 (4096 + 2) is skipped, while a plain unique
    // index with status 2 is kept.
    if (i.IndexId == 0 || i.IndexId == 255 ||
        (i.Status & (kIndexPrimaryKey | kIndexUniqueConstraint)))
      continue;
    TIndex* index = b.p.Indexes.AddNew();
    index->IDENT = e.ID;
    index->NAME = i.Name;
    index->UNIQUE = (i.Status & kIndexUnique) != 0;
    index->CLUSTERED = (i.Status & kIndexClustered) != 0;
    index->FILTER = i.Filter;
    Log("Index " + i.Name);
    if (!i.Included.empty()) {
      std::string names;
      for (const std::string& c : i.Included) names += (names.empty() ? "" : ", ") + c;
      Log("Warning: the included columns of the index " + i.Name + " are not kept: " + names);
    }
    Catalogue->GetIndexColumns(Lists.Statistics, table, i);
    // Counts the items made, not the rows read, so a row without an attribute leaves no gap in
    // ORD.
    int32_t ord = 0;
    for (const tSpStatistic& row : Lists.Statistics) {
      TAtribut* a = b.Attribute(table.ObjectId, row.ColumnName);
      if (!a) continue;
      TIndex_item* item = b.p.IndexItems.AddNew();
      item->IDINDEX = index->ID;
      item->IDATR = a->ID;
      item->NAME = row.ColumnName;
      item->DESCEND = row.Descending;
      item->ORD = ord++;
    }
  }
}

// Constraints of tables not taken are passed over. A table-level check becomes script text on the
// entity, a unique constraint marks its column or becomes an alternate key, and column-level
// checks and defaults go to their attribute.
void TRevBdeMSSQL::RunConstraints(Build& b) {
  for (const tSysConstraint& c : Lists.Constraints) {
    const tSpTable* constraint = b.Object(c.ConstraintId);
    const tSpTable* table = b.Object(c.TableId);
    TEntita* e = b.Entity(c.TableId);
    if (!constraint || !table || !e) continue;
    const int32_t kind = c.Status & kKindMask;
    if ((c.Status & kTableLevel) && kind == kCheckKind) {
      AppendScript(e->TRIGGERUSER, "ALTER TABLE " + MssqlModelName(*table) + " ADD CONSTRAINT " +
                                       constraint->Name + " CHECK " + b.Source(c.ConstraintId) +
                                       " \ngo");
    } else if (kind == kUniqueKind) {
      // The unique kind is handled whatever its level bits say; the number of columns found
      // decides its form.
      Catalogue->GetConstraintColumns(Lists.Statistics, *table, *constraint);
      std::vector<TAtribut*> columns;
      for (const tSpStatistic& row : Lists.Statistics)
        if (TAtribut* a = b.Attribute(c.TableId, row.ColumnName)) columns.push_back(a);
      if (columns.size() == 1) {
        columns[0]->UNIQUE = true;
        // RunForeignKeys finds a referenced unique column by this name, and an alternate key by
        // its PHNAME.
        columns[0]->CONSTRAINTUNIQUE = constraint->Name;
      } else if (columns.size() > 1) {
        TAlterKey* key = b.p.AlterKeys.AddNew();
        key->IDENTITA = e->ID;
        key->NAME = constraint->Name;
        key->PHNAME = constraint->Name;
        int32_t ord = 0;
        for (TAtribut* a : columns) {
          TAlterKeyItem* item = b.p.AlterKeyItems.AddNew();
          item->IDALTERKEY = key->ID;
          item->NAME = a->COLNAME.str();
          item->IDATR = a->ID;
          item->ORD = ord++;
        }
      }
    } else if ((c.Status & kColumnLevel) && (kind == kCheckKind || kind == kDefaultKind)) {
      // The constraint record gives the column's ID rather than its name, hence the second map.
      auto it = b.attribute_ids.find({c.TableId, c.ColumnId});
      if (it == b.attribute_ids.end()) continue;
      TAtribut* a = it->second;
      if (kind == kCheckKind) {
        // the model holds the bare condition; the server keeps it in parentheses
        a->CHECK = StripCheckWord(b.Source(c.ConstraintId));
        a->CONSTRAINTCHECK = constraint->Name;
      } else {
        // Unlike the check above, a default is kept just as the server words it, parentheses
        // included.
        a->DEFAULT = b.Source(c.ConstraintId);
        a->CONSTRAINTDEFAULT = constraint->Name;
      }
    }
  }
}

}  // namespace dravelin
