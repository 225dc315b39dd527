// tlistbase: one layer of a diagram, which owns its objects in drawing order.
#pragma once

#include <memory>
#include <vector>

#include "core/diagram/graph_base.h"

namespace dravelin {

class tlistbase {
 public:
  void Append(std::unique_ptr<TGraph_Base> object) { items_.push_back(std::move(object)); }
  // Position of the object, or -1.
  int IndexOf(const TGraph_Base* object) const;
  // Moves the object to the end; false when it is not in the layer.
  bool MoveToEnd(const TGraph_Base* object);
  // Frees every object.
  void Clear() { items_.clear(); }
  size_t Count() const { return items_.size(); }
  TGraph_Base* Get(size_t index) const { return items_[index].get(); }
  TGraph_Base* Last() const { return items_.empty() ? nullptr : items_.back().get(); }

 private:
  std::vector<std::unique_ptr<TGraph_Base>> items_;
};

}  // namespace dravelin
