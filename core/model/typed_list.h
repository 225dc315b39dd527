// The typed lists: a TListCleared whose items are all of one element class, with typed access,
// and the owner queries of lists whose items belong to a parent object by an identifier field.
#pragma once

#include <memory>

#include "core/model/list_cleared.h"

namespace dravelin {

template <class T>
class TTypedList : public TListCleared {
 public:
  using TListCleared::TListCleared;
  using Element = T;

  std::unique_ptr<TBase> CreateItem() const override { return std::make_unique<T>(); }

  T* Get(int index) const { return static_cast<T*>(TListCleared::Get(index)); }
  T* FindById(int32_t id) const { return static_cast<T*>(TListCleared::FindById(id)); }
  T* FindByName(std::string_view name) const {
    return static_cast<T*>(TListCleared::FindByName(name));
  }
  T* AddNew() override { return static_cast<T*>(TListCleared::AddNew()); }
  using TListCleared::Append;
  // Destroys every item for which pred (called with const T&) is true, in one pass.
  template <class Pred>
  void DeleteWhere(Pred pred) {
    this->DeleteIf([&](const TBase& b) { return pred(static_cast<const T&>(b)); });
  }
  T* Append(std::unique_ptr<T> item) {
    return static_cast<T*>(TListCleared::Append(std::move(item)));
  }

  // Iterates the items as T.
  class Iterator {
   public:
    explicit Iterator(TBase* const* p) : p_(p) {}
    T& operator*() const { return *static_cast<T*>(*p_); }
    Iterator& operator++() {
      ++p_;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return p_ != o.p_; }

   private:
    TBase* const* p_;
  };
  Iterator begin() const { return Iterator(items().data()); }
  Iterator end() const { return Iterator(items().data() + items().size()); }
};

// A typed list whose items name their parent object in the field Owner (an identifier field).
template <class T, auto Owner>
class TOwnedList : public TTypedList<T> {
 public:
  using TTypedList<T>::TTypedList;

  // Appends to the target a copy of every item whose owner field is owner_id.
  void CopyOwnedTo(int32_t owner_id, TTempList& target) const {
    for (const T& item : *this)
      if (item.*Owner == owner_id) target.Add(Copy(item).release());
  }
  void CopyOwnedTo(int32_t owner_id, TListCleared& target) const {
    for (const T& item : *this)
      if (item.*Owner == owner_id) target.Append(Copy(item));
  }
  // Appends to the target a copy of every item.
  void CopyAllTo(TTempList& target) const {
    for (const T& item : *this) target.Add(Copy(item).release());
  }
  int CountOwned(int32_t owner_id) const {
    int n = 0;
    for (const T& item : *this) n += item.*Owner == owner_id;
    return n;
  }
  // Destroys every item whose owner field is owner_id.
  void DeleteOwned(int32_t owner_id) {
    this->DeleteIf(
        [owner_id](const TBase& b) { return static_cast<const T&>(b).*Owner == owner_id; });
  }

 private:
  std::unique_ptr<TBase> Copy(const T& item) const {
    std::unique_ptr<TBase> copy = this->CreateItem();
    copy->Assign(item);
    return copy;
  }
};

}  // namespace dravelin
