// A free text of a diagram.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TFreetext : public TFielded<TFreetext, TBase2> {
 public:
  TPoint POS;
  TextLines TEXT;
  // Two one-byte settings only the binary stream carries in the specified forms.
  uint8_t Setting1 = 1, Setting2 = 1;

  static const FieldTable<TFreetext>& Fields();
  const char* ClassName() const override { return "TFreetext"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "FREETEXT"; }
};
extern template class TFielded<TFreetext, TBase2>;

class TList_freetexts : public TTypedList<TFreetext> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_freetexts"; }
  std::string ListTag() const override { return "TEXTES"; }
};

}  // namespace dravelin
