// The clipboard's file forms: the XML form gallery items and the system clipboard carry, and the
// binary form of gallery files in the stream form, which is only read.
#include <string>
#include <unordered_set>

#include "core/format/stream.h"
#include "core/format/stream_faults.h"
#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"
#include "core/model/entity_tree.h"
#include "core/platform/text.h"
#include "core/project/schranka.h"

namespace dravelin {

namespace {

constexpr uint16_t kClipboardRecord = 119;
constexpr uint16_t kSourceServerField = 1000;

// The fragment list whose records open with kind, or nullptr.
TListCleared* ListOfRecordKind(FragmentLists& f, uint16_t kind) {
  // The clipboard's own record kind also gives nullptr, as it has no list; ReadStream tells it
  // apart from an unknown kind.
  switch (kind) {
    case 103:
      return &f.Entities;
    case 104:
      return &f.Attributes;
    case 105:
      return &f.Indexes;
    case 106:
      return &f.IndexItems;
    case 107:
      return &f.Relations;
    case 108:
      return &f.FreeTexts;
    default:
      return nullptr;
  }
}

[[noreturn]] void UnknownTag(uint16_t tag) {
  throw EStreamTagError(
      FormatMsg("V %s SST je chyba u polozky cislo %d", {"TSchranka", std::to_string(tag)}));
}

// The identifiers of a list, or the fault of one that repeats.
template <class List>
std::unordered_set<int32_t> IdsOf(const List& list, const char* what, std::string& fault) {
  // The first fault found is kept across calls that share the same string; later repeats do not
  // overwrite it.
  std::unordered_set<int32_t> ids;
  for (const auto& item : list)
    if (!ids.insert(item.ID).second && fault.empty())
      fault = std::string(what) + " s ID " + std::to_string(item.ID) + " je ve fragmentu dvakrát";
  return ids;
}

}  // namespace

// Repeated identifiers are looked for in all eight lists before any owner is checked, since a
// reference to an owner means nothing definite while two objects share its ID. An attribute with
// IDENT 7 in a fragment without entity 7 is then reported with both numbers. The first fault found
// ends the check.
std::string FragmentFault(const FragmentLists& f) {
  std::string fault;
  const auto entities = IdsOf(f.Entities, "Entita", fault);
  IdsOf(f.Attributes, "Atribut", fault);
  const auto indexes = IdsOf(f.Indexes, "Index", fault);
  const auto keys = IdsOf(f.AlterKeys, "Alternativní klíč", fault);
  IdsOf(f.IndexItems, "Sloupec indexu", fault);
  IdsOf(f.AlterKeyItems, "Položka alternativního klíče", fault);
  IdsOf(f.Relations, "Vztah", fault);
  IdsOf(f.FreeTexts, "Volný text", fault);
  if (!fault.empty()) return fault;
  auto missing = [](const char* what, int32_t id, const char* owner, int32_t owner_id) {
    return std::string(what) + " s ID " + std::to_string(id) + " patří k objektu " + owner +
           " s ID " + std::to_string(owner_id) + ", který ve fragmentu není";
  };
  for (const TAtribut& a : f.Attributes)
    if (!entities.contains(a.IDENT)) return missing("Atribut", a.ID, "entita", a.IDENT);
  for (const TIndex& x : f.Indexes)
    if (!entities.contains(x.IDENT)) return missing("Index", x.ID, "entita", x.IDENT);
  for (const TIndex_item& i : f.IndexItems)
    if (!indexes.contains(i.IDINDEX)) return missing("Sloupec indexu", i.ID, "index", i.IDINDEX);
  for (const TAlterKey& k : f.AlterKeys)
    if (!entities.contains(k.IDENTITA))
      return missing("Alternativní klíč", k.ID, "entita", k.IDENTITA);
  for (const TAlterKeyItem& i : f.AlterKeyItems)
    if (!keys.contains(i.IDALTERKEY))
      return missing("Položka alternativního klíče", i.ID, "klíč", i.IDALTERKEY);
  for (const TRelace& r : f.Relations) {
    if (!entities.contains(r.IDENTFROM)) return missing("Vztah", r.ID, "entita", r.IDENTFROM);
    if (!entities.contains(r.IDENTTO)) return missing("Vztah", r.ID, "entita", r.IDENTTO);
  }
  return {};
}

// The check comes before any member is changed, so a faulty fragment leaves the clipboard as it
// was. After the swap the source and target fields are reset: a fragment from a file belongs to no
// open project, and stale values would tie it to the one copied earlier.
void TSchranka::Adopt(std::unique_ptr<FragmentLists> fragment, int32_t server) {
  const std::string fault = FragmentFault(*fragment);
  if (!fault.empty()) throw EFragmentError("Poškozený fragment modelu: " + fault);
  fragment_ = std::move(fragment);
  pasted_->Clear();
  PasteCount = 1;
  SourceProject = nullptr;
  SourceInstance = Guid();
  TargetProject = nullptr;
  TargetServer = 0;
  SourceServer = server;
}

void TSchranka::WriteXml(TextLines& lines) const {
  const FragmentLists& f = *fragment_;
  lines.push_back(XmlInt("IDSERVER", SourceServer));
  WriteEntityTrees({f.Entities, f.Attributes, f.AlterKeys, f.AlterKeyItems, f.Relations, f.Indexes,
                    f.IndexItems},
                   lines);
  if (f.FreeTexts.Count() > 0) f.FreeTexts.WriteXmlList(lines);
}

// Everything is read into a separate fragment that becomes the clipboard's own in Adopt, the last
// step, so an exception on the way leaves the current one untouched. Elements with other names are
// passed over, and without an "IDSERVER" element the source platform is 0.
void TSchranka::ReadXml(const TXmlElement& element) {
  auto f = std::make_unique<FragmentLists>();
  const EntityTreeTarget lists{f->Entities,  f->Attributes, f->AlterKeys, f->AlterKeyItems,
                               f->Relations, f->Indexes,    f->IndexItems};
  // The list creates the item, so one function serves lists of different element types. The item
  // joins the list after its values have been read, so one that fails to convert is never
  // appended.
  auto read = [](TListCleared& list, const TXmlElement& e) {
    std::unique_ptr<TBase> item = list.CreateItem();
    item->ReadXml(e);
    list.Append(std::move(item));
  };
  // The item is created just to ask for its tag and is discarded at once.
  const std::string free_text_tag = f->FreeTexts.CreateItem()->XmlTag();
  int32_t server = 0;
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    // Text and other nodes between the elements have no part in the fragment.
    if (child.kind() != XmlNodeKind::Element) continue;
    if (child.name() == "IDSERVER") {
      server = child.IntValue();
    } else if (child.name() == "ENT") {
      ReadEntityTree(lists, child, read);
    } else if (child.name() == f->FreeTexts.ListTag()) {
      for (int j = 0; j < child.ChildCount(); ++j)
        if (child.Child(j).name() == free_text_tag) read(f->FreeTexts, child.Child(j));
    }
  }
  Adopt(std::move(f), server);
}

// The stream is a flat run of tags. A tag below kFirstFieldTag opens a record and selects where
// the following fields go; a higher one is a field of the record opened last. For example 103
// starts a new entity, and the field tags after it go to the entity list until the next record
// kind. As in ReadXml, the result reaches the clipboard through Adopt at the very end.
void TSchranka::ReadStream(TStreamReader& stream) {
  const StreamFaultReport faults(stream);
  auto f = std::make_unique<FragmentLists>();
  int32_t server = 0;
  TListCleared* records = nullptr;  // the list of the record being read
  // Tells the clipboard's own record from the state before the first record, as records is nullptr
  // in both.
  bool own_record = false;
  for (;;) {
    const uint16_t tag = stream.Tag();
    // Tested before the record kinds, because the end tag is a low number too and would be refused
    // as an unknown kind.
    if (tag == kEndOfStream) break;
    if (tag < kFirstFieldTag) {
      records = ListOfRecordKind(*f, tag);
      own_record = tag == kClipboardRecord;
      if (!records && !own_record) UnknownTag(tag);
      if (records) records->BeginStreamItem();
    } else if (records) {
      // The end-of-record tag of an object's record also goes to its list; the one closing the
      // clipboard's own record is accepted below and needs no action.
      records->ReadStreamTag(stream, tag);
    } else if (own_record && tag == kSourceServerField) {
      server = stream.I32();
    } else if (!own_record || tag != kEndOfRecord) {
      UnknownTag(tag);  // a field before any record, or one the clipboard's record lacks
    }
  }
  Adopt(std::move(f), server);
}

}  // namespace dravelin
