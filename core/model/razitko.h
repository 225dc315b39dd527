// TRazitko: the project's title stamp; TRazitko_item: a placement of the stamp in a diagram.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"
#include "core/platform/datetime.h"

namespace dravelin {

class TRazitko : public TFielded<TRazitko, TBase2> {
 public:
  std::string PROJECT, MODEL, AUTHOR, COMPANY, VERSION;
  // a stamp is made with both times set to the current time
  TDateTime CREATED = Now();
  TDateTime MODIFIED = CREATED;
  TextLines DESCR;
  TextLines STORAGE;  // the default storage clause of new entities

  static const FieldTable<TRazitko>& Fields();
  const char* ClassName() const override { return "TRazitko"; }
  // The project stamp's record in the stream opens with tag 3.
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "STAMP"; }
};
extern template class TFielded<TRazitko, TBase2>;

class TRazitko_item : public TFielded<TRazitko_item, TBase2> {
 public:
  TPoint POS;

  static const FieldTable<TRazitko_item>& Fields();
  const char* ClassName() const override { return "TRazitko_item"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "STAMP"; }
};
extern template class TFielded<TRazitko_item, TBase2>;

class TList_razitka : public TTypedList<TRazitko_item> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_razitka"; }
  std::string ListTag() const override { return "STAMPS"; }
};

}  // namespace dravelin
