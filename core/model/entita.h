// TEntita: an entity (a table of the model) and its list.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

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

  static const FieldTable<TEntita>& Fields();
  const char* ClassName() const override { return "TEntita"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ENT"; }
  std::string GetPhysicalName() const override { return PHNAME; }
};

class TList_entity : public TTypedList<TEntita> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_entity"; }
  // Appends a new entity whose NAME and PHNAME are the default entity name with its ID.
  TEntita* AddNew() override;
};

}  // namespace dravelin
