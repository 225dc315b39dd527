// Relationships rebuilt from the neutral catalogue's foreign keys.
#include <algorithm>

#include "core/reverse/rev_catalogue.h"
#include "core/reverse/rev_catalogue_build.h"
#include "core/reverse/rev_keys.h"

namespace dravelin {

namespace {

// The key of the parent a foreign key references: its primary key when it names no columns or
// names the primary key's; else the unique constraint of those columns (in any order), or none.
const DbKey* ReferencedKey(const DbTable& parent, const std::vector<std::string>& columns) {
  // The lists are taken by value, so sorting leaves the catalogue's order alone; (b, a) matches a
  // key on (a, b).
  auto same_set = [](std::vector<std::string> a, std::vector<std::string> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
  };
  // The address itself is returned, since the caller compares it with &PrimaryKey to tell the two
  // kinds of key apart. A parent with no primary key still gives that address, with an empty
  // column list.
  if (columns.empty() || same_set(parent.PrimaryKey.Columns, columns)) return &parent.PrimaryKey;
  for (const DbKey& key : parent.Uniques)
    if (same_set(key.Columns, columns)) return &key;
  return nullptr;
}

}  // namespace

void tRevCatalogue::RunForeignKeys(Build& b) {
  std::vector<int32_t> removed;
  for (size_t t = 0; t < Catalogue.Tables.size(); ++t) {
    TEntita* child = b.entities[t];
    if (!child) continue;
    for (const DbForeignKey& fk : Catalogue.Tables[t].ForeignKeys) {
      const std::string& schema = fk.ParentSchema;
      // An unknown parent gives -1 and one not selected a null entity; both end in the same log
      // line.
      const ptrdiff_t pt = b.Table(schema, fk.ParentTable);
      TEntita* parent = pt < 0 ? nullptr : b.entities[size_t(pt)];
      if (!parent) {
        Log("Foreign key " + fk.Name + " of " + child->NAME.str() + " left out: its parent " +
            QualifiedName(schema, fk.ParentTable) + " is not taken");
        continue;
      }
      const DbTable& parent_table = Catalogue.Tables[size_t(pt)];
      const std::vector<std::string>& parent_columns =
          fk.ParentColumns.empty() ? parent_table.PrimaryKey.Columns : fk.ParentColumns;
      const DbKey* key = ReferencedKey(parent_table, fk.ParentColumns);
      // RunKeys normally keeps a unique constraint on one column as a flag on that column, so an
      // alternate key is looked up just for constraints of several.
      const TAlterKey* alter_key = key && key != &parent_table.PrimaryKey && key->Columns.size() > 1
                                       ? AlterKeyNamed(b.p, *parent, key->Name)
                                       : nullptr;
      TRelace* rel = b.p.Relations.AddRelation(parent->ID, child->ID);
      rel->NAME = fk.Name.empty() ? "FK_" + parent->NAME.str() + "_" + child->NAME.str() : fk.Name;
      rel->PhysicalName = fk.Name;
      rel->INTEGPARUPDATE = DeclaredActionCode(fk.OnUpdate);
      rel->INTEGPARDELETE = DeclaredActionCode(fk.OnDelete);
      // This also stops a key that names no parent columns when the primary key has a different
      // number: one child column against none is not carried.
      bool carried = key && parent_columns.size() == fk.Columns.size();
      // Pairs are joined by position, and the first that fails ends the loop. The relationship
      // must exist beforehand because MigrateKeyColumn works on it, so a failed one is noted by ID
      // and dropped after the loops.
      for (size_t k = 0; carried && k < fk.Columns.size(); ++k) {
        TAtribut* a2 = b.Column(size_t(pt), parent_columns[k]);
        TAtribut* a3 = b.Column(t, fk.Columns[k]);
        carried = a2 && a3 &&
                  MigrateKeyColumn(b.p, *rel, *parent, *a2, *a3, fk.Columns.size() == 1, alter_key);
        if (carried) SetRelationshipKind(*rel, *child, *a3);
      }
      if (!carried) removed.push_back(rel->ID);
    }
  }
  DropRelationships(b.p, removed, *this);
}

}  // namespace dravelin
