// A user-defined property definition.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

// Kinds of object a user-defined property belongs to.
enum UserEditLevel : uint8_t {
  kPropertyOfProject = 0,
  kPropertyOfEntity = 2,
  kPropertyOfAttribute = 3,
  kPropertyOfIndex = 4,
  kPropertyOfRelationship = 5,
  kPropertyOfDictItem = 6
};

class TUserEdit : public TFielded<TUserEdit, TBase2> {
 public:
  std::string CAPTION;  // label in the property panel
  uint8_t TYPE = 0;     // 0 text, 1 logical
  uint8_t LEVEL = 0;
  std::string DEFAULT;
  int32_t LENGTH = 0;  // width of the control when above 0

  static const FieldTable<TUserEdit>& Fields();
  const char* ClassName() const override { return "TUserEdit"; }

  // A logical property's default: false when DEFAULT is "0" or blank (trimmed), else true.
  bool DefaultAsBool() const;
  // Adds the property's default to the variables unless they hold the name already: a text
  // variable (TYPE 0) or a logical one (TYPE 1); other types add nothing.
  void AddDefaultTo(TListVars& vars) const;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "USEREDIT"; }
};
extern template class TFielded<TUserEdit, TBase2>;

class TList_UserEdit : public TTypedList<TUserEdit> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_UserEdit"; }
  // "<USEREDITS>", each item's element, "</USEREDITS>".
  void WriteXmlList(TextLines& lines) const override;
};

}  // namespace dravelin
