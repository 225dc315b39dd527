/*
 * Finds an object in a layer by comparing addresses, and brings it to the end of the drawing
 * order.
 */
#include "core/diagram/layer_list.h"

#include <algorithm>

namespace dravelin {

int tlistbase::IndexOf(const TGraph_Base* object) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == object) return static_cast<int>(i);
  return -1;
}

bool tlistbase::MoveToEnd(const TGraph_Base* object) {
  const int i = IndexOf(object);
  if (i < 0) return false;
  // Rotating by one keeps the others in order: moving B in A B C D gives A C D B.
  std::rotate(items_.begin() + i, items_.begin() + i + 1, items_.end());
  return true;
}

}  // namespace dravelin
