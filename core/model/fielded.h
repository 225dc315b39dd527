// TFielded: the per-object operations of a model class whose persistent fields are listed in a
// field table (Derived::Fields()): copying, comparing, both file forms and automation.
// Every model class declares its TFielded base `extern template` after the class and instantiates
// it in its own .cpp: the members are built once there, not in every file that makes an object.
#pragma once

#include "core/model/base.h"
#include "core/model/field_table.h"

namespace dravelin {

template <class Derived, class Base = TBase>
class TFielded : public Base {
 public:
  void Assign(const TBase& source) override {
    Base::Assign(source);
    Derived::Fields().Assign(Self(), static_cast<const Derived&>(source));
  }
  bool SameAs(const TBase& other) const override {
    return Base::SameAs(other) &&
           Derived::Fields().Same(Self(), static_cast<const Derived&>(other));
  }
  void WriteXmlFields(TextLines& lines) const override {
    Base::WriteXmlFields(lines);
    Derived::Fields().WriteXml(Self(), lines);
  }
  void ReadXml(const TXmlElement& element) override {
    Base::ReadXml(element);
    size_t hint = 0;
    for (int i = 0; i < element.ChildCount(); ++i) {
      const TXmlElement& child = element.Child(i);
      if (child.kind() == XmlNodeKind::Element)
        Derived::Fields().ReadXmlChild(Self(), child, hint);
    }
  }
  void ReadTaggedField(TStreamReader& stream, uint16_t tag) override {
    if (!Derived::Fields().ReadStream(Self(), stream, tag)) Base::ReadTaggedField(stream, tag);
  }
  void DescribeFields(const TBase::FieldSink& sink) const override {
    Base::DescribeFields(sink);
    Derived::Fields().Describe(Self(), sink);
  }
  const DispatchTable& GetDispatchTable() const override {
    static const DispatchTable table = Derived::Fields().MakeDispatch(TBase::BaseDispatchTable());
    return table;
  }

 protected:
  void WriteOwnTagged(TStreamWriter& stream) const override {
    Base::WriteOwnTagged(stream);
    Derived::Fields().WriteStream(Self(), stream);
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace dravelin
