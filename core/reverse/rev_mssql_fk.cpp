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

  // the rows of each ordered pair of selected tables (parent, child), in list order
  std::unordered_map<std::string, std::vector<size_t>> tables;
  for (size_t i = 0; i < selected.size(); ++i)
    tables[TableKey(selected[i]->Qualifier, selected[i]->Owner, selected[i]->Name)].push_back(i);
  std::map<std::pair<size_t, size_t>, std::vector<const tSpFKey*>> pairs;
  for (const tSpFKey& row : Lists.ForeignKeys) {
    auto parents = tables.find(TableKey(row.PkTableQualifier, row.PkTableOwner, row.PkTableName));
    auto children = tables.find(TableKey(row.FkTableQualifier, row.FkTableOwner, row.FkTableName));
    if (parents == tables.end() || children == tables.end()) continue;
    for (size_t p : parents->second)
      for (size_t c : children->second) pairs[{p, c}].push_back(&row);
  }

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
      } else if ((alter_key = AlterKeyNamed(b.p, *parent, key_name))) {
        kind = kAlternateKey;
      } else {
        for (const auto& [name, a] : b.attributes[pt.ObjectId])
          if (a->UNIQUE && a->CONSTRAINTUNIQUE == key_name) unique = a;
        if (unique) kind = kUniqueAttribute;
      }
      if (kind >= 0) rel->ParentKeyKind = ParentKey(kind);
      if (alter_key) rel->ParentKeyId = alter_key->ID;
      if (unique) rel->ParentKeyId = unique->ID;
      bool failed = kind < 0;
      for (const tSpFKey* row : group) {
        rel->NAME = row->FkName;
        rel->PhysicalName = row->FkName;
        rel->INTEGPARUPDATE = RuleCode(row->UpdateRule);
        rel->INTEGPARDELETE = RuleCode(row->DeleteRule);
        if (failed) continue;
        TAtribut* a2 = b.Attribute(pt.ObjectId, row->PkColumnName);
        TAtribut* a3 = b.Attribute(ct.ObjectId, row->FkColumnName);
        failed = !a2 || !a3 || a3->IsForeignKey() || (kind == kPrimaryKey && !a2->PK) ||
                 (kind == kUniqueAttribute && a2 != unique) ||
                 !MigrateKeyColumn(b.p, *rel, *parent, *a2, *a3, kind == kUniqueAttribute,
                                   alter_key);
        if (!failed) SetRelationshipKind(*rel, *child, *a3);
      }
      if (!failed) continue;
      ClearMigratedColumns(b.p, rel->ID);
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
