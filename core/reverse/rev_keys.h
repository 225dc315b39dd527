// Relationships rebuilt from foreign keys, as every catalogue reader makes them: the child's
// columns become foreign-key copies of the parent's key columns, and a foreign key that key
// migration cannot express is dropped again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/project/projekt.h"
#include "core/reverse/rev_reader.h"

namespace dravelin {

// The model's code of a referential action's SQL words (CASCADE 3, SET NULL 1, SET DEFAULT 4;
// RESTRICT, NO ACTION and anything else restrict: 2).
uint8_t ReferentialActionCode(std::string_view rule);
// The database declares its keys: the model's script declares every referential action too,
// rather than carrying them out by triggers.
void DeclareReferentialActions(TProjekt& p);
// The same for a catalogue that tells NO ACTION from RESTRICT: NO ACTION (or no rule) is 0, the
// code that writes no clause, so a script of the model declares the key as the database has it.
uint8_t DeclaredActionCode(std::string_view rule);

// The alternate key of the entity whose physical name is name, or nullptr.
const TAlterKey* AlterKeyNamed(const TProjekt& p, const TEntita& entity, const std::string& name);

// Makes child_column a foreign-key copy of parent_column under rel when key migration can carry
// it: the parent column is in the primary key, is a unique column referenced alone (single), or
// is in alter_key (when given); the child column must neither carry another key already nor be
// the parent column itself. A copy of a primary-key column takes the parent column's NAME (its
// own becomes the role name); otherwise rel's parent key is the alternate key or the unique
// column. Answers false, changing nothing, when the pair cannot be carried.
bool MigrateKeyColumn(const TProjekt& p, TRelace& rel, const TEntita& parent,
                      TAtribut& parent_column, TAtribut& child_column, bool single,
                      const TAlterKey* alter_key);

// Marks rel identifying (and child dependent) when the child column is in the child's primary
// key, non-identifying otherwise.
void SetRelationshipKind(TRelace& rel, TEntita& child, const TAtribut& child_column);

// Makes a foreign-key copy a plain column of its own name again (its primary-key flag kept).
void UndoMigration(TAtribut& column);

// Deletes the relationships of those IDs; the columns they linked become plain columns of their
// own names again. Logs one line per relationship.
void DropRelationships(TProjekt& p, const std::vector<int32_t>& ids, const tRevReader& log);

}  // namespace dravelin
