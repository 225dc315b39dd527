// The columns of one index or alternate key while its editor is open: private copies of the
// entity editor's columns of that key, added from the entity's attributes, removed, reordered,
// and on acceptance put back in place of the key's columns in the entity editor's list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/atribut.h"
#include "core/model/list_cleared.h"
#include "gui/editors/entity_form.h"

namespace dravelin::gui {

// A new key of the list for the entity (Owner set) when none is given to edit, else nullptr.
template <class Key, int32_t Key::*Owner>
std::unique_ptr<Key> NewKeyUnlessGiven(const Key* given, TListCleared& list, int32_t entity) {
  if (given) return nullptr;
  std::unique_ptr<Key> fresh(static_cast<Key*>(list.CreateItemWithId().release()));
  (*fresh).*Owner = entity;
  return fresh;
}

// Item is TIndex_item or TAlterKeyItem; Owner its field naming the key.
template <class Item, int32_t Item::*Owner>
class KeyColumns {
 public:
  // Copies of the columns of the key in list, in list order, then by ORD (equal ORDs keep their
  // order); new columns take their identifiers from ids.
  KeyColumns(const WorkingList<Item>& list, int32_t key, TListCleared& ids) : key_(key), ids_(ids) {
    for (const auto& item : list)
      if ((*item).*Owner == key) {
        auto copy = std::make_unique<Item>();
        copy->Assign(*item);
        items_.push_back(std::move(copy));
      }
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return a->ORD < b->ORD; });
  }

  const WorkingList<Item>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Has(int row) const { return row >= 0 && row < Count(); }
  Item& At(int row) { return *items_[row]; }

  // Appends a new column of the attribute, named by its column name, with the next identifier.
  // Nothing for no attribute or one already a column; answers whether one was added.
  bool Add(const TAtribut* attribute) {
    if (!attribute) return false;
    for (const auto& item : items_)
      if (item->IDATR == attribute->ID) return false;
    auto item = std::make_unique<Item>();
    item->ID = ids_.NextId();
    (*item).*Owner = key_;
    item->IDATR = attribute->ID;
    item->NAME = attribute->COLNAME.str();
    items_.push_back(std::move(item));
    return true;
  }
  // Drops the column at row (from 0); nothing outside the list.
  void Remove(int row) {
    if (Has(row)) items_.erase(items_.begin() + row);
  }
  // Exchanges the column at row with its neighbour step (-1 above, +1 below) and answers the row
  // it is at now; at either end nothing moves.
  int Move(int row, int step) {
    const int to = row + step;
    if (!Has(row) || !Has(to)) return row;
    std::swap(items_[row], items_[to]);
    return to;
  }
  // The columns' names in order, joined by "," without blanks.
  std::string Joined() const {
    std::string names;
    for (const auto& item : items_) names += (names.empty() ? "" : ",") + item->NAME.str();
    return names;
  }
  // Numbers the columns (ORD 0, 1, 2 …) and puts them in place of the key's columns in list.
  void WriteBack(WorkingList<Item>& list) {
    int32_t ord = 0;
    for (auto& item : items_) item->ORD = ord++;
    std::erase_if(list,
                  [this](const std::unique_ptr<Item>& item) { return (*item).*Owner == key_; });
    for (auto& item : items_) list.push_back(std::move(item));
    items_.clear();
  }

 private:
  int32_t key_;
  TListCleared& ids_;
  WorkingList<Item> items_;
};

}  // namespace dravelin::gui
