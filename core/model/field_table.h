// Field tables: each model class lists its persistent fields once — XML element, stream tag and
// encodings, whether automation exposes it — and one engine derives Assign, SameAs, both file
// forms and the automation members from that list, so the forms cannot drift apart.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/model/key_flag.h"
#include "core/model/link_id.h"
#include "core/model/short_text.h"
#include "core/platform/datetime.h"
#include "core/platform/dispatch.h"
#include "core/platform/font.h"
#include "core/platform/guid.h"
#include "core/platform/text.h"

namespace dravelin {

class TStreamReader;
class TStreamWriter;
class TXmlElement;

// How a field is written in the binary stream.
// OldFont (the font without its character set) is read only: older files carry it under a tag of
// its own beside the one of the current font form.
enum class StreamEnc : uint8_t {
  None,
  I32,
  U8,
  U16,
  String,
  Lines,
  Point,
  Font,
  OldFont,
  DateTime,
  Guid
};
// How a field is written in XML. A font whose element is not "FONT" wraps the FONT element.
enum class XmlEnc : uint8_t { None, Int, Bool, Text, Lines, Point, Font, DateTime };

namespace field_access {

// A field of one of the types model objects hold, reached through a member pointer.
template <class T>
using Member = std::variant<int32_t T::*, uint8_t T::*, uint16_t T::*, uint32_t T::*, bool T::*,
                            std::string T::*, Name50 T::*, TextLines T::*, TPoint T::*, TFont T::*,
                            double T::*, Guid T::*, LinkId T::*, LinkKind T::*, KeyFlag T::*>;

}  // namespace field_access

template <class T>
struct FieldDef {
  const char* name;  // the XML element and automation name
  XmlEnc xml;
  uint16_t tag;  // stream tag; 0 when the stream does not carry the field
  StreamEnc stream;
  field_access::Member<T> member;
  bool automation = false;  // exposed as a readable and writable property
};

template <class T>
class FieldTable {
 public:
  // fields: in XML writing order; stream_order: the stream tags in stream writing order;
  // written_when_set: tags of ours among them (number fields), which the stream carries only
  // when the value is not 0. Older readers of the stream stop at a tag they do not know, so a
  // file whose values need no such tag stays readable by them.
  FieldTable(std::initializer_list<FieldDef<T>> fields,
             std::initializer_list<uint16_t> stream_order,
             std::initializer_list<uint16_t> written_when_set = {})
      : fields_(fields), stream_order_(stream_order), written_when_set_(written_when_set) {
    for (size_t i = 0; i < fields_.size(); ++i) {
      if (fields_[i].xml == XmlEnc::None) continue;
      bool first = true;
      for (const XmlField& x : xml_fields_) first = first && x.name != fields_[i].name;
      if (first) xml_fields_.push_back({fields_[i].name, i});
    }
  }

  void Assign(T& dst, const T& src) const {
    for (const FieldDef<T>& f : fields_) std::visit([&](auto m) { dst.*m = src.*m; }, f.member);
  }
  bool Same(const T& a, const T& b) const {
    for (const FieldDef<T>& f : fields_) {
      const bool same = std::visit([&](auto m) { return a.*m == b.*m; }, f.member);
      if (!same) return false;
    }
    return true;
  }
  void WriteXml(const T& object, TextLines& lines) const;
  // Reads the child into its field; false when no field has that element name.
  bool ReadXmlChild(T& object, const TXmlElement& child) const {
    size_t hint = 0;
    return ReadXmlChild(object, child, hint);
  }
  // The same, with the search starting at hint, which it leaves just after the field it found:
  // a caller that keeps one hint over the children of an element finds each field at the first
  // comparison when they come in table order, as the writer puts them.
  bool ReadXmlChild(T& object, const TXmlElement& child, size_t& hint) const;
  void WriteStream(const T& object, TStreamWriter& stream) const;
  // Reads the value after tag into its field; false when no field has that tag.
  bool ReadStream(T& object, TStreamReader& stream, uint16_t tag) const;
  // Calls sink with the name and a one-line text of every field the object keeps (the read-only
  // old-font aliases excepted), in table order: the canonical listing of the object.
  template <class Sink>
  void Describe(const T& object, Sink&& sink) const;
  // The base table extended by the automation fields (numbered from 100).
  DispatchTable MakeDispatch(const DispatchTable& base) const;

  const std::vector<FieldDef<T>>& fields() const { return fields_; }
  // The stream tags in writing order.
  const std::vector<uint16_t>& stream_order() const { return stream_order_; }

 private:
  const FieldDef<T>* ByTag(uint16_t tag) const {
    for (const FieldDef<T>& f : fields_)
      if (f.tag != 0 && f.tag == tag) return &f;
    return nullptr;
  }
  // The first field of each XML element name, in table order.
  struct XmlField {
    std::string_view name;
    size_t field;  // position in fields_
  };

  std::vector<FieldDef<T>> fields_;
  std::vector<uint16_t> stream_order_;
  std::vector<uint16_t> written_when_set_;
  std::vector<XmlField> xml_fields_;
};

}  // namespace dravelin

#include "core/model/field_table_impl.h"
