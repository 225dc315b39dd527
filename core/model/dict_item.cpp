/*
 * Ties the dictionary item to its field table, from which copying, comparing, both file forms and
 * automation are derived. Type defaults and type changes go to the free functions shared through
 * the namespace, while the list fills new items straight from the caller's values.
 */
#include "core/model/dict_item.h"

#include "core/format/stream.h"
#include "core/model/typ.h"

namespace dravelin {

template class TFielded<TDict_item>;

const FieldTable<TDict_item>& TDict_item::Fields() {
  using D = TDict_item;
  // Rows stand in XML order and the second list gives the stream order, so PHNAME comes first in
  // XML but tenth in the stream. A row whose tag is absent from the second list would not be
  // written to the stream.
  static const FieldTable<D> table(
      {
          {"PHNAME", XmlEnc::Text, 1007, StreamEnc::String, &D::PHNAME, true},
          {"IDTYPE", XmlEnc::Int, 1000, StreamEnc::I32, &D::IDTYPE, true},
          {"LENGTH", XmlEnc::Int, 1001, StreamEnc::I32, &D::LENGTH, true},
          {"DECIMAL", XmlEnc::Int, 1002, StreamEnc::I32, &D::DECIMAL, true},
          {"IDCHECK", XmlEnc::Int, 1008, StreamEnc::I32, &D::IDCHECK},
          {"IDDEFAULT", XmlEnc::Int, 1009, StreamEnc::I32, &D::IDDEFAULT},
          {"DEFAULT", XmlEnc::Lines, 1003, StreamEnc::String, &D::DEFAULT, true},
          {"CHECK", XmlEnc::Lines, 1004, StreamEnc::String, &D::CHECK, true},
          {"DEF", XmlEnc::Lines, 1005, StreamEnc::String, &D::DEF, true},
          {"DEF2", XmlEnc::Lines, 1010, StreamEnc::String, &D::DEF2, true},
          {"DEF3", XmlEnc::Lines, 1011, StreamEnc::String, &D::DEF3, true},
          {"DESCR", XmlEnc::Lines, 1006, StreamEnc::String, &D::DESCR, true},
          {"VARIABLES", XmlEnc::Lines, 1012, StreamEnc::Lines, &D::VARIABLES},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1010, 1011, 1006, 1007, 1008, 1009, 1012});
  return table;
}

void TDict_item::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(110); }

void TDict_item::ApplyTypeDefaults(const TTyp& type) {
  // The qualifier is needed: the plain name would find this member first and hide the free
  // function.
  dravelin::ApplyTypeDefaults(type, IDTYPE, LENGTH, DECIMAL);
}

void TDict_item::ChangeType(const TTyp& old_type, const TTyp& new_type) {
  dravelin::ChangeType(old_type, new_type, IDTYPE, LENGTH, DECIMAL);
}

TDict_item* TList_dict::AddDictItem(std::string_view name, int32_t idtype, int32_t length,
                                    int32_t decimal) {
  TDict_item* d = AddNew();
  // PHNAME is not set here, and the type values are stored without a check against the type.
  d->NAME = name;
  d->IDTYPE = idtype;
  d->LENGTH = length;
  d->DECIMAL = decimal;
  return d;
}

}  // namespace dravelin
