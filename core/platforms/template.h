// TTemplate: a named script template (of a platform, of a model or of a single object).
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TTemplate : public TBase2 {
 public:
  const char* ClassName() const override { return "TTemplate"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "TEMPLATE"; }
};

class TTemplateList : public TTypedList<TTemplate> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TTemplateList"; }
  std::string ListTag() const override { return "TEMPLATES"; }
};

}  // namespace dravelin
