// A free text of a diagram.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TFreetext : public TBase2 {
 public:
  const char* ClassName() const override { return "TFreetext"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "FREETEXT"; }
};

class TList_freetexts : public TTypedList<TFreetext> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_freetexts"; }
  std::string ListTag() const override { return "TEXTES"; }
};

}  // namespace dravelin
