// The default-value and check-constraint dictionaries.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

// What the default-value and check dictionaries hold: a named, reusable value or condition.
template <class Derived>
class TValueDict : public TFielded<Derived, TBase2> {
 public:
  std::string PhysicalName;
  std::string Value;
  std::string Note;

  static const FieldTable<Derived>& Fields() {
    using D = Derived;
    static const FieldTable<D> table(
        {
            {"PhysicalName", XmlEnc::None, 1000, StreamEnc::String, &D::PhysicalName},
            {"Value", XmlEnc::None, 1001, StreamEnc::String, &D::Value},
            {"Note", XmlEnc::None, 1002, StreamEnc::String, &D::Note},
        },
        {1000, 1001, 1002});
    return table;
  }
  std::string GetPhysicalName() const override { return PhysicalName; }
};

class TDefaultDict : public TValueDict<TDefaultDict> {
 public:
  const char* ClassName() const override { return "TDefaultDict"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TCheckDict : public TValueDict<TCheckDict> {
 public:
  const char* ClassName() const override { return "TCheckDict"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TList_DefaultDict : public TTypedList<TDefaultDict> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_DefaultDict"; }
};
class TList_CheckDict : public TTypedList<TCheckDict> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_CheckDict"; }
};

}  // namespace dravelin
