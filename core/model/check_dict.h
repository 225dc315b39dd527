// The default-value and check-constraint dictionaries. The specified XML form has neither; ours
// carries them in list elements older readers skip.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

// What the default-value and check dictionaries hold: a named, reusable value or condition.
template <class Derived>
class TValueDict : public TFielded<Derived, TBase2> {
 public:
  // The name used in scripts, kept apart from NAME.
  std::string PhysicalName;
  std::string Value;
  std::string Note;

  // Each dictionary class gets its own table, because the static inside a template exists once per
  // Derived. A field added here therefore reaches both dictionaries, in XML and in the stream.
  static const FieldTable<Derived>& Fields() {
    using D = Derived;
    static const FieldTable<D> table(
        {
            {"PhysicalName", XmlEnc::Text, 1000, StreamEnc::String, &D::PhysicalName},
            {"Value", XmlEnc::Text, 1001, StreamEnc::String, &D::Value},
            {"Note", XmlEnc::Text, 1002, StreamEnc::String, &D::Note},
        },
        {1000, 1001, 1002});
    return table;
  }
  // There is no fallback to NAME: an entry without a physical name returns an empty string, and
  // SameName then treats two such entries as equal.
  std::string GetPhysicalName() const override { return PhysicalName; }
};

class TDefaultDict : public TValueDict<TDefaultDict> {
 public:
  const char* ClassName() const override { return "TDefaultDict"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "DEFAULTDICT"; }
};
// Keeps including files from instantiating the template themselves; the matching definition in
// check_dict.cpp must stay, or linking fails.
extern template class TFielded<TDefaultDict, TBase2>;

class TCheckDict : public TValueDict<TCheckDict> {
 public:
  const char* ClassName() const override { return "TCheckDict"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "CHECKDICT"; }
};
extern template class TFielded<TCheckDict, TBase2>;

class TList_DefaultDict : public TTypedList<TDefaultDict> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_DefaultDict"; }
  // Names the element around the whole list, while XmlTag names that of a single entry.
  std::string ListTag() const override { return "DEFAULTDICTS"; }
};
class TList_CheckDict : public TTypedList<TCheckDict> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_CheckDict"; }
  std::string ListTag() const override { return "CHECKDICTS"; }
};

}  // namespace dravelin
