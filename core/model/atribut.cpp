/*
 * Maps an attribute to its XML elements, stream tags and automation members, and keeps the
 * foreign-key links and value snapshots that key migration works with. One field table describes
 * the persistent fields and also feeds the automation members; run-time state outside it has to be
 * carried by hand in Assign. SetForeignKey and ClearForeignKey write the main link, AddFkSource
 * puts further sources beside it, and IndexOfForeignKey searches the main link only.
 */
#include "core/model/atribut.h"

#include <algorithm>

#include "core/model/typ.h"

namespace dravelin {

template class TFielded<TAtribut>;

const FieldTable<TAtribut>& TAtribut::Fields() {
  using A = TAtribut;
  // The rows and the tag list below hold the same 31 tags, 1000 to 1030, in different orders:
  // IDFKENT (1006) stands before IDFKREL (1005) in the rows but after it in the list. A new field
  // needs an unused tag in both places. VARIABLES is a base field but has its row here, because
  // TBase itself writes only ID, NAME and GUID.
  static const FieldTable<A> table(
      {
          {"IDENT", XmlEnc::Int, 1000, StreamEnc::I32, &A::IDENT, true},
          {"PK", XmlEnc::Bool, 1001, StreamEnc::U8, &A::PK, true},
          {"IDTYPE", XmlEnc::Int, 1002, StreamEnc::I32, &A::IDTYPE, true},
          {"IDDICT", XmlEnc::Int, 1003, StreamEnc::I32, &A::IDDICT, true},
          {"IDFKATR", XmlEnc::Int, 1004, StreamEnc::I32, &A::IDFKATR, true},
          {"IDFKENT", XmlEnc::Int, 1006, StreamEnc::I32, &A::IDFKENT, true},
          {"IDFKREL", XmlEnc::Int, 1005, StreamEnc::I32, &A::IDFKREL, true},
          {"LENGTH", XmlEnc::Int, 1010, StreamEnc::I32, &A::LENGTH, true},
          {"DECIMAL", XmlEnc::Int, 1011, StreamEnc::I32, &A::DECIMAL, true},
          {"NOTNULL", XmlEnc::Bool, 1012, StreamEnc::U8, &A::NOTNULL, true},
          {"UNIQUE", XmlEnc::Bool, 1013, StreamEnc::U8, &A::UNIQUE, true},
          {"CONSTRAINTUNIQUE", XmlEnc::Text, 1029, StreamEnc::String, &A::CONSTRAINTUNIQUE, true},
          {"ROLENAME", XmlEnc::Text, 1014, StreamEnc::String, &A::ROLENAME, true},
          {"COLNAME", XmlEnc::Text, 1015, StreamEnc::String, &A::COLNAME, true},
          {"DEFAULT", XmlEnc::Text, 1016, StreamEnc::String, &A::DEFAULT, true},
          {"CONSTRAINTDEFAULT", XmlEnc::Text, 1030, StreamEnc::String, &A::CONSTRAINTDEFAULT},
          {"CHECK", XmlEnc::Text, 1017, StreamEnc::String, &A::CHECK, true},
          {"CONSTRAINTCHECK", XmlEnc::Text, 1025, StreamEnc::String, &A::CONSTRAINTCHECK, true},
          {"IDDEFAULT", XmlEnc::Int, 1027, StreamEnc::I32, &A::IDDEFAULT},
          {"IDCHECK", XmlEnc::Int, 1026, StreamEnc::I32, &A::IDCHECK},
          {"DEF", XmlEnc::Text, 1018, StreamEnc::String, &A::DEF, true},
          {"DEF2", XmlEnc::Text, 1023, StreamEnc::String, &A::DEF2, true},
          {"DEF3", XmlEnc::Text, 1024, StreamEnc::String, &A::DEF3, true},
          {"USERDEF", XmlEnc::Text, 1020, StreamEnc::String, &A::USERDEF},
          {"DESCR", XmlEnc::Text, 1021, StreamEnc::String, &A::DESCR, true},
          {"INHERIT", XmlEnc::Bool, 1009, StreamEnc::U8, &A::INHERIT},
          {"VARIABLES", XmlEnc::Lines, 1028, StreamEnc::Lines, &A::VARIABLES},
          // the fields below follow the specified elements as elements older readers skip
          {"InheritedFrom", XmlEnc::Int, 1007, StreamEnc::I32, &A::InheritedFrom},
          {"LegacyId", XmlEnc::Int, 1008, StreamEnc::I32, &A::LegacyId},
          {"LegacyFlag1", XmlEnc::Int, 1019, StreamEnc::U8, &A::LegacyFlag1},
          {"LegacyFlag2", XmlEnc::Int, 1022, StreamEnc::U8, &A::LegacyFlag2},
      },
      {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1029,
       1014, 1015, 1016, 1030, 1017, 1018, 1023, 1024, 1019, 1020, 1021, 1022, 1025, 1026, 1027,
       1028});
  return table;
}

void TAtribut::Assign(const TBase& source) {
  TFielded::Assign(source);
  // The cast is unchecked, so the source must be a TAtribut. ListOrder is not copied, since it
  // describes the place of this object in its own list.
  const auto& s = static_cast<const TAtribut&>(source);
  ExtraFkSources = s.ExtraFkSources;
  PrevValues = s.PrevValues;
}

void TAtribut::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(104); }

const DispatchTable& TAtribut::GetDispatchTable() const {
  static const DispatchTable table = [] {
    DispatchTable t = Fields().MakeDispatch(BaseDispatchTable());
    // Read-only, as no setter is given: true when a relationship carried the attribute here.
    t.Add("ISFKREL", 99, [](Dispatchable& s, auto) {
      return Variant(static_cast<TAtribut&>(s).IDFKREL != 0);
    });
    return t;
  }();
  return table;
}

std::string TAtribut::RoleOrName() const {
  // Trimming serves the test only. A ROLENAME of two spaces yields NAME, while " x " is returned
  // with its spaces.
  return Trim(ROLENAME.str()).empty() ? NAME.str() : ROLENAME.str();
}

// Sources in ExtraFkSources and flags such as NOTNULL stay as they are.
void TAtribut::ClearForeignKey() {
  PK = false;
  IDFKATR = IDFKREL = IDFKENT = 0;
}

void TAtribut::SetForeignKey(int32_t source, int32_t relationship, int32_t parent) {
  IDFKATR = source;
  IDFKREL = relationship;
  IDFKENT = parent;
}

void TAtribut::AddFkSource(int32_t source, int32_t relationship) {
  ExtraFkSources.Add({source, relationship});
}

void TAtribut::TakeSnapshot() {
  // The values are matched to AttributeSnapshot by position, so this order must follow the member
  // order there. Swapping two strings would still compile and store them under the wrong names.
  PrevValues = {COLNAME,         DEFAULT, CHECK, CONSTRAINTCHECK, DEF, DEF2, DEF3,
                CONSTRAINTDEFAULT, CONSTRAINTUNIQUE, IDCHECK, IDDEFAULT};
}

void TAtribut::ApplyTypeDefaults(const TTyp& type) {
  // The namespace is spelled out because this method hides the free function of the same name.
  if (IDDICT == 0) dravelin::ApplyTypeDefaults(type, IDTYPE, LENGTH, DECIMAL);
}

// Unlike ApplyTypeDefaults this does not look at IDDICT, so the type changes even while a domain
// is set.
void TAtribut::ChangeType(const TTyp& old_type, const TTyp& new_type) {
  dravelin::ChangeType(old_type, new_type, IDTYPE, LENGTH, DECIMAL);
}

// Walks the list from the start, so the lowest position wins when several match. Searching for 0,
// 0 finds the first attribute that has neither link.
int TList_atrib::IndexOfForeignKey(int32_t idfkatr, int32_t idfkrel) const {
  for (int i = 0; i < Count(); ++i) {
    const TAtribut* a = Get(i);
    if (a->IDFKATR == idfkatr && a->IDFKREL == idfkrel) return i;
  }
  return -1;
}

}  // namespace dravelin
