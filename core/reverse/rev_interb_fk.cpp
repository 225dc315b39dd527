// Relationships rebuilt from the foreign keys of the catalogue.
#include "core/reverse/rev_interb.h"
#include "core/reverse/rev_interb_build.h"
#include "core/reverse/rev_keys.h"
#include "core/reverse/rev_text.h"

namespace dravelin {

// Turns foreign keys into relationships from parent to child entity. Both constraints and both
// tables must be found, otherwise the key is passed over. Columns are paired through their index
// segments, and MigrateKeyColumn decides whether a pair can be expressed. A relationship with a
// failed pair is only noted in the loop; DropRelationships undoes it at the end. Primary keys,
// unique flags and alternate keys must be set beforehand, since migration tests them.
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
        // Columns pair by position, not by name: two keys with positions 0 and 1 give four
        // combinations, of which two pass.
        if (cs->Position != ps->Position) continue;
        TAtribut* a2 = b.Attribute(parent, ps->FieldName);
        TAtribut* a3 = b.Attribute(child, cs->FieldName);
        if (!a2 || !a3) {
          remove = true;
          continue;
        }
        if (!MigrateKeyColumn(b.p, *rel, *parent, *a2, *a3, child_segments.size() == 1,
                              alter_key)) {
          if (!a2->PK) {
            const std::string text = "Alter table " + child->NAME.str() + " add " +
                                     ConstraintClause("constraint", ref.ConstraintName) +
                                     "foreign key (" + a3->NAME.str() + ") references " +
                                     parent->NAME.str() + "(" + a2->NAME.str() + ")";
            Log(text);
            // The statement goes into the child table's own script text, the same place
            // AddCheckConstraint uses.
            AppendScript(child->TRIGGERUSER, text + "\n" + kTerminator);
          }
          remove = true;
        }
        // This is also set after a failed migration, so that DropRelationships can name the
        // relationship in its log line.
        rel->NAME = ref.ConstraintName;
        rel->PhysicalName = IsServerConstraintName(ref.ConstraintName) ? "" : ref.ConstraintName;
        rel->INTEGPARUPDATE = ReferentialActionCode(ref.UpdateRule);
        rel->INTEGPARDELETE = ReferentialActionCode(ref.DeleteRule);
        SetRelationshipKind(*rel, *child, *a3);
      }
    // One failed pair drops the whole relationship, even if its other columns migrated.
    if (remove) removed.push_back(rel->ID);
  }
  DropRelationships(b.p, removed, *this);
}

}  // namespace dravelin
