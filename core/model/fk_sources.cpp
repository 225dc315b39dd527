/*
 * Keeps the source pairs and reports real changes through NoteLinkEdit; adding a known pair,
 * assigning equal contents or clearing an empty list reports nothing.
 */
#include "core/model/fk_sources.h"

#include <algorithm>

#include "core/model/link_id.h"

namespace dravelin {

FkSourceList& FkSourceList::operator=(const FkSourceList& other) {
  if (items_ != other.items_) {
    items_ = other.items_;
    NoteLinkEdit();
  }
  return *this;
}

void FkSourceList::Add(FkSource source) {
  if (std::find(items_.begin(), items_.end(), source) != items_.end()) return;
  items_.push_back(source);
  NoteLinkEdit();
}

void FkSourceList::ReplaceSource(int32_t from, int32_t to) {
  for (FkSource& s : items_)
    if (s.attribute == from && from != to) {
      s.attribute = to;
      NoteLinkEdit();
    }
}

void FkSourceList::clear() {
  if (items_.empty()) return;
  items_.clear();
  NoteLinkEdit();
}

}  // namespace dravelin
