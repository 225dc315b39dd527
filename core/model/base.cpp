/*
 * Gives model objects their shared identity, saving, loading and automation access. WriteTagged
 * and WriteXml fix the frame of a record and call virtual methods for the part of the class;
 * loading comes back one field at a time through ReadTaggedField, or one element at a time through
 * ReadXml. Each assignment of a number to ID passes through ObjectId, which tells the owning list.
 * User variables live twice, as text lines and as VarList, and automation sees the second only
 * after RefreshVars has rebuilt it.
 */
#include "core/model/base.h"

#include "core/format/stream.h"
#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"
#include "core/model/link_id.h"
#include "core/model/list_cleared.h"
#include "core/platform/dialogs.h"
#include "core/platform/errors.h"

namespace dravelin {

ObjectId& ObjectId::operator=(int32_t value) {
  const int32_t old = value_;
  value_ = value;
  // Storing the same number again stops here, without a note or a call to the list. Going from 5
  // to 7 calls IdChanged with 5 while the object already reads 7, so the list can find both
  // numbers.
  if (old == value) return *this;
  NoteLinkEdit();
  if (self_->owner_list_) self_->owner_list_->IdChanged(*self_, old);
  return *this;
}

TBase::TBase() : GUID(Guid::New()) {}

TBase::~TBase() = default;

bool TBase::IsValid() const { return true; }

void TBase::Assign(const TBase& source) {
  // Passing the plain number selects ObjectId's own assignment, so a target that sits in a list
  // reports its new ID.
  ID = source.ID.value();
  NAME = source.NAME;
  ORD = source.ORD;
  // The copy shares the GUID of its source; call NewGuid when it should count as a separate
  // object.
  GUID = source.GUID;
  // VarList keeps its earlier content until RefreshVars is called.
  VARIABLES = source.VARIABLES;
}

// There are no tags here, so ReadCompact depends on this exact order.
void TBase::WriteCompact(TStreamWriter& stream) const {
  stream.I32(ID);
  stream.String(NAME);
}

void TBase::WriteTagged(TStreamWriter& stream) const {
  stream.SetObject(FormatMsg("%s \"%s\" (ID %d)", {ClassName(), NAME.str(), std::to_string(ID)}));
  stream.SetField("NAME");
  // A class without a record kind throws here, before any tag of the record is written.
  WriteBeginTag(stream);
  stream.Tag(600);
  stream.I32(ID);
  stream.Tag(601);
  stream.String(NAME);
  stream.Tag(602);
  stream.GuidBytes(GUID);
  WriteOwnTagged(stream);
  // ReadTaggedField has no case for this tag, so the loop that reads a record must recognise the
  // end itself.
  stream.Tag(kEndOfRecord);
}

void TBase::WriteOwnTagged(TStreamWriter&) const {}

void TBase::ReadCompact(TStreamReader& stream) {
  ID = stream.I32();
  NAME = stream.String();
  CurrentDialogs().Show(DialogKind::Warning, "zastarale", DialogButtons::Yes);
}

void TBase::WriteBeginTag(TStreamWriter&) const {
  throw EAbstractError(std::string("Abstract error: ") + ClassName() + " has no record kind");
}

// The caller has already taken the tag from the stream; only its value is read here.
void TBase::ReadTaggedField(TStreamReader& stream, uint16_t tag) {
  switch (tag) {
    case 600:
      ID = stream.I32();
      break;
    case 601:
      NAME = stream.String();
      break;
    case 602:
      GUID = stream.GuidBytes();
      break;
    default:
      UnknownTag(tag);
  }
}

void TBase::UnknownTag(uint16_t tag) const {
  throw EStreamTagError(
      FormatMsg("V %s SST je chyba u polozky cislo %d", {ClassName(), std::to_string(tag)}));
}

// The GUID is left out, so two objects with different GUIDs can still be the same.
bool TBase::SameAs(const TBase& other) const {
  return ID == other.ID && NAME == other.NAME;
}

void TBase::WriteXmlFields(TextLines& lines) const {
  // The qualifier is needed because the member XmlText hides the free function; XmlInt has no such
  // clash.
  lines.push_back(dravelin::XmlText("NAME", NAME));
  lines.push_back(XmlInt("ID", ID));
  lines.push_back(dravelin::XmlText("GUID", GuidText()));
}

// Elements may come in any order. A missing one leaves its field unchanged, and of repeated ones
// the last wins.
void TBase::ReadXml(const TXmlElement& element) {
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    if (child.kind() != XmlNodeKind::Element) continue;
    const std::string_view name = child.name();
    if (name == "ID")
      ID = child.IntValue();
    else if (name == "NAME")
      NAME = child.TextValue();
    else if (name == "GUID")
      GUID = Guid::Parse(child.TextValue());
  }
}

std::string TBase::GetPhysicalName() const { return NAME; }

void TBase::AfterLoad() {}

void TBase::DescribeFields(const FieldSink&) const {}

void TBase::BeforeSave() {}

std::string TBase::XmlTag() const {
  throw EAbstractError(std::string("Abstract error: ") + ClassName() + " has no XML element");
}

// Only a and b are compared; this object's own name plays no part. Two blank names count as equal.
bool TBase::SameName(const TBase& a, const TBase& b) const {
  return SameText(Trim(a.GetPhysicalName()), Trim(b.GetPhysicalName()));
}

void TBase::WriteXml(TextLines& lines) const {
  // Fetched first, so that a class without an element name throws before a line is added.
  const std::string tag = XmlTag();
  lines.push_back("<" + tag + ">");
  WriteXmlFields(lines);
  lines.push_back("</" + tag + ">");
}

std::string TBase::XmlText() const {
  TextLines lines;
  WriteXml(lines);
  return JoinLines(lines, "\r\n");
}

void TBase::RefreshVars() {
  VarList.Clear();
  VarList.LoadLines(VARIABLES);
}

const DispatchTable& TBase::BaseDispatchTable() {
  // Built once, on the first call, and shared. These numbers must stay below 2000, where the
  // variables begin.
  static const DispatchTable table = [] {
    DispatchTable t;
    t.Add(
        "ID", 1, [](Dispatchable& s, auto) { return Variant(static_cast<TBase&>(s).ID.value()); },
        [](Dispatchable& s, const Variant& v) { static_cast<TBase&>(s).ID = v.AsInt(); });
    t.Add(
        "NAME", 2, [](Dispatchable& s, auto) { return Variant(static_cast<TBase&>(s).NAME.str()); },
        [](Dispatchable& s, const Variant& v) { static_cast<TBase&>(s).NAME = v.AsString(); });
    t.Add(
        "GUID", 3, [](Dispatchable& s, auto) { return Variant(static_cast<TBase&>(s).GuidText()); },
        [](Dispatchable& s, const Variant& v) {
          static_cast<TBase&>(s).GUID = Guid::Parse(v.AsString());
        });
    t.Add("XmlText", 4,
          [](Dispatchable& s, auto) { return Variant(static_cast<TBase&>(s).XmlText()); });
    return t;
  }();
  return table;
}

const DispatchTable& TBase::GetDispatchTable() const { return BaseDispatchTable(); }

int32_t TBase::DynamicIdOfName(std::string_view name) const { return VarList.DispIdOf(name); }

bool TBase::InvokeDynamic(int32_t id, DispKind kind, std::span<const Variant>, Variant* result) {
  // Variables are read-only to automation: a write returns false. The number is passed on with its
  // offset, so variable 7 is asked for as 2007.
  if (id < 2000 || kind != DispKind::Get) return false;
  // an unknown variable number still succeeds, with an empty result
  Variant v;
  VarList.GetByDispId(id, v);
  // A caller may pass a null result when it does not need the value.
  if (result) *result = std::move(v);
  return true;
}

}  // namespace dravelin
