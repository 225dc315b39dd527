/*
 * Implements a platform's data types: copying, comparing and XML storage of their fields, the text
 * and limits of length and decimals, and the search for corresponding types. Lookups work on
 * upper-cased code lists split by SplitCodeList; FindTypeByCodes picks a type from such a list,
 * while TransformParams reads the length and decimals that a type's own list attaches to a code.
 * The free functions at the end set a column's type, length and decimals together. A newly stored
 * field has to be added to Assign, SameAs, WriteXmlFields and ReadXml alike.
 */
#include "core/model/typ.h"

#include <algorithm>

#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"

namespace dravelin {

bool TTyp::IsValid() const {
  return !Trim(NAME.str()).empty();
}

// The source must be a TTyp, since the static_cast does not check it. WorkLength and WorkDecimals
// are not copied, being scratch values.
void TTyp::Assign(const TBase& source) {
  TBase::Assign(source);
  const auto& s = static_cast<const TTyp&>(source);
  PHNAME = s.PHNAME;
  LLENGTH = s.LLENGTH;
  LDECIMAL = s.LDECIMAL;
  MAXLENGTH = s.MAXLENGTH;
  MINLENGTH = s.MINLENGTH;
  DEFAULTLENGTH = s.DEFAULTLENGTH;
  MAXDECIMAL = s.MAXDECIMAL;
  MINDECIMAL = s.MINDECIMAL;
  DEFAULTDECIMAL = s.DEFAULTDECIMAL;
  TRANSFORMCODE = s.TRANSFORMCODE;
  TRANSFORMTO = s.TRANSFORMTO;
  EXPORTTO = s.EXPORTTO;
  EXPORTTOLENGTH = s.EXPORTTOLENGTH;
  EXPORTTODECIMAL = s.EXPORTTODECIMAL;
  ODBCTYPE = s.ODBCTYPE;
  BDETYPE = s.BDETYPE;
}

// An object of another class compares unequal instead of failing, because the dynamic_cast gives
// null. The scratch values take no part, so editing them does not make two types differ.
bool TTyp::SameAs(const TBase& other) const {
  const auto* o = dynamic_cast<const TTyp*>(&other);
  return o && TBase::SameAs(other) && PHNAME == o->PHNAME && LLENGTH == o->LLENGTH &&
         LDECIMAL == o->LDECIMAL && MAXLENGTH == o->MAXLENGTH && MINLENGTH == o->MINLENGTH &&
         DEFAULTLENGTH == o->DEFAULTLENGTH && MAXDECIMAL == o->MAXDECIMAL &&
         MINDECIMAL == o->MINDECIMAL && DEFAULTDECIMAL == o->DEFAULTDECIMAL &&
         TRANSFORMCODE == o->TRANSFORMCODE && TRANSFORMTO == o->TRANSFORMTO &&
         EXPORTTO == o->EXPORTTO && EXPORTTOLENGTH == o->EXPORTTOLENGTH &&
         EXPORTTODECIMAL == o->EXPORTTODECIMAL && ODBCTYPE == o->ODBCTYPE && BDETYPE == o->BDETYPE;
}

void TTyp::WriteXmlFields(TextLines& lines) const {
  TBase::WriteXmlFields(lines);
  lines.push_back(dravelin::XmlText("PHNAME", PHNAME));
  lines.push_back(XmlBool("LLENGTH", LLENGTH));
  lines.push_back(XmlBool("LDECIMAL", LDECIMAL));
  // From here the order differs from the declarations: both decimal limits precede the two
  // defaults. Keep it when adding a field, as the output follows these calls.
  lines.push_back(XmlInt("MAXLENGTH", MAXLENGTH));
  lines.push_back(XmlInt("MINLENGTH", MINLENGTH));
  lines.push_back(XmlInt("MAXDECIMAL", MAXDECIMAL));
  lines.push_back(XmlInt("MINDECIMAL", MINDECIMAL));
  lines.push_back(XmlInt("DEFAULTLENGTH", DEFAULTLENGTH));
  lines.push_back(XmlInt("DEFAULTDECIMAL", DEFAULTDECIMAL));
  lines.push_back(dravelin::XmlText("TRANSFORMCODE", TRANSFORMCODE));
  lines.push_back(dravelin::XmlText("TRANSFORMTO", TRANSFORMTO));
  lines.push_back(XmlInt("EXPORTTO", EXPORTTO));
  lines.push_back(XmlInt("EXPORTTOLENGTH", EXPORTTOLENGTH));
  lines.push_back(XmlInt("EXPORTTODECIMAL", EXPORTTODECIMAL));
  lines.push_back(XmlInt("ODBCTYPE", ODBCTYPE));
  lines.push_back(XmlInt("BDETYPE", BDETYPE));
}

// Matches children by name, so their order does not matter. A missing element leaves the field's
// present value, an unknown one is passed over here, and the last of several with the same name
// wins.
void TTyp::ReadXml(const TXmlElement& element) {
  TBase::ReadXml(element);
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    if (child.kind() != XmlNodeKind::Element) continue;
    const std::string_view name = child.name();
    if (name == "PHNAME")
      PHNAME = child.TextValue();
    else if (name == "LLENGTH")
      LLENGTH = child.BoolValue();
    else if (name == "LDECIMAL")
      LDECIMAL = child.BoolValue();
    else if (name == "MAXLENGTH")
      MAXLENGTH = child.IntValue();
    else if (name == "MINLENGTH")
      MINLENGTH = child.IntValue();
    else if (name == "MAXDECIMAL")
      MAXDECIMAL = child.IntValue();
    else if (name == "MINDECIMAL")
      MINDECIMAL = child.IntValue();
    else if (name == "DEFAULTLENGTH")
      DEFAULTLENGTH = child.IntValue();
    else if (name == "DEFAULTDECIMAL")
      DEFAULTDECIMAL = child.IntValue();
    else if (name == "TRANSFORMCODE")
      TRANSFORMCODE = child.TextValue();
    else if (name == "TRANSFORMTO")
      TRANSFORMTO = child.TextValue();
    else if (name == "EXPORTTO")
      EXPORTTO = child.IntValue();
    else if (name == "EXPORTTOLENGTH")
      EXPORTTOLENGTH = child.IntValue();
    else if (name == "EXPORTTODECIMAL")
      EXPORTTODECIMAL = child.IntValue();
    else if (name == "ODBCTYPE")
      ODBCTYPE = child.IntValue();
    else if (name == "BDETYPE")
      BDETYPE = child.IntValue();
  }
}

namespace {

// With both flags set, "DECIMAL", 10 and 2 give "DECIMAL(10,2)"; with llength alone they give
// "DECIMAL(10)". The values are printed as passed, without a check against the limits.
std::string BuildTypeText(std::string text, bool llength, bool ldecimal, int32_t length,
                          int32_t decimals) {
  if (llength) text += "(" + std::to_string(length);
  if (ldecimal) text += "," + std::to_string(decimals);
  if (llength) text += ")";
  return text;
}

}  // namespace

std::string TTyp::TypeText(int32_t length, int32_t decimals) const {
  return BuildTypeText(NAME.str(), LLENGTH, LDECIMAL, length, decimals);
}

std::string TTyp::PhysicalTypeText(int32_t length, int32_t decimals) const {
  return BuildTypeText(PHNAME, LLENGTH, LDECIMAL, length, decimals);
}

// The four tests are independent, so a bad length and bad decimals are reported together. With a
// range of 1..10, length 12 gives "Delka maximalne 10". A value whose flag is off is not tested at
// all.
bool TTyp::CheckLengthDecimals(int32_t length, int32_t decimals, std::string& message) const {
  TextLines reasons;
  if (LLENGTH && length < MINLENGTH)
    reasons.push_back("Delka minimalne " + std::to_string(MINLENGTH));
  if (LLENGTH && length > MAXLENGTH)
    reasons.push_back("Delka maximalne " + std::to_string(MAXLENGTH));
  if (LDECIMAL && decimals < MINDECIMAL)
    reasons.push_back("Decim. minimalne " + std::to_string(MINDECIMAL));
  if (LDECIMAL && decimals > MAXDECIMAL)
    reasons.push_back("Decim. maximalne " + std::to_string(MAXDECIMAL));
  // The message is overwritten on success too, which clears text left from an earlier call.
  message = Trim(JoinLines(reasons, "\r\n"));
  return reasons.empty();
}

// Works on the limits alone and ignores LLENGTH and LDECIMAL. With limits 1..10, length 15 becomes
// 10 and length 0 becomes 1; with both limits at 0 the result is 0.
void TTyp::ClampLengthDecimals(int32_t& length, int32_t& decimals) const {
  length = std::max(std::min(length, MAXLENGTH), MINLENGTH);
  decimals = std::max(std::min(decimals, MAXDECIMAL), MINDECIMAL);
}

std::vector<std::string> SplitCodeList(std::string_view codes) {
  std::vector<std::string> entries;
  size_t start = 0;
  // The test is <= so that start may equal the size after a trailing ";"; substr then yields an
  // empty entry, which is dropped. For example, "a; b;;" gives "A" and "B".
  while (start <= codes.size()) {
    size_t end = codes.find(';', start);
    if (end == std::string_view::npos) end = codes.size();
    std::string entry = UpperCase(Trim(codes.substr(start, end - start)));
    if (!entry.empty()) entries.push_back(std::move(entry));
    start = end + 1;
  }
  return entries;
}

// For code "CHAR", the list "CHAR,10;CHAR,20,2" first gives 10 and -1, then 20 and 2, which stay.
// The list "CHAR;CHAR,20" gives -1 and -1 and stops at its first entry. The entries arrive
// upper-cased but code is only trimmed, hence the need for an upper-case code.
void TTyp::TransformParams(std::string_view code, int32_t& length, int32_t& decimals) const {
  const std::string wanted = Trim(code);
  for (const std::string& entry : SplitCodeList(TRANSFORMTO)) {
    // "code", "code,length" or "code,length,decimals"
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = entry.find(',', start)) != std::string::npos; start = comma + 1)
      parts.push_back(entry.substr(start, comma - start));
    // The text after the last comma, or the whole entry if it has none, is added here, so parts[0]
    // exists for each entry.
    parts.push_back(entry.substr(start));
    if (parts[0] != wanted) continue;
    if (parts.size() == 1) {
      length = decimals = -1;
      return;
    }
    auto param = [](const std::string& text) {
      int32_t v = 0;
      return TryStrToInt(Trim(text), v) ? v : -1;
    };
    length = param(parts[1]);
    // Parts after the third are ignored.
    decimals = parts.size() > 2 ? param(parts[2]) : -1;
  }
}

// Built once, on the first call, and shared by all types. The handlers therefore capture no
// particular object but get it as an argument on each call, and the cast in self relies on that
// object being a TTyp.
const DispatchTable& TTyp::GetDispatchTable() const {
  static const DispatchTable table = [] {
    DispatchTable t = BaseDispatchTable();
    auto self = [](Dispatchable& s) -> TTyp& { return static_cast<TTyp&>(s); };
    t.Add("PHNAME", 10, [self](Dispatchable& s, auto) { return Variant(self(s).PHNAME); });
    t.Add("LLENGTH", 11, [self](Dispatchable& s, auto) { return Variant(self(s).LLENGTH); });
    t.Add("LDECIMAL", 12, [self](Dispatchable& s, auto) { return Variant(self(s).LDECIMAL); });
    t.Add("MAXLENGTH", 13, [self](Dispatchable& s, auto) { return Variant(self(s).MAXLENGTH); });
    t.Add("MINLENGTH", 14, [self](Dispatchable& s, auto) { return Variant(self(s).MINLENGTH); });
    t.Add("DEFAULTLENGTH", 15,
          [self](Dispatchable& s, auto) { return Variant(self(s).DEFAULTLENGTH); });
    t.Add("MAXDECIMAL", 16, [self](Dispatchable& s, auto) { return Variant(self(s).MAXDECIMAL); });
    t.Add("MINDECIMAL", 17, [self](Dispatchable& s, auto) { return Variant(self(s).MINDECIMAL); });
    t.Add("DEFAULTDECIMAL", 18,
          [self](Dispatchable& s, auto) { return Variant(self(s).DEFAULTDECIMAL); });
    return t;
  }();
  return table;
}

// Fills the object before Append takes ownership of it. TRANSFORMCODE stays empty, so
// FindTypeByCode cannot find the new type by a non-blank code until the caller sets one.
TTyp* TList_typ::AddType(int32_t id, std::string_view name, const Limits& limits) {
  auto type = std::make_unique<TTyp>();
  type->ID = id;
  type->NAME = name;
  type->PHNAME = type->NAME.str();
  type->LLENGTH = limits.LLENGTH;
  type->LDECIMAL = limits.LDECIMAL;
  type->MAXLENGTH = limits.MAXLENGTH;
  type->MINLENGTH = limits.MINLENGTH;
  type->DEFAULTLENGTH = limits.DEFAULTLENGTH;
  type->MAXDECIMAL = limits.MAXDECIMAL;
  type->MINDECIMAL = limits.MINDECIMAL;
  type->DEFAULTDECIMAL = limits.DEFAULTDECIMAL;
  return Append(std::move(type));
}

// The message is replaced on every path: by the unknown ID text here, or by CheckLengthDecimals.
bool TList_typ::ValidateType(int32_t type_id, int32_t length, int32_t decimals,
                             std::string& message) const {
  const TTyp* type = FindById(type_id);
  if (!type) {
    message = FormatMsg("Validace typu, chybne pid - %d", {std::to_string(type_id)});
    return false;
  }
  return type->CheckLengthDecimals(length, decimals, message);
}

// Normalizes both sides on each comparison, so TRANSFORMCODE can be stored in any letter case.
TTyp* TList_typ::FindTypeByCode(std::string_view code) const {
  const std::string wanted = UpperCase(Trim(code));
  for (TTyp& t : *this)
    if (UpperCase(Trim(t.TRANSFORMCODE)) == wanted) return &t;
  return nullptr;
}

// The order of the entries sets the preference, not the order of the types: "B;A" gives the type
// with code B even if the one with code A stands earlier in the list. An entry such as "CHAR,10"
// is looked up as "CHAR"; its parameters are left to TransformParams.
TTyp* TList_typ::FindTypeByCodes(std::string_view codes) const {
  for (const std::string& entry : SplitCodeList(codes)) {
    const size_t comma = entry.find(',');
    if (TTyp* t = FindTypeByCode(comma == std::string::npos ? entry : entry.substr(0, comma)))
      return t;
  }
  return nullptr;
}

void ApplyTypeDefaults(const TTyp& type, int32_t& idtype, int32_t& length, int32_t& decimals) {
  idtype = type.ID;
  length = type.DEFAULTLENGTH;
  decimals = type.DEFAULTDECIMAL;
}

// The old type's flags decide, separately for length and decimals, whether the present value is
// worth keeping. Moving length 300 to a type with limits 1..255 gives 255 if the old type took a
// length, else the new DEFAULTLENGTH.
void ChangeType(const TTyp& old_type, const TTyp& new_type, int32_t& idtype, int32_t& length,
                int32_t& decimals) {
  idtype = new_type.ID;
  // Clamping changes both values in place, so it runs on copies and each result is then used or
  // dropped on its own.
  int32_t clamped_length = length, clamped_decimals = decimals;
  new_type.ClampLengthDecimals(clamped_length, clamped_decimals);
  length = old_type.LLENGTH ? clamped_length : new_type.DEFAULTLENGTH;
  decimals = old_type.LDECIMAL ? clamped_decimals : new_type.DEFAULTDECIMAL;
}

}  // namespace dravelin
