/*
 * Passes pending areas to the context for invalidation.
 */
#include "core/diagram/update_list.h"

#include "core/diagram/graphcontext.h"

namespace dravelin {

void TUpdaterect::Apply(tgraphcontext& context) const {
  context.InvalidateRect({Left, Top, Right, Bottom});
}

void TUpdatergn::Apply(tgraphcontext& context) const { context.InvalidateRegion(Points); }

// The items stay listed afterwards; without Clear, the next Flush applies them again.
void TUpdateList::Flush() const {
  for (const auto& item : items_) item->Apply(*Context);
}

}  // namespace dravelin
