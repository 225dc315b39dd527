// Relationships from foreign keys, shared by the catalogue readers.
#include "core/reverse/rev_keys.h"

#include "core/platform/text.h"

namespace dravelin {

namespace {

// Expresses foreign keys as relationships whose parent key columns are linked to child columns,
// and takes them back when that fails. MigrateKeyColumn links one pair of columns;
// DropRelationships finds the linked columns by IDFKREL, resets them through UndoMigration and
// deletes the relationship. The remaining functions translate referential rules into codes and
// switch on the project's declarative options.
bool InAlterKey(const TProjekt& p, const TAlterKey& key, int32_t attribute) {
  for (const TAlterKeyItem& item : p.AlterKeyItems)
    if (item.IDALTERKEY == key.ID && item.IDATR == attribute) return true;
  return false;
}

}  // namespace

uint8_t ReferentialActionCode(std::string_view rule) {
  if (SameText(rule, "CASCADE")) return 3;
  if (SameText(rule, "SET NULL")) return 1;
  if (SameText(rule, "SET DEFAULT")) return 4;
  return 2;
}

// Differs from ReferentialActionCode for an empty rule and for NO ACTION: both give 0 here but 2
// there, where 2 is the result for whatever is not recognised.
uint8_t DeclaredActionCode(std::string_view rule) {
  return rule.empty() || SameText(rule, "NO ACTION") ? 0 : ReferentialActionCode(rule);
}

const TAlterKey* AlterKeyNamed(const TProjekt& p, const TEntita& entity, const std::string& name) {
  for (const TAlterKey& key : p.AlterKeys)
    if (key.IDENTITA == entity.ID && key.PHNAME == name) return &key;
  return nullptr;
}

bool MigrateKeyColumn(const TProjekt& p, TRelace& rel, const TEntita& parent,
                      TAtribut& parent_column, TAtribut& child_column, bool single,
                      const TAlterKey* alter_key) {
  TAtribut& a2 = parent_column;
  TAtribut& a3 = child_column;
  // A child column can belong to one relationship only, and the parent column must be part of a
  // key. A unique column outside the primary key passes when it is the only column of the foreign
  // key; as one of two it needs the alternate key to contain it. Nothing has been changed when
  // false is returned.
  if (&a2 == &a3 || a3.IsForeignKey() ||
      !(a2.PK || (a2.UNIQUE && single) || (alter_key && InAlterKey(p, *alter_key, a2.ID))))
    return false;
  a3.SetForeignKey(a2.ID, rel.ID, parent.ID);
  if (a2.PK) {
    // The child column takes the parent's name and keeps its own as the role name: CUST_ID
    // pointing at ID ends with NAME ID and ROLENAME CUST_ID.
    if (a3.NAME.str() != a2.NAME.str()) {
      a3.ROLENAME = a3.NAME.str();
      a3.NAME = a2.NAME.str();
    }
  } else if (alter_key) {
    rel.ParentKeyKind = kAlternateKey;
    rel.ParentKeyId = alter_key->ID;
  } else {
    rel.ParentKeyKind = kUniqueAttribute;
    rel.ParentKeyId = a2.ID;
  }
  return true;
}

void SetRelationshipKind(TRelace& rel, TEntita& child, const TAtribut& child_column) {
  if (child_column.PK) {
    rel.TYPEREL = kIdentifying;
    child.DEPENDENT = true;
  } else {
    rel.TYPEREL = kNonIdentifying;
  }
}

void UndoMigration(TAtribut& a) {
  // An empty role name means both names were equal at migration, so there is nothing to restore.
  if (!a.ROLENAME.empty()) {
    a.NAME = a.ROLENAME.str();
    a.ROLENAME = "";
  }
  // Held across ClearForeignKey so that the column's own place in the primary key survives the
  // reset.
  const bool pk = a.PK;
  a.ClearForeignKey();
  a.PK = pk;
}

void DropRelationships(TProjekt& p, const std::vector<int32_t>& ids, const tRevReader& log) {
  for (int32_t id : ids) {
    // Columns are reset before the relationship is deleted, so none is left with the ID of a
    // deleted one.
    for (TAtribut& a : p.Attributes)
      if (a.IDFKREL == id) UndoMigration(a);
    const TRelace* rel = p.Relations.FindById(id);
    log.Log("Relationship " + (rel ? rel->NAME.str() : std::string()) +
            " removed: its foreign key cannot be expressed by key migration");
    p.Relations.DeleteById(id);
  }
}

void DeclareReferentialActions(TProjekt& p) {
  for (bool TProjekt::*declarative :
       {&TProjekt::LDRIPARUPDRESTRICT, &TProjekt::LDRIPARUPDCASCADE, &TProjekt::LDRIPARUPDSETNULL,
        &TProjekt::LDRIPARUPDSETDEFAULT, &TProjekt::LDRIPARDELRESTRICT,
        &TProjekt::LDRIPARDELCASCADE, &TProjekt::LDRIPARDELSETNULL, &TProjekt::LDRIPARDELSETDEFAULT,
        &TProjekt::LDRICHILDINSRESTRICT, &TProjekt::LDRICHILDUPDRESTRICT})
    p.*declarative = true;
}

}  // namespace dravelin
