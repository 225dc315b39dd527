#include "core/model/new_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "core/model/base.h"

namespace dravelin {

TBase* TNewList::Get(int index) const {
  if (index == -1) return nullptr;
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index)];
}

void TNewList::Add(TBase* item) { items_.push_back(item); }

void TNewList::Put(int index, TBase* item) {
  Get(index);  // range check
  items_[static_cast<size_t>(index)] = item;
  PositionsChanged();
}

void TNewList::AddAll(const TNewList& other) {
  const std::vector<TBase*> copy = other.items_;  // the other list may be this one
  items_.insert(items_.end(), copy.begin(), copy.end());
}

bool TNewList::Compare(const TBase* a, const TBase* b) const {
  if (!OnCompare) throw std::runtime_error("Neni nastavena tridici procedura");
  return OnCompare(*this, a, b);
}

void TNewList::Sort() {
  if (items_.size() < 2) return;
  if (!OnCompare) throw std::runtime_error("Neni nastavena tridici procedura");
  // a bubble sort that swaps only when an item belongs after its right neighbour is stable:
  // a stable sort ordering by "b belongs after a" gives the same result in n log n
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const TBase* a, const TBase* b) { return Compare(b, a); });
  PositionsChanged();
}

int TNewList::CountLive() const {
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const TBase* b) { return !b->IsDeleted(); }));
}

bool TNewList::AllIdsUnique() const {
  std::unordered_set<int32_t> seen;
  for (const TBase* b : items_)
    if (!seen.insert(b->ID).second) return false;
  return true;
}

void TTempList::FreeAll() {
  for (TBase* b : items_) delete b;
  items_.clear();
}

}  // namespace dravelin
