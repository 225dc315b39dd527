// Relationships rebuilt from the foreign keys of the catalogue.
#include <unordered_map>

#include "core/reverse/rev_interb.h"
#include "core/reverse/rev_interb_build.h"
#include "core/reverse/rev_text.h"

namespace dravelin {

namespace {

// The referential action code of a catalogue rule (RESTRICT and NO ACTION both restrict).
uint8_t ActionCode(const std::string& rule) {
  if (SameText(rule, "CASCADE")) return 3;
  if (SameText(rule, "SET NULL")) return 1;
  if (SameText(rule, "SET DEFAULT")) return 4;
  return 2;
}

// The alternate key of the entity whose constraint name is name, or nullptr.
const TAlterKey* AlterKeyNamed(const TProjekt& p, const TEntita& entity, const std::string& name) {
  for (const TAlterKey& key : p.AlterKeys)
    if (key.IDENTITA == entity.ID && key.PHNAME == name) return &key;
  return nullptr;
}

bool InAlterKey(const TProjekt& p, const TAlterKey& key, int32_t attribute) {
  for (const TAlterKeyItem& item : p.AlterKeyItems)
    if (item.IDALTERKEY == key.ID && item.IDATR == attribute) return true;
  return false;
}

}  // namespace

void tRevInterb::RunForeignKeys(Build& b) {
  std::vector<int32_t> removed;
  for (const tRef_Constraint& ref : Catalogue.RefConstraints) {
    auto c1 = b.constraints.find(ref.ConstraintName);
    auto c2 = b.constraints.find(ref.UniqueConstraintName);
    if (c1 == b.constraints.end() || c2 == b.constraints.end()) continue;
    const tRelation_Constraint& child_key = *c1->second;
    const tRelation_Constraint& parent_key = *c2->second;
    TEntita* child = b.Entity(child_key.RelationName);
    TEntita* parent = b.Entity(parent_key.RelationName);
    if (!child || !parent) continue;
    // a foreign key to a unique constraint of several columns references the alternate key
    // made from it
    const TAlterKey* alter_key = SameText(parent_key.ConstraintType, "UNIQUE")
                                     ? AlterKeyNamed(b.p, *parent, parent_key.ConstraintName)
                                     : nullptr;
    const auto& child_segments = b.Segments(child_key.IndexName);
    const auto& parent_segments = b.Segments(parent_key.IndexName);
    TRelace* rel = b.p.Relations.AddRelation(parent->ID, child->ID);
    bool remove = false;
    for (const tIndex_Segment* cs : child_segments)
      for (const tIndex_Segment* ps : parent_segments) {
        if (cs->Position != ps->Position) continue;
        TAtribut* a2 = b.Attribute(parent, ps->FieldName);
        TAtribut* a3 = b.Attribute(child, cs->FieldName);
        if (!a2 || !a3) {
          remove = true;
          continue;
        }
        const bool single = child_segments.size() == 1;
        if (!a3->IsForeignKey() && (a2->PK || (a2->UNIQUE && single) ||
                                    (alter_key && InAlterKey(b.p, *alter_key, a2->ID)))) {
          a3->SetForeignKey(a2->ID, rel->ID, parent->ID);
          if (a2->PK) {
            if (a3->NAME.str() != a2->NAME.str()) {
              a3->ROLENAME = a3->NAME.str();
              a3->NAME = a2->NAME.str();
            }
          } else if (alter_key) {
            rel->ParentKeyKind = kAlternateKey;
            rel->ParentKeyId = alter_key->ID;
          } else {
            rel->ParentKeyKind = kUniqueAttribute;
            rel->ParentKeyId = a2->ID;
          }
        } else {
          if (!a2->PK) {
            const std::string text = "Alter table " + child->NAME.str() + " add " +
                                     ConstraintClause("constraint", ref.ConstraintName) +
                                     "foreign key (" + a3->NAME.str() + ") references " +
                                     parent->NAME.str() + "(" + a2->NAME.str() + ")";
            Log(text);
            AppendScript(child->TRIGGERUSER, text + "\n" + kTerminator);
          }
          remove = true;
        }
        rel->NAME = ref.ConstraintName;
        rel->PhysicalName = IsServerConstraintName(ref.ConstraintName) ? "" : ref.ConstraintName;
        rel->INTEGPARUPDATE = ActionCode(ref.UpdateRule);
        rel->INTEGPARDELETE = ActionCode(ref.DeleteRule);
        if (a3->PK) {
          rel->TYPEREL = kIdentifying;
          child->DEPENDENT = true;
        } else {
          rel->TYPEREL = kNonIdentifying;
        }
      }
    if (remove) removed.push_back(rel->ID);
  }
  for (int32_t id : removed) {
    // columns the key did link go back to being plain columns of their own name
    for (TAtribut& a : b.p.Attributes)
      if (a.IDFKREL == id) {
        if (!a.ROLENAME.empty()) {
          a.NAME = a.ROLENAME.str();
          a.ROLENAME = "";
        }
        const bool pk = a.PK;
        a.ClearForeignKey();
        a.PK = pk;
      }
    const TRelace* rel = b.p.Relations.FindById(id);
    Log("Relationship " + (rel ? rel->NAME.str() : std::string()) +
        " removed: its foreign key cannot be expressed by key migration");
    b.p.Relations.DeleteById(id);
  }
}

}  // namespace dravelin
