// TRazitko: the project's title stamp; TRazitko_item: a placement of the stamp in a diagram.
#pragma once

#include "core/model/typed_list.h"
#include "core/platform/datetime.h"

namespace dravelin {

class TRazitko : public TBase2 {
 public:
  std::string PROJECT, MODEL, AUTHOR, COMPANY, VERSION;
  TDateTime CREATED = 0;
  TDateTime MODIFIED = 0;
  TextLines DESCR;
  TextLines STORAGE;

  const char* ClassName() const override { return "TRazitko"; }
  void Assign(const TBase& source) override;
  std::string XmlTag() const override { return "STAMP"; }
};

class TRazitko_item : public TBase2 {
 public:
  const char* ClassName() const override { return "TRazitko_item"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "STAMP"; }
};

class TList_razitka : public TTypedList<TRazitko_item> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_razitka"; }
  std::string ListTag() const override { return "STAMPS"; }
};

}  // namespace dravelin
