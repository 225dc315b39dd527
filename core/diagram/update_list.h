// The pending redraw regions of a diagram: rectangles and thin bands around line segments, in
// diagram units, applied to the window at the next flush.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/diagram/geometry.h"

namespace dravelin {

class tgraphcontext;

class TUpdate {
 public:
  virtual ~TUpdate() = default;
  // Invalidates the area in the context's window.
  virtual void Apply(tgraphcontext& context) const = 0;
};

class TUpdaterect : public TUpdate {
 public:
  explicit TUpdaterect(const DRect& r) : Left(r.left), Top(r.top), Right(r.right), Bottom(r.bottom) {}
  int32_t Left, Top, Right, Bottom;
  void Apply(tgraphcontext& context) const override;
};

class TUpdatergn : public TUpdate {
 public:
  explicit TUpdatergn(const std::array<DPoint, 5>& points) : Points(points) {}
  std::array<DPoint, 5> Points;  // the last equals the first
  void Apply(tgraphcontext& context) const override;
};

class TUpdateList {
 public:
  explicit TUpdateList(tgraphcontext& context) : Context(&context) {}
  tgraphcontext* Context;

  void Add(std::unique_ptr<TUpdate> update) { items_.push_back(std::move(update)); }
  // Applies every item in list order.
  void Flush() const;
  // Frees every item.
  void Clear() { items_.clear(); }
  size_t Count() const { return items_.size(); }
  const TUpdate& Get(size_t index) const { return *items_[index]; }

 private:
  std::vector<std::unique_ptr<TUpdate>> items_;
};

}  // namespace dravelin
