// TNewList: an ordered list of references to model objects with a pluggable order; TTempList: the
// list editors fill with working copies.
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace dravelin {

class TBase;

class TNewList {
 public:
  // Ordering predicate: true means a belongs after b.
  using CompareFn = std::function<bool(const TNewList& sender, const TBase* a, const TBase* b)>;

  TNewList() = default;
  virtual ~TNewList() = default;
  TNewList(const TNewList&) = delete;
  TNewList& operator=(const TNewList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // The item at index; -1 yields nullptr; any other index outside the list throws
  // std::out_of_range.
  TBase* Get(int index) const;
  std::span<TBase* const> items() const { return items_; }

  // Appends a reference (the list does not own it).
  void Add(TBase* item);
  // Replaces the reference at index (throws std::out_of_range outside the list).
  void Put(int index, TBase* item);
  // Appends every reference of the other list, in order.
  void AddAll(const TNewList& other);

  CompareFn OnCompare;
  // OnCompare's answer; throws std::runtime_error "Neni nastavena tridici procedura" when unset.
  bool Compare(const TBase* a, const TBase* b) const;
  // Puts the items in order: the smallest first, equal items keeping their order (the result of
  // a bubble sort with Compare, computed by a stable merge sort).
  void Sort();
  // Number of items not marked deleted.
  int CountLive() const;
  // True when no two items share an ID.
  bool AllIdsUnique() const;

 protected:
  // Called after the order or the positions of items changed.
  virtual void PositionsChanged() {}
  std::vector<TBase*> items_;
};

// Working copies of an editor. It owns what it holds: FreeAll (or destroying the list) destroys
// every object.
class TTempList : public TNewList {
 public:
  TTempList() = default;
  ~TTempList() override { FreeAll(); }
  // Destroys every object and empties the list.
  void FreeAll();
};

}  // namespace dravelin
