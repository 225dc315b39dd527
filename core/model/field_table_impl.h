// The engine behind FieldTable: reading and writing one field in either file form and through
// automation, chosen by the field's value type and its encodings.
#pragma once

#include <algorithm>
#include <type_traits>

#include "core/format/stream.h"
#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"

namespace dravelin {

namespace field_access {

// This is true for bool as well, so a function that treats bool differently must test for it
// before this.
template <class V>
inline constexpr bool kIsNumber = std::is_integral_v<V>;
// Link fields (link_id.h, key_flag.h) are read and written as the plain value they hold.
template <class V>
inline constexpr bool kIsLink = std::is_same_v<V, LinkId> || std::is_same_v<V, LinkKind> ||
                                std::is_same_v<V, KeyFlag>;
template <class V>
inline constexpr bool kIsText = std::is_same_v<V, std::string> || std::is_same_v<V, Name50>;

// The member's type selects the branch at compile time; enc matters only for numbers and fonts,
// where one type has several stream forms.
template <class V>
void ReadStreamValue(TStreamReader& s, StreamEnc enc, V& v) {
  if constexpr (kIsLink<V>) {
    // The value is read into a plain variable first, then assigned, so that the link type's own
    // assignment operator takes it.
    typename V::value_type plain{};
    ReadStreamValue(s, enc, plain);
    v = plain;
  } else if constexpr (kIsNumber<V>) {
    // Any encoding other than U8 and U16 is read as 32 bits. The cast below restores large
    // unsigned values: a uint32_t of 4294967295 is written as -1 and comes back as 4294967295.
    const int64_t n = enc == StreamEnc::U8 ? s.U8() : enc == StreamEnc::U16 ? s.U16() : s.I32();
    if constexpr (std::is_same_v<V, bool>)
      v = n != 0;
    else
      v = static_cast<V>(n);
  } else if constexpr (kIsText<V>) {
    v = s.String();
  } else if constexpr (std::is_same_v<V, TextLines>) {
    v = s.Lines();
  } else if constexpr (std::is_same_v<V, TPoint>) {
    v = s.Point();
  } else if constexpr (std::is_same_v<V, TFont>) {
    v = enc == StreamEnc::Font ? s.Font() : s.OldFont();
  } else if constexpr (std::is_same_v<V, Guid>) {
    v = s.GuidBytes();
  } else {
    v = s.DateTime();
  }
}

// Mirrors ReadStreamValue branch by branch; both must consume and produce the same form for a
// given type and encoding, or the following tags would be misread.
template <class V>
void WriteStreamValue(TStreamWriter& s, StreamEnc enc, const V& v) {
  if constexpr (kIsLink<V>) {
    WriteStreamValue(s, enc, v.value());
  } else if constexpr (kIsNumber<V>) {
    // The encoding sets the width, and the casts drop higher bits: an int32_t of 300 written as U8
    // becomes 44. A row's encoding must therefore cover the values its field can hold.
    if (enc == StreamEnc::U8)
      s.U8(static_cast<uint8_t>(v));
    else if (enc == StreamEnc::U16)
      s.U16(static_cast<uint16_t>(v));
    else
      s.I32(static_cast<int32_t>(v));
  } else if constexpr (kIsText<V>) {
    s.String(static_cast<const std::string&>(v));
  } else if constexpr (std::is_same_v<V, TextLines>) {
    s.Lines(v);
  } else if constexpr (std::is_same_v<V, TPoint>) {
    s.Point(v);
  } else if constexpr (std::is_same_v<V, TFont>) {
    s.Font(v);
  } else if constexpr (std::is_same_v<V, Guid>) {
    s.GuidBytes(v);
  } else {
    s.DateTime(v);
  }
}

template <class V>
void ReadXmlValue(const TXmlElement& e, XmlEnc enc, V& v) {
  if constexpr (kIsLink<V>) {
    typename V::value_type plain{};
    ReadXmlValue(e, enc, plain);
    v = plain;
  } else if constexpr (std::is_same_v<V, bool>) {
    // Tested before the number branch, which would also accept bool and read the element as an
    // integer.
    v = e.BoolValue();
  } else if constexpr (kIsNumber<V>) {
    v = static_cast<V>(e.IntValue());
  } else if constexpr (kIsText<V>) {
    // a text written as lines ends with a line break that is not part of it
    v = enc == XmlEnc::Lines ? JoinLines(SplitLines(e.TextValue()), "\r\n") : e.TextValue();
  } else if constexpr (std::is_same_v<V, TextLines>) {
    v = SplitLines(e.TextValue());
  } else if constexpr (std::is_same_v<V, TPoint>) {
    ReadXmlPoint(e, v);
  } else if constexpr (std::is_same_v<V, TFont>) {
    // The element may be the font itself or a wrapper around it. A wrapper with no FONT child
    // leaves the field as it was.
    const TXmlElement* font = e.name() == "FONT" ? &e : e.FindChild("FONT");
    if (font) ReadXmlFont(*font, v);
  } else if constexpr (std::is_same_v<V, Guid>) {
    v = Guid::Parse(e.TextValue());
  } else {
    v = ReadXmlDateTime(e);
  }
}

template <class V>
std::string WriteXmlValue(const char* name, XmlEnc enc, const V& v) {
  if constexpr (kIsLink<V>) {
    return WriteXmlValue(name, enc, v.value());
  } else if constexpr (kIsNumber<V>) {
    // Here the encoding decides, not the type: under Bool any nonzero number is written as true.
    return enc == XmlEnc::Bool ? XmlBool(name, v != 0) : XmlInt(name, static_cast<int32_t>(v));
  } else if constexpr (kIsText<V>) {
    const std::string& text = v;
    // Text held in one string is split first, so it gets the same CDATA line form as a TextLines
    // field.
    return enc == XmlEnc::Lines ? XmlRaw(name, XmlCDataLines(SplitLines(text)))
                                : XmlText(name, text);
  } else if constexpr (std::is_same_v<V, TextLines>) {
    return XmlRaw(name, XmlCDataLines(v));
  } else if constexpr (std::is_same_v<V, TPoint>) {
    return XmlPoint(name, v);
  } else if constexpr (std::is_same_v<V, TFont>) {
    return std::string_view(name) == "FONT" ? XmlFont(v) : XmlRaw(name, XmlFont(v));
  } else if constexpr (std::is_same_v<V, Guid>) {
    return XmlText(name, v.ToString());
  } else {
    return XmlDateTime(name, v);
  }
}

// Points and fonts have no automation form and give an empty Variant. Line lists appear to scripts
// as one string joined with CR LF.
template <class V>
Variant ToVariant(const V& v) {
  if constexpr (kIsLink<V>) {
    return ToVariant(v.value());
  } else if constexpr (std::is_same_v<V, bool>) {
    // Kept apart from the numbers so that scripts receive a boolean and not 0 or 1.
    return Variant(v);
  } else if constexpr (kIsNumber<V>) {
    return Variant(static_cast<int32_t>(v));
  } else if constexpr (kIsText<V>) {
    return Variant(static_cast<const std::string&>(v));
  } else if constexpr (std::is_same_v<V, TextLines>) {
    return Variant(JoinLines(v, "\r\n"));
  } else if constexpr (std::is_same_v<V, double>) {
    return Variant(v);
  } else if constexpr (std::is_same_v<V, Guid>) {
    return Variant(v.ToString());
  } else {
    return Variant();
  }
}

// The reverse of ToVariant. There is no final branch, so assigning to a point or font field
// changes nothing.
template <class V>
void FromVariant(const Variant& in, V& v) {
  if constexpr (kIsLink<V>) {
    typename V::value_type plain{};
    FromVariant(in, plain);
    v = plain;
  } else if constexpr (std::is_same_v<V, bool>) {
    v = in.AsBool();
  } else if constexpr (kIsNumber<V>) {
    v = static_cast<V>(in.AsInt());
  } else if constexpr (kIsText<V>) {
    v = in.AsString();
  } else if constexpr (std::is_same_v<V, TextLines>) {
    v = SplitLines(in.AsString());
  } else if constexpr (std::is_same_v<V, double>) {
    v = in.AsReal();
  } else if constexpr (std::is_same_v<V, Guid>) {
    v = Guid::Parse(in.AsString());
  }
}

// One line of text for a value: numbers in decimal, texts and lines with backslash escapes
// (lines joined by "\n"), points "x,y", fonts "name,size,charset,BIUS" flags, date-times with
// every digit, GUIDs in their text form.
std::string DescribeText(std::string_view text);
std::string DescribeLines(const TextLines& lines);
std::string DescribeFont(const TFont& font);
std::string DescribeDateTime(double value);

template <class V>
std::string DescribeValue(const V& v) {
  if constexpr (kIsLink<V>) {
    return DescribeValue(v.value());
  } else if constexpr (kIsNumber<V>) {
    // 64 bits hold both int32_t and uint32_t values, so 4294967295 is listed as such and not as
    // -1. A bool is listed as 0 or 1.
    return std::to_string(static_cast<int64_t>(v));
  } else if constexpr (kIsText<V>) {
    return DescribeText(static_cast<const std::string&>(v));
  } else if constexpr (std::is_same_v<V, TextLines>) {
    return DescribeLines(v);
  } else if constexpr (std::is_same_v<V, TPoint>) {
    return std::to_string(v.x) + "," + std::to_string(v.y);
  } else if constexpr (std::is_same_v<V, TFont>) {
    return DescribeFont(v);
  } else if constexpr (std::is_same_v<V, Guid>) {
    return v.ToString();
  } else {
    return DescribeDateTime(v);
  }
}

}  // namespace field_access

template <class T>
template <class Sink>
void FieldTable<T>::Describe(const T& object, Sink&& sink) const {
  for (const FieldDef<T>& f : fields_) {
    // An old-font row is a second way to read a font kept by another row, so listing it would
    // repeat the value.
    if (f.stream == StreamEnc::OldFont) continue;
    std::visit([&](auto m) { sink(f.name, field_access::DescribeValue(object.*m)); }, f.member);
  }
}

template <class T>
void FieldTable<T>::WriteXml(const T& object, TextLines& lines) const {
  // Fields are written even when they hold their default value; only rows without an XML form are
  // left out.
  for (const FieldDef<T>& f : fields_) {
    if (f.xml == XmlEnc::None) continue;
    std::visit(
        [&](auto m) { lines.push_back(field_access::WriteXmlValue(f.name, f.xml, object.*m)); },
        f.member);
  }
}

// Searches the names as a ring that starts at hint. In the dictionary item table, IDTYPE leaves
// hint at 2; if LENGTH is missing, DECIMAL is then found at the second comparison. An unknown name
// costs a full round and leaves hint unchanged.
template <class T>
bool FieldTable<T>::ReadXmlChild(T& object, const TXmlElement& child, size_t& hint) const {
  const std::string_view name = child.name();
  const size_t count = xml_fields_.size();
  for (size_t k = 0; k < count; ++k) {
    // The remainder brings a hint just past the last name back to 0, so a repeated or out-of-order
    // element is still found. With no names the loop does not run, so there is no division by
    // zero.
    const size_t i = (hint + k) % count;
    if (xml_fields_[i].name != name) continue;
    // Positions in xml_fields_ and fields_ can differ, because rows without XML and repeated names
    // are not in the former.
    const FieldDef<T>& f = fields_[xml_fields_[i].field];
    std::visit([&](auto m) { field_access::ReadXmlValue(child, f.xml, object.*m); }, f.member);
    hint = i + 1;
    return true;
  }
  return false;
}

template <class T>
void FieldTable<T>::WriteStream(const T& object, TStreamWriter& stream) const {
  for (uint16_t tag : stream_order_) {
    // Each tag in the stream order must have a row, since the row found is used directly below.
    const FieldDef<T>* f = ByTag(tag);
    if (std::find(written_when_set_.begin(), written_when_set_.end(), tag) !=
        written_when_set_.end()) {
      const bool unset = std::visit(
          [&](auto m) {
            // Only plain numbers can be left out at 0. Link fields and other types are not numbers
            // by this test, so their tags are written whatever they hold.
            if constexpr (field_access::kIsNumber<std::remove_cvref_t<decltype(object.*m)>>)
              return object.*m == 0;
            else
              return false;
          },
          f->member);
      if (unset) continue;
    }
    stream.SetField(f->name);
    // The tag must come directly before its value, because ReadStream is called once the tag has
    // been taken from the stream.
    stream.Tag(tag);
    std::visit([&](auto m) { field_access::WriteStreamValue(stream, f->stream, object.*m); },
               f->member);
  }
}

template <class T>
bool FieldTable<T>::ReadStream(T& object, TStreamReader& stream, uint16_t tag) const {
  const FieldDef<T>* f = ByTag(tag);
  // Nothing has been read at this point, so TFielded can still pass the same tag and stream on to
  // its base class.
  if (!f) return false;
  std::visit([&](auto m) { field_access::ReadStreamValue(stream, f->stream, object.*m); },
             f->member);
  return true;
}

template <class T>
DispatchTable FieldTable<T>::MakeDispatch(const DispatchTable& base) const {
  // Works on a copy, so the fields of one class do not show up in the base table shared with
  // others.
  DispatchTable table = base;
  int32_t id = 100;
  for (const FieldDef<T>& f : fields_) {
    // Hidden rows use up no number. In the dictionary item table DECIMAL gets 103 and DEFAULT 104,
    // although two hidden rows lie between them. Exposing or inserting a row earlier shifts the
    // numbers of all later ones.
    if (!f.automation) continue;
    const field_access::Member<T> member = f.member;
    table.Add(
        f.name, id++,
        [member](Dispatchable& self, auto) {
          // The cast relies on self being a T, so this table may serve only objects of that class.
          return std::visit(
              [&](auto m) { return field_access::ToVariant(static_cast<T&>(self).*m); }, member);
        },
        [member](Dispatchable& self, const Variant& v) {
          std::visit([&](auto m) { field_access::FromVariant(v, static_cast<T&>(self).*m); },
                     member);
        });
  }
  return table;
}

}  // namespace dravelin
