// TEntita: an entity (a table of the model) and its list.
#pragma once

#include <vector>

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TAtribut;
class TRelace;

class TEntita : public TFielded<TEntita> {
 public:
  Name50 PHNAME;          // table name used in scripts
  bool DEPENDENT = false;  // child of an identifying relationship (kept by key migration)
  TPoint POS;
  bool LGENER = true;  // the table is generated into scripts
  TextLines TRIGGERUSER;
  TextLines STORAGE;
  uint32_t COLOR = 0xFFFFFF;
  TPoint COR;                // a further diagram point the model keeps for the diagram
  std::string PKCONSTRAINT;  // may hold "%tablename%" and "%entname%"
  TextLines DESCR;

  // Run-time links, rebuilt by the project's RebuildLinks and kept in step by key migration:
  // the entity's attributes and the foreign-key copies of its attributes anywhere, both in
  // attribute-list order, and the relationships it is the parent or the child of, in
  // relationship-list order.
  std::vector<TAtribut*> OwnAttributes;
  std::vector<TAtribut*> MigratedCopies;
  std::vector<TRelace*> ParentRelationships;
  std::vector<TRelace*> ChildRelationships;
  int LinkIndex = -1;  // position in the entity list at the last rebuild of the links

  static const FieldTable<TEntita>& Fields();
  const char* ClassName() const override { return "TEntita"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ENT"; }
  std::string GetPhysicalName() const override { return PHNAME; }
};
extern template class TFielded<TEntita>;

class TList_entity : public TTypedList<TEntita> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_entity"; }
  // Appends a new entity whose NAME and PHNAME are the default entity name with its ID.
  TEntita* AddNew() override;
};

}  // namespace dravelin
