// A dictionary item (domain).
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TTyp;

class TDict_item : public TFielded<TDict_item> {
 public:
  std::string PHNAME;  // domain name used in scripts
  int32_t IDTYPE = 0;  // the data type
  int32_t LENGTH = 0;
  int32_t DECIMAL = 0;
  int32_t IDCHECK = 0;    // check dictionary item
  int32_t IDDEFAULT = 0;  // default dictionary item
  std::string DEFAULT, CHECK, DEF, DEF2, DEF3, DESCR;

  static const FieldTable<TDict_item>& Fields();
  const char* ClassName() const override { return "TDict_item"; }
  // An item without a name is not kept.
  bool IsValid() const override { return !Trim(NAME.str()).empty(); }
  std::string GetPhysicalName() const override { return PHNAME; }
  // Takes the type with its default length and decimals.
  void ApplyTypeDefaults(const TTyp& type);
  // Moves to the new type keeping a length and decimals the old type took (clamped).
  void ChangeType(const TTyp& old_type, const TTyp& new_type);
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "DICT"; }
};
extern template class TFielded<TDict_item>;

class TList_dict : public TTypedList<TDict_item> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_dict"; }
  std::string ListTag() const override { return "DICTLIST"; }
  // Appends a new item with the next ID, the name (cut to 50 characters), type, length and
  // decimals.
  TDict_item* AddDictItem(std::string_view name, int32_t idtype, int32_t length, int32_t decimal);
};

}  // namespace dravelin
