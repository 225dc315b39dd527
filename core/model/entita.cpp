/*
 * Lists the persistent fields of an entity for the field table engine and gives new entities their
 * default names. The run-time link vectors and LinkIndex have no rows, so files, Assign and SameAs
 * leave them out.
 */
#include "core/model/entita.h"

#include "core/model/default_names.h"

namespace dravelin {

template class TFielded<TEntita>;

const FieldTable<TEntita>& TEntita::Fields() {
  using E = TEntita;
  // The two orders differ: DESCR is last in XML but fifth in the stream. Tag 1010 goes before 1009
  // in both.
  static const FieldTable<E> table(
      {
          {"PHNAME", XmlEnc::Text, 1000, StreamEnc::String, &E::PHNAME, true},
          {"DEPENDENT", XmlEnc::Bool, 1003, StreamEnc::U8, &E::DEPENDENT, true},
          {"POS", XmlEnc::Point, 1001, StreamEnc::Point, &E::POS},
          {"LGENER", XmlEnc::Bool, 1002, StreamEnc::U8, &E::LGENER, true},
          {"TRIGGERUSER", XmlEnc::Lines, 1005, StreamEnc::Lines, &E::TRIGGERUSER, true},
          {"STORAGE", XmlEnc::Lines, 1006, StreamEnc::Lines, &E::STORAGE, true},
          {"COLOR", XmlEnc::Int, 1007, StreamEnc::I32, &E::COLOR},
          {"COR", XmlEnc::Point, 1008, StreamEnc::Point, &E::COR},
          {"PKCONSTRAINT", XmlEnc::Text, 1010, StreamEnc::String, &E::PKCONSTRAINT},
          {"VARIABLES", XmlEnc::Lines, 1009, StreamEnc::Lines, &E::VARIABLES},
          {"DESCR", XmlEnc::Lines, 1004, StreamEnc::Lines, &E::DESCR, true},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1009});
  return table;
}

void TEntita::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(103); }

TEntita* TList_entity::AddNew() {
  // The qualified call runs the base version, which must come first because the name is built from
  // the ID: 7 gives "Entita_7" for both names.
  TEntita* e = TTypedList::AddNew();
  e->NAME = FormatMsg(default_names::kEntity, {std::to_string(e->ID)});
  e->PHNAME = e->NAME.str();
  return e;
}

}  // namespace dravelin
