/*
 * Keeps the owned items in order, with an index from identifier to the first item holding it.
 * Append, removal and identifier changes update the index directly while identifiers are unique;
 * once one is shared, a removal or move may only mark it dirty, and the next FindById rebuilds it.
 * Stream records are gathered in one pending item that joins the list at its end tag, while XML
 * items are added first and then read.
 */
#include "core/model/list_cleared.h"

#include <algorithm>
#include <stdexcept>

#include "core/format/stream.h"
#include "core/format/xml_parser.h"
#include "core/model/link_id.h"
#include "core/platform/dialogs.h"
#include "core/platform/errors.h"

namespace dravelin {

TListCleared::~TListCleared() { Clear(); }

std::unique_ptr<TBase> TListCleared::CreateItemWithId() {
  std::unique_ptr<TBase> item = CreateItem();
  item->ID = NextId();
  return item;
}

TBase* TListCleared::AddNew() { return Append(CreateItemWithId()); }

TBase* TListCleared::Append(std::unique_ptr<TBase> item) {
  TBase* raw = item.release();
  raw->owner_list_ = this;
  items_.push_back(raw);
  NoteLinkEdit();
  // emplace keeps an existing entry, which is right here because the new item stands last. A dirty
  // index is left alone, since the rebuild will see this item anyway.
  if (!index_dirty_ && !index_.emplace(raw->ID, raw).second) duplicates_ = true;
  return raw;
}

void TListCleared::RecalcNextId() {
  // Starting from 0 ignores negative identifiers: with 3, 9 and -2 the counter becomes 9 and
  // NextId then returns 10.
  int32_t largest = 0;
  for (const TBase* b : items_)
    if (b->ID > largest) largest = b->ID;
  next_id_ = largest;
}

void TListCleared::RebuildIndex() const {
  index_.clear();
  duplicates_ = false;
  for (TBase* item : items_)
    if (!index_.emplace(item->ID, item).second) duplicates_ = true;
  index_dirty_ = false;
}

void TListCleared::Forget(TBase& item) {
  item.owner_list_ = nullptr;
  NoteLinkEdit();
  if (index_dirty_) return;
  auto it = index_.find(item.ID);
  // A later item sharing the identifier is not the one indexed, so its removal changes nothing in
  // the index.
  if (it == index_.end() || it->second != &item) return;
  if (duplicates_)
    index_dirty_ = true;  // a later item of the same ID becomes the first
  else
    index_.erase(it);
}

void TListCleared::PositionsChanged() {
  index_dirty_ = index_dirty_ || duplicates_;
  NoteLinkEdit();
}

// Runs after the item took its new identifier: item.ID is the new key, old_id the one the index
// may still hold.
void TListCleared::IdChanged(TBase& item, int32_t old_id) {
  if (index_dirty_) return;
  if (auto it = index_.find(old_id); it != index_.end() && it->second == &item) {
    // Another item may share old_id and must take over its entry; only a rebuild in list order
    // finds it.
    if (duplicates_) {
      index_dirty_ = true;
      return;
    }
    index_.erase(it);
  }
  if (!index_.emplace(item.ID, &item).second) {
    // which of the two comes first depends on their positions
    duplicates_ = true;
    index_dirty_ = true;
  }
}

TBase* TListCleared::FindById(int32_t id) const {
  if (index_dirty_) RebuildIndex();
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : it->second;
}

int TListCleared::IndexOfId(int32_t id) const {
  const TBase* item = FindById(id);
  if (!item) return -1;
  return static_cast<int>(std::find(items_.begin(), items_.end(), item) - items_.begin());
}

TBase* TListCleared::FindByName(std::string_view name) const {
  for (TBase* b : items_)
    if (b->NAME == name) return b;
  return nullptr;
}

void TListCleared::DeleteAt(int position) {
  TBase* item = Get(position);
  // Get returns nullptr for -1 and throws by itself for other positions outside the list.
  if (!item) throw std::out_of_range("List index out of bounds (-1)");
  items_.erase(items_.begin() + position);
  // Forget reads the item's identifier, so it must run before the delete.
  Forget(*item);
  delete item;
}

void TListCleared::DeleteById(int32_t id) {
  const int i = IndexOfId(id);
  if (i >= 0) DeleteAt(i);
}

void TListCleared::Clear() {
  if (!items_.empty()) NoteLinkEdit();
  for (TBase* b : items_) {
    b->owner_list_ = nullptr;
    delete b;
  }
  items_.clear();
  index_.clear();
  index_dirty_ = duplicates_ = false;
}

// The counter does not follow the copied identifiers; call RecalcNextId before adding new items,
// or NextId may repeat one.
void TListCleared::AppendCopies(const TNewList& source) {
  for (const TBase* b : source.items()) {
    std::unique_ptr<TBase> copy = CreateItem();
    copy->Assign(*b);
    Append(std::move(copy));
  }
}

void TListCleared::ApplyChange(const TBase& copy) {
  switch (copy.EditState) {
    case kNew: {
      std::unique_ptr<TBase> item = CreateItem();
      item->Assign(copy);
      Append(std::move(item));
      break;
    }
    case kDeleted:
      DeleteById(copy.ID);
      break;
    case kModified:
      // A working copy whose identifier is no longer in the list is dropped silently.
      if (TBase* item = FindById(copy.ID)) item->Assign(copy);
      break;
    default:
      break;
  }
}

void TListCleared::BeginStreamItem() {
  if (stream_item_)
    ShowError(FormatMsg("Chyba, SSTwrk je jiz naplnen %s", {ClassName()}));
  stream_item_ = CreateItem();
}

void TListCleared::ReadStreamTag(TStreamReader& stream, uint16_t tag) {
  if (tag == kEndOfRecord) {
    CommitStreamItem();
    return;
  }
  if (!stream_item_) BeginStreamItem();  // a field before any record start opens one
  stream_item_->ReadTaggedField(stream, tag);
}

void TListCleared::CommitStreamItem() {
  // The move leaves stream_item_ empty, so the next field tag opens a fresh record and a second
  // end tag adds nothing.
  if (stream_item_) Append(std::move(stream_item_));
}

void TListCleared::WriteStream(TStreamWriter& stream) const {
  for (const TBase* b : items_) b->WriteTagged(stream);
}

void TListCleared::ReadXmlList(const TXmlElement& element) {
  // A throwaway item supplies the element name, so a list that cannot create items throws here
  // even when the element has no children.
  const std::string item_tag = CreateItem()->XmlTag();
  for (int i = 0; i < element.ChildCount(); ++i) {
    const TXmlElement& child = element.Child(i);
    // AddNew advances the counter for each child, whatever identifier the file then sets.
    if (child.kind() == XmlNodeKind::Element && child.name() == item_tag) AddNew()->ReadXml(child);
  }
}

void TListCleared::WriteXmlList(TextLines& lines) const {
  const std::string tag = ListTag();
  lines.push_back("<" + tag + ">");
  for (const TBase* b : items_) b->WriteXml(lines);
  lines.push_back("</" + tag + ">");
}

std::string TListCleared::ListTag() const {
  throw EAbstractError(std::string("Abstract error: ") + ClassName() + " has no XML list element");
}

}  // namespace dravelin
