// TEntita: an entity (a table of the model) and its list.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TEntita : public TBase {
 public:
  std::string PHNAME;      // physical (table) name
  TextLines TRIGGERUSER;  // the entity's own trigger text

  const char* ClassName() const override { return "TEntita"; }
  void Assign(const TBase& source) override;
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
