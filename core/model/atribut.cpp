#include "core/model/atribut.h"

#include "core/persist/stream.h"

namespace dravelin {

void TAtribut::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TAtribut&>(source);
  IDENT = s.IDENT;
  IDFKATR = s.IDFKATR;
  IDFKREL = s.IDFKREL;
}

void TAtribut::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(104); }

int TList_atrib::IndexOfForeignKey(int32_t idfkatr, int32_t idfkrel) const {
  for (int i = 0; i < Count(); ++i) {
    const TAtribut* a = Get(i);
    if (a->IDFKATR == idfkatr && a->IDFKREL == idfkrel) return i;
  }
  return -1;
}

}  // namespace dravelin
