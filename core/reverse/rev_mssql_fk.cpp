// Relationships rebuilt from the foreign keys of the selected tables.
#include <map>

#include "core/reverse/rev_keys.h"
#include "core/reverse/rev_mssql.h"
#include "core/reverse/rev_mssql_build.h"

namespace dravelin {

namespace {

// A table's qualifier, owner and name as foreign-key rows are matched to it.
std::string TableKey(const std::string& qualifier, const std::string& owner,
                     const std::string& name) {
  return MatchKey(qualifier) + '\x1f' + MatchKey(owner) + '\x1f' + MatchKey(name);
}

// The action code of an sp_fkeys rule (0 cascade, 2 set null, 4 set default; no action
// restricts).
uint8_t RuleCode(int32_t rule) {
  return rule == 0 ? 3 : rule == 2 ? 1 : rule == 4 ? 4 : 2;
}

}  // namespace

void TRevBdeMSSQL::RunForeignKeys(Build& b) {
  std::vector<const tSpTable*> selected;
  for (const tSpTable& t : Lists.Objects)
    if (b.Entity(t.ObjectId) && t.Entity == b.Entity(t.ObjectId)->ID) selected.push_back(&t);
  for (const tSpTable* t : selected) Catalogue->GetForeignKeys(Lists.ForeignKeys, *t);

  // the rows of each ordered pair of selected tables (parent, child), in list order; a table is
  // matched by its qualifier, owner and name, which are one table's alone
  std::unordered_map<std::string, size_t> tables;
  for (size_t i = 0; i < selected.size(); ++i)
    tables.try_emplace(TableKey(selected[i]->Qualifier, selected[i]->Owner, selected[i]->Name), i);
  std::map<std::pair<size_t, size_t>, std::vector<const tSpFKey*>> pairs;
  for (const tSpFKey& row : Lists.ForeignKeys) {
    auto parent = tables.find(TableKey(row.PkTableQualifier, row.PkTableOwner, row.PkTableName));
    auto child = tables.find(TableKey(row.FkTableQualifier, row.FkTableOwner, row.FkTableName));
    if (parent != tables.end() && child != tables.end())
      pairs[{parent->second, child->second}].push_back(&row);
  }
  // the keys a foreign key may name: alternate keys by entity and PHNAME, unique columns by
  // entity and constraint name (the first of each)
  std::map<std::pair<int32_t, std::string>, const TAlterKey*> alter_keys;
  for (const TAlterKey& key : b.p.AlterKeys)
    alter_keys.try_emplace({key.IDENTITA, key.PHNAME}, &key);
  std::map<std::pair<int32_t, std::string>, const TAtribut*> uniques;
  for (const tSpColumn& c : Lists.Columns)
    if (TEntita* e = b.Entity(c.TableId))
      if (const TAtribut* a = b.Attribute(c.TableId, c.Name); a && a->UNIQUE)
        uniques.try_emplace({e->ID, a->CONSTRAINTUNIQUE}, a);

  for (const auto& [pair, rows] : pairs) {
    const tSpTable& pt = *selected[pair.first];
    const tSpTable& ct = *selected[pair.second];
    TEntita* parent = b.Entity(pt.ObjectId);
    TEntita* child = b.Entity(ct.ObjectId);
    // the rows grouped by key name, groups in order of first appearance
    std::vector<std::vector<const tSpFKey*>> groups;
    std::unordered_map<std::string, size_t> group_of;
    for (const tSpFKey* row : rows) {
      Log("Foreign key " + row->FkName + ": " + MssqlModelName(ct) + "." + row->FkColumnName +
          " references " + MssqlModelName(pt) + "." + row->PkColumnName);
      auto [it, made] = group_of.try_emplace(MatchKey(row->FkName), groups.size());
      if (made) groups.emplace_back();
      groups[it->second].push_back(row);
    }
    for (const auto& group : groups) {
      TRelace* rel = b.p.Relations.AddRelation(parent->ID, child->ID);
      const std::string& key_name = group.front()->PkName;
      // the parent's key the foreign key references
      int kind = -1;
      const TAlterKey* alter_key = nullptr;
      const TAtribut* unique = nullptr;
      if (key_name == parent->PKCONSTRAINT) {
        kind = kPrimaryKey;
      } else if (auto ak = alter_keys.find({parent->ID, key_name}); ak != alter_keys.end()) {
        kind = kAlternateKey;
        alter_key = ak->second;
        rel->ParentKeyId = alter_key->ID;
      } else if (auto u = uniques.find({parent->ID, key_name}); u != uniques.end()) {
        kind = kUniqueAttribute;
        unique = u->second;
        rel->ParentKeyId = unique->ID;
      }
      if (kind >= 0) rel->ParentKeyKind = ParentKey(kind);
      bool failed = kind < 0;
      std::vector<TAtribut*> carried;
      for (const tSpFKey* row : group) {
        rel->NAME = row->FkName;
        rel->PhysicalName = row->FkName;
        rel->INTEGPARUPDATE = RuleCode(row->UpdateRule);
        rel->INTEGPARDELETE = RuleCode(row->DeleteRule);
        if (failed) continue;
        TAtribut* a2 = b.Attribute(pt.ObjectId, row->PkColumnName);
        TAtribut* a3 = b.Attribute(ct.ObjectId, row->FkColumnName);
        failed =
            !a2 || !a3 || a3->IsForeignKey() || (kind == kPrimaryKey && !a2->PK) ||
            (kind == kUniqueAttribute && a2 != unique) ||
            !MigrateKeyColumn(b.p, *rel, *parent, *a2, *a3, kind == kUniqueAttribute, alter_key);
        if (!failed) carried.push_back(a3);
      }
      if (!failed) {
        // identifying when the last copy is in the child's primary key
        SetRelationshipKind(*rel, *child, *carried.back());
        continue;
      }
      for (TAtribut* a : carried) UndoMigration(*a);
      rel->TYPEREL = kNoMigration;
      const std::string stars(50, '*');
      Log("");
      Log(stars);
      Log("Relationship " + rel->NAME.str() +
          " is kept without key migration: its foreign key cannot be expressed by it");
      Log(stars);
      Log("");
    }
  }
}

}  // namespace dravelin
