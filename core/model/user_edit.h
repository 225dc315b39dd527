// A user-defined property definition.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TUserEdit : public TBase2 {
 public:
  const char* ClassName() const override { return "TUserEdit"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "USEREDIT"; }
};

class TList_UserEdit : public TTypedList<TUserEdit> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_UserEdit"; }
  // "<USEREDITS>", each item's element, "</USEREDITS>".
  void WriteXmlList(TextLines& lines) const override;
};

}  // namespace dravelin
