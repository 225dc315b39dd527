#include "core/model/dict_item.h"

#include "core/persist/stream.h"

namespace dravelin {

void TDict_item::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TDict_item&>(source);
  IDTYPE = s.IDTYPE;
  LENGTH = s.LENGTH;
  DECIMAL = s.DECIMAL;
}

void TDict_item::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(110); }

TDict_item* TList_dict::AddDictItem(std::string_view name, int32_t idtype, int32_t length,
                                    int32_t decimal) {
  TDict_item* d = AddNew();
  d->NAME = name;
  d->IDTYPE = idtype;
  d->LENGTH = length;
  d->DECIMAL = decimal;
  return d;
}

}  // namespace dravelin
