/*
 * Keeps the selection in two places, Current for a single object and items_ for several, and an
 * object may be in both. Drawing, invalidating and measuring visit both places, so a listed
 * Current is handled twice there without changing the result. Moving adds up, so MoveBy uses just
 * one of them.
 */
#include "core/diagram/selection.h"

#include <algorithm>
#include <optional>

#include "core/diagram/graph_base.h"

namespace dravelin {

bool tlistselected::Contains(const TGraph_Base* object) const {
  return std::find(items_.begin(), items_.end(), object) != items_.end();
}

void tlistselected::Select(TGraph_Base* object) {
  if (!Contains(object)) ClearSelection();
  Current = object;
}

// With Current A and an empty list, adding B leaves A, B listed; adding A itself lists it once.
void tlistselected::Add(TGraph_Base* object) {
  if (items_.empty() && Current) items_.push_back(Current);
  if (!Contains(object)) items_.push_back(object);
}

void tlistselected::ClearSelection() {
  Active = false;
  // Redrawing comes before Reset, which drops the pointers that RedrawAll walks.
  RedrawAll();
  Reset();
  Active = true;
}

void tlistselected::Reset() {
  Current = nullptr;
  items_.clear();
}

void tlistselected::RedrawAll() {
  if (Current) Current->Draw();
  for (TGraph_Base* o : items_) o->Draw();
}

void tlistselected::InvalidateAll() {
  if (Current) Current->Invalidate();
  for (TGraph_Base* o : items_) o->Invalidate();
}

TGraph_Base* tlistselected::CurrentOrLast() const {
  if (Current) return Current;
  return items_.empty() ? nullptr : items_.back();
}

DRect tlistselected::BoundingRect() {
  // starts from the first rectangle, so a selection without Current is not stretched to (0, 0)
  std::optional<DRect> r;
  auto unite = [&](TGraph_Base* o) {
    const DRect own = o->GetRect();
    r = r ? r->United(own) : own;
  };
  if (Current) unite(Current);
  for (TGraph_Base* o : items_) unite(o);
  return r.value_or(DRect{});
}

void tlistselected::MoveBy(int32_t dx, int32_t dy) {
  if (items_.empty()) {
    if (Current) Current->MoveBy(dx, dy);
    return;
  }
  for (TGraph_Base* o : items_) o->MoveBy(dx, dy);
}

}  // namespace dravelin
