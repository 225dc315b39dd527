/*
 * Finds the route of a source type on first request and keeps it for later ones. Resolve starts
 * from the default type and replaces it only when a counterpart is found.
 */
#include "core/project/type_route.h"

#include "core/platform/text.h"

namespace dravelin {

const TypeRoute& TypeRoutes::Of(int32_t type_id) {
  // Rehashing an unordered_map does not move its elements, so references returned earlier stay
  // valid.
  auto [it, added] = routes_.try_emplace(type_id);
  if (added) Resolve(type_id, it->second);
  return it->second;
}

void TypeRoutes::Resolve(int32_t type_id, TypeRoute& route) const {
  route.source = source_ ? source_->Types.FindById(type_id) : nullptr;
  route.target = &default_;
  if (!route.source) return;
  const std::string& code = route.source->TRANSFORMCODE;
  // A blank code is not searched for, so two types without codes are not taken as equal.
  const TTyp* equal = Trim(code).empty() ? nullptr : target_.Types.FindTypeByCode(code);
  const TTyp* fallback = equal ? nullptr : target_.Types.FindTypeByCodes(route.source->TRANSFORMTO);
  route.kind = equal ? TypeRoute::Direct : fallback ? TypeRoute::Fallback : TypeRoute::Default;
  if (equal || fallback) route.target = equal ? equal : fallback;
  route.rewritten = !SameText(Trim(route.source->PHNAME), Trim(route.target->PHNAME));
  // the target's code is looked for upper-case, however the definition file writes it
  if (fallback)
    route.source->TransformParams(UpperCase(Trim(fallback->TRANSFORMCODE)), route.length,
                                  route.decimals);
}

}  // namespace dravelin
