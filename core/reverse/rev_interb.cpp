// The catalogue reader's run: domains, entities and attributes, primary keys, indexes, unique
// columns and alternate keys. Relationships, script texts and security live beside it.
#include "core/reverse/rev_interb.h"

#include <stdexcept>

#include "core/platform/pump.h"
#include "core/reverse/interb_types.h"
#include "core/reverse/rev_interb_build.h"
#include "core/reverse/rev_layout.h"
#include "core/reverse/rev_text.h"

namespace dravelin {

namespace {

// The character-set and collation clauses of a domain, when the options ask for them and the
// catalogue names its collation.
struct CollationClauses {
  std::string charset, collate;  // empty when not wanted or not found
};
CollationClauses FindCollation(const InterbaseCatalogue& c, const tFields2& d, bool charset,
                               bool collation) {
  CollationClauses out;
  // Both ids at zero count as nothing to state, so no clause is written. One nonzero id is enough
  // for a search: set 4 with collation 0 looks for the row that holds exactly 4 and 0.
  if (!(charset || collation) || (d.CharacterSetId == 0 && d.CollationId == 0)) return out;
  for (const tCollation& col : c.Collations)
    if (col.CharacterSetId == d.CharacterSetId && col.CollationId == d.CollationId) {
      if (charset) out.charset = "Character set " + col.CharacterSetName;
      if (collation) out.collate = "Collate " + col.CollationName;
      break;
    }
  return out;
}

}  // namespace

// The steps share the tables in Build and depend on their order. Entities look up the dictionary
// items made from domains; primary keys and indexes look up entities and attributes; foreign keys
// test the primary key flags, unique flags and alternate keys that the steps before them set.
// Moving a step ahead of one it reads from makes its look-ups fail quietly, because a name that is
// not found is skipped.
void tRevInterb::Run() {
  if (!Project) throw std::logic_error("tRevInterb::Run without a project");
  Build b(*Project, Catalogue);
  RunDomains(b);
  RunEntities(b);
  RunPrimaryKeys(b);
  if (WithIndexes) RunIndexes(b);
  RunExceptions(b);
  RunUniqueAndChecks(b);
  RunForeignKeys(b);
  if (WithTriggers) RunTriggers(b);
  RunGenerators(b);
  if (WithProcedures) RunProcedures(b);
  if (WithViews) RunViews(b);
  if (WithPermissions) RunPermissions(b);
  Project->RecalcAllNextIds();
  Project->MigrateAllEntities();
  RunLayout(b);
  Project->SetModified(true);
}

void tRevInterb::RunDomains(Build& b) {
  for (const tFields2& d : Catalogue.Domains) {
    // A server-made domain gets no dictionary item; RunEntities writes its type straight into the
    // columns that use it.
    if (IsSystemDomainName(d.Name)) continue;
    const MappedType t = MapInterbaseType(d, b.platform);
    TDict_item* item = b.p.Dictionary.AddDictItem(d.Name, t.IdType, t.Length, t.Decimal);
    item->PHNAME = d.Name;
    item->CHECK = StripCheckWord(d.ValidationSource);
    item->DEFAULT = StripDefaultClause(d.DefaultSource);
    Log("Domain " + item->NAME.str());
    if (d.NullFlag == 1) item->DEF2 = "Not Null";
    const CollationClauses cc = FindCollation(Catalogue, d, WithCharacterSet, WithCollation);
    if (!cc.charset.empty()) item->DEF = cc.charset;
    // The collation shares DEF2 with the null rule, so it is appended to text already there: "Not
    // Null" followed by the collate clause.
    if (!cc.collate.empty())
      item->DEF2 = item->DEF2.empty() ? cc.collate : item->DEF2 + " " + cc.collate;
    ProcessMessages();
  }
}

void tRevInterb::RunEntities(Build& b) {
  // the last item of a name wins, as the dictionary is searched from its end
  std::unordered_map<std::string, int32_t> dictionary;
  for (const TDict_item& item : b.p.Dictionary) dictionary[item.NAME.str()] = item.ID;
  for (tRelations& table : Catalogue.Tables) {
    // Passing over an unticked table here keeps it out of the later steps too: b.Entity returns
    // nullptr for its name, and they skip what belongs to it.
    if (!table.Selected) continue;
    TEntita* e = b.p.AddEntity();
    e->NAME = table.Name;
    e->PHNAME = e->NAME.str();
    table.Entity = e->ID;
    b.entities.try_emplace(table.Name, e);
    Log("Entity " + e->NAME.str());
    auto fields = b.fields.find(table.Name);
    // A table with no listed columns keeps its entity, just without attributes.
    if (fields == b.fields.end()) continue;
    for (const tRelation_Fields* f : fields->second) {
      std::unique_ptr<TBase> made = b.p.Attributes.CreateItemWithId();
      auto* a = static_cast<TAtribut*>(made.get());
      a->IDENT = e->ID;
      a->NAME = f->FieldName;
      a->COLNAME = f->FieldName;
      a->NOTNULL = f->NullFlag == 1;
      a->DEFAULT = StripDefaultWord(f->DefaultSource);
      const tFields2* d = b.Domain(f->FieldSource);
      // A server-made domain counts as not found, which sends the column to the mapped type below.
      auto item = d && !IsSystemDomainName(d->Name) ? dictionary.find(d->Name) : dictionary.end();
      if (item != dictionary.end()) {
        // A column on a user's domain holds only the dictionary item's ID; its type, length and
        // decimals are not copied from the domain.
        a->IDTYPE = 0;
        a->IDDICT = item->second;
      } else if (d) {
        const MappedType t = MapInterbaseType(*d, b.platform, f->IdentityType >= 0);
        a->IDTYPE = t.IdType;
        a->LENGTH = t.Length;
        a->DECIMAL = t.Decimal;
      }
      // This has to follow the type choice above because it overrides it: a computed column loses
      // its dictionary link and its length, and keeps the expression in DEF.
      if (d && (f->UpdateFlag == 0 || !d->ComputedSource.empty())) {
        a->IDTYPE = kComputedType;
        a->IDDICT = 0;
        a->LENGTH = 0;
        a->DECIMAL = 0;
        a->DEF = "Computed by " + d->ComputedSource + " ";
      } else if (d && item == dictionary.end()) {
        // Columns tied to a dictionary item are left out, since RunDomains has already put these
        // clauses on the item.
        const CollationClauses cc = FindCollation(Catalogue, *d, WithCharacterSet, WithCollation);
        if (!cc.charset.empty()) a->DEF = cc.charset;
        if (!cc.collate.empty()) a->DEF2 = cc.collate;
      }
      // The look-up entry is made from what Append returns, as the local pointer has given up
      // ownership by then. NAME must be set before this, because it becomes the search key.
      b.AddAttribute(*static_cast<TAtribut*>(b.p.Attributes.Append(std::move(made))));
    }
    ProcessMessages();
  }
}

void tRevInterb::RunPrimaryKeys(Build& b) {
  std::unordered_set<std::string> done;
  for (const tRelation_Constraint& r : Catalogue.RelationConstraints) {
    // The first primary key whose table has an entity wins, and later ones for the same table are
    // ignored.
    if (!SameText(r.ConstraintType, "PRIMARY KEY") || done.count(r.RelationName)) continue;
    TEntita* e = b.Entity(r.RelationName);
    if (!e) continue;
    done.insert(r.RelationName);
    e->PKCONSTRAINT = IsServerConstraintName(r.ConstraintName) ? "" : r.ConstraintName;
    for (const tIndex_Segment* s : b.Segments(r.IndexName))
      if (TAtribut* a = b.Attribute(e, s->FieldName)) {
        a->PK = true;
        // A key column is made not null even when the field's own null flag did not say so.
        a->NOTNULL = true;
      }
  }
}

void tRevInterb::RunIndexes(Build& b) {
  for (const tIndice& i : Catalogue.Indices) {
    TEntita* e = b.Entity(i.RelationName);
    // An index behind a constraint is left out, because the constraint steps deal with it and it
    // would otherwise appear a second time as a plain index.
    if (!e || b.constraint_indexes.count(i.IndexName)) continue;
    std::unique_ptr<TBase> made = b.p.Indexes.CreateItemWithId();
    auto* index = static_cast<TIndex*>(made.get());
    index->NAME = i.IndexName;
    index->IDENT = e->ID;
    index->UNIQUE = i.UniqueFlag == 1;
    index->DESCEND = i.IndexType == 1;
    if (!i.ExpressionSource.empty()) {
      index->STAND = false;
      index->EXPR = i.ExpressionSource;
    }
    // The index pointer is read again below for its ID, so the list must keep this very object and
    // not a copy.
    b.p.Indexes.Append(std::move(made));
    int32_t ord = 0;
    for (const tIndex_Segment* s : b.Segments(i.IndexName)) {
      TAtribut* a = b.Attribute(e, s->FieldName);
      if (!a) continue;
      std::unique_ptr<TBase> column = b.p.IndexItems.CreateItemWithId();
      auto* item = static_cast<TIndex_item*>(column.get());
      item->IDINDEX = index->ID;
      item->IDATR = a->ID;
      item->NAME = a->NAME.str();
      // The number advances only for columns that were found, so the order has no gaps: if the
      // second of three segments has no attribute, the other two get 0 and 1.
      item->ORD = ord++;
      b.p.IndexItems.Append(std::move(column));
    }
  }
}

// Walks the constraint list once. Checks become script text, a unique constraint on one column
// becomes a flag on the attribute, and one on several columns becomes an alternate key with
// ordered items. RunForeignKeys relies on these flags and keys to decide what a foreign key may
// refer to.
void tRevInterb::RunUniqueAndChecks(Build& b) {
  for (const tRelation_Constraint& r : Catalogue.RelationConstraints) {
    if (SameText(r.ConstraintType, "CHECK")) {
      AddCheckConstraint(b, r);
      continue;
    }
    if (!SameText(r.ConstraintType, "UNIQUE")) continue;
    if (Catalogue.Tables.empty()) {
      Log("Error");
      return;
    }
    TEntita* e = b.Entity(r.RelationName);
    auto index = b.indices.find(r.IndexName);
    // The index must belong to the constraint's own table, or its segments would name another
    // table's columns.
    if (!e || index == b.indices.end() || index->second->RelationName != r.RelationName) continue;
    const auto& segments = b.Segments(r.IndexName);
    if (segments.size() == 1) {
      if (TAtribut* a = b.Attribute(e, segments[0]->FieldName)) {
        a->UNIQUE = true;
        if (!IsServerConstraintName(r.ConstraintName)) a->CONSTRAINTUNIQUE = r.ConstraintName;
      }
      continue;
    }
    std::vector<TAtribut*> columns;
    for (const tIndex_Segment* s : segments)
      if (TAtribut* a = b.Attribute(e, s->FieldName)) columns.push_back(a);
    // If three segments resolve to a single column, the constraint is dropped and not turned into
    // a unique flag: uniqueness of one column is a stricter rule than uniqueness of the three
    // together.
    if (columns.size() < 2) continue;
    TAlterKey* key = b.p.AlterKeys.AddNew();
    key->IDENTITA = e->ID;
    if (!IsServerConstraintName(r.ConstraintName)) key->PHNAME = r.ConstraintName;
    key->NAME = r.ConstraintName;
    int32_t ord = 0;
    for (TAtribut* a : columns) {
      std::unique_ptr<TBase> made = b.p.AlterKeyItems.CreateItemWithId();
      auto* item = static_cast<TAlterKeyItem*>(made.get());
      item->IDALTERKEY = key->ID;
      item->IDATR = a->ID;
      item->NAME = a->COLNAME.str();
      item->ORD = ord++;
      b.p.AlterKeyItems.Append(std::move(made));
    }
  }
}

void tRevInterb::RunLayout(Build& b) {
  std::vector<std::pair<TEntita*, int32_t>> boxes;
  for (const tRelations& t : Catalogue.Tables)
    if (TEntita* e = b.Entity(t.Name); e && t.Entity == e->ID) {
      auto attrs = b.attributes.find(e->ID);
      boxes.emplace_back(e, attrs == b.attributes.end() ? 0 : int32_t(attrs->second.size()));
    }
  LayOutReversedEntities(b.p, boxes);
}

}  // namespace dravelin
