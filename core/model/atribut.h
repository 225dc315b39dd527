// TAtribut: an attribute (a column) of an entity, and the list of all attributes of the model.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TAtribut : public TBase {
 public:
  int32_t IDENT = 0;    // the entity
  int32_t IDFKATR = 0;  // for a foreign-key copy: the parent attribute it copies
  int32_t IDFKREL = 0;  // for a foreign-key copy: the relationship that carried it

  const char* ClassName() const override { return "TAtribut"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ATR"; }
};

class TList_atrib : public TOwnedList<TAtribut, &TAtribut::IDENT> {
 public:
  using TOwnedList::TOwnedList;
  const char* ClassName() const override { return "TList_atrib"; }
  // Position of the first attribute with that IDFKATR and IDFKREL, or -1.
  int IndexOfForeignKey(int32_t idfkatr, int32_t idfkrel) const;
};

}  // namespace dravelin
