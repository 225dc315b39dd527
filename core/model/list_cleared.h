// TListCleared: the owning list of one kind of model object. It hands out identifiers, finds items
// by identifier in constant time, deletes and copies them, applies editors' working copies and
// reads and writes its items in both file forms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/model/base.h"
#include "core/model/new_list.h"
#include "core/platform/text.h"

namespace dravelin {

class TProjekt;
class TStreamReader;
class TStreamWriter;
class TXmlElement;

class TListCleared : public TNewList {
 public:
  // A list of the project (or of no project when project is nullptr).
  explicit TListCleared(TProjekt* project) : project_(project) {}
  ~TListCleared() override;

  TProjekt* project() const { return project_; }
  // The class name, as messages name the list.
  virtual const char* ClassName() const = 0;

  // A new object of the element class with ID 0, not added. Throws EAbstractError for lists
  // that hold no objects.
  virtual std::unique_ptr<TBase> CreateItem() const = 0;
  // CreateItem with the next identifier; not added.
  virtual std::unique_ptr<TBase> CreateItemWithId();
  // CreateItemWithId, then appended; some lists give the object a default name here.
  virtual TBase* AddNew();
  // Appends an object the caller made; the list owns it from now on.
  TBase* Append(std::unique_ptr<TBase> item);

  // Advances the identifier counter and returns the new value (the first is 1). Past the largest
  // identifier (a loaded file may hold it) the counter wraps to the most negative one, as it always
  // has; the step is done unsigned so the wrap is defined.
  int32_t NextId() { return next_id_ = static_cast<int32_t>(static_cast<uint32_t>(next_id_) + 1u); }
  // The last identifier given out (0 before the first).
  int32_t LastId() const { return next_id_; }
  // Sets the counter to the largest ID among the items (0 when empty).
  void RecalcNextId();

  // Position of the first item with that ID, or -1.
  int IndexOfId(int32_t id) const;
  // The first item with that ID, or nullptr. Constant time.
  TBase* FindById(int32_t id) const;
  // The first item whose NAME equals the text exactly (letter case counts), or nullptr.
  TBase* FindByName(std::string_view name) const;

  // Destroys the item at position and removes it (throws std::out_of_range outside the list).
  void DeleteAt(int position);
  // DeleteAt of IndexOfId; nothing when absent.
  void DeleteById(int32_t id);
  // Destroys every item and empties the list; the identifier counter stays.
  void Clear();

  // For each item of the source, in order: CreateItem, Assign (identifiers kept), append.
  void AppendCopies(const TNewList& source);
  // Applies an editor's working copy by its EditState: 1 new → a copy appended (keeping its ID),
  // 2 deleted → DeleteById, 4 modified → Assign onto the item of that ID, 0 and 3 → nothing.
  virtual void ApplyChange(const TBase& copy);

  // Binary stream reading, record by record: BeginStreamItem at a record's kind tag, then each
  // field tag to ReadStreamTag; tag 501 appends the record (CommitStreamItem).
  void BeginStreamItem();
  virtual void ReadStreamTag(TStreamReader& stream, uint16_t tag);
  void CommitStreamItem();
  // WriteTagged of every item, in list order.
  void WriteStream(TStreamWriter& stream) const;

  // For each child element named as the items' element: AddNew, then ReadXml (the file's ID
  // replaces the new one).
  virtual void ReadXmlList(const TXmlElement& element);
  // "<ListTag>", WriteXml of every item, "</ListTag>".
  virtual void WriteXmlList(TextLines& lines) const;
  // The list's element name in XML; throws EAbstractError for lists that have none.
  virtual std::string ListTag() const;

  // Destroys every item for which pred is true, in one pass.
  template <typename Pred>
  void DeleteIf(Pred pred) {
    size_t keep = 0;
    for (TBase* item : items_) {
      if (pred(*item)) {
        Forget(*item);
        delete item;
      } else {
        items_[keep++] = item;
      }
    }
    items_.resize(keep);
  }

 protected:
  // Only with shared identifiers does the order decide which item is the first of its ID. A new
  // order counts as an edit of the links.
  void PositionsChanged() override;

 private:
  friend class ObjectId;
  using TNewList::Add;  // an owning list takes objects through Append only
  using TNewList::AddAll;
  using TNewList::Put;

  void IdChanged(TBase& item, int32_t old_id);
  // Takes a removed item out of the index.
  void Forget(TBase& item);
  void RebuildIndex() const;

  TProjekt* project_;
  int32_t next_id_ = 0;
  std::unique_ptr<TBase> stream_item_;
  // ID → the first item with it. Kept in step with every change; rebuilt (lazily) only when
  // items share an identifier and one of them goes or moves.
  mutable std::unordered_map<int32_t, TBase*> index_;
  mutable bool index_dirty_ = false;
  mutable bool duplicates_ = false;  // some identifier is shared by several items
};

}  // namespace dravelin
