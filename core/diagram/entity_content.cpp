/*
 * Turns model entities into the content of their boxes. The constructor groups attributes and
 * indexes by owner, and Make then picks out one entity's group. The maker keeps pointers into the
 * project and to the options, so both must outlive it and the project's lists must not change
 * meanwhile.
 */
#include "core/diagram/entity_content.h"

#include "core/project/projekt.h"

namespace dravelin {

EntityContentMaker::EntityContentMaker(const TProjekt& project, const ShapeOptions& options)
    : project_(&project), options_(&options) {
  for (const TAtribut& a : project.Attributes) attributes_[a.IDENT].push_back(&a);
  for (const TAlterKeyItem& item : project.AlterKeyItems) alternate_.insert(item.IDATR);
  if (options.indexes)
    for (const TIndex& index : project.Indexes) indexes_[index.IDENT].push_back(&index);
}

EntityContent EntityContentMaker::Make(const TEntita& entity) const {
  EntityContent c;
  c.name = entity.NAME.str();
  c.table_name = entity.PHNAME.str();
  c.dependent = entity.DEPENDENT;
  if (auto it = attributes_.find(entity.ID); it != attributes_.end()) {
    c.attributes.reserve(it->second.size());
    for (const TAtribut* a : it->second) {
      AttributeRow row;
      row.name = a->RoleOrName();
      // The full form needs a role name that differs from the name: role "boss" on "id" gives
      // "boss.id".
      if (options_->full_role_name && !a->ROLENAME.str().empty() &&
          a->ROLENAME.str() != a->NAME.str())
        row.name = a->ROLENAME.str() + "." + a->NAME.str();
      row.column = a->COLNAME.str();
      if (options_->data_types) row.type = project_->AttributeTypeText(a->ID);
      row.not_null = a->NOTNULL;
      row.primary = a->PK;
      row.foreign = a->IsForeignKey();
      // Either the attribute's own unique flag or membership in an alternate key earns the marker.
      row.alternate = a->UNIQUE || alternate_.count(a->ID) > 0;
      row.inherited = a->INHERIT;
      c.attributes.push_back(std::move(row));
    }
  }
  if (auto it = indexes_.find(entity.ID); it != indexes_.end())
    for (const TIndex* index : it->second)
      c.indexes.push_back((index->UNIQUE ? "UI " : "IX ") + index->NAME.str() +
                          (index->ColumnText.empty() ? "" : " (" + index->ColumnText + ")"));
  return c;
}

}  // namespace dravelin
