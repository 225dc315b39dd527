// How the data types of one platform reach another: a source type goes to the target type of the
// same TRANSFORMCODE, else to the first target type its TRANSFORMTO names (with the length and
// decimals that entry gives), else to the target's default type. Platform conversion and pasting
// a fragment onto another platform both move their objects' types this way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "core/platforms/typ_sady.h"

namespace dravelin {

// The way objects of one source type reach the target.
struct TypeRoute {
  // Unknown: the source platform has no type of that ID. Direct: a target type of the same code.
  // Fallback: a target type a TRANSFORMTO entry names. Default: no counterpart.
  enum Kind { Unknown, Direct, Fallback, Default };
  Kind kind = Unknown;
  const TTyp* source = nullptr;
  const TTyp* target = nullptr;        // the default type for Unknown and Default
  int32_t length = -1, decimals = -1;  // of the fallback entry; -1 for none
  bool rewritten = true;               // the target writes the type differently (its PHNAME)
};

// The routes from one platform's types to another's, each resolved once.
class TypeRoutes {
 public:
  // source may be nullptr (a platform the application does not have): every type is Unknown.
  // fallback is the target's default type.
  TypeRoutes(const TTyp_sady* source, const TTyp_sady& target, const TTyp& fallback)
      : source_(source), target_(target), default_(fallback) {}

  // The route of the source type of that ID.
  const TypeRoute& Of(int32_t type_id);

  // Moves the object (a domain or an attribute) along its type's route: ChangeType for Direct;
  // ChangeType for Fallback, then the entry's length (-1: the new type's DEFAULTLENGTH) raised to
  // MINLENGTH and cut to MAXLENGTH, decimals likewise; ApplyTypeDefaults of the default type
  // otherwise. Returns the route taken.
  template <class Object>
  const TypeRoute& Move(Object& object) {
    const TypeRoute& route = Of(object.IDTYPE);
    switch (route.kind) {
      case TypeRoute::Unknown:
      case TypeRoute::Default:
        object.ApplyTypeDefaults(default_);
        break;
      case TypeRoute::Fallback:
        object.ChangeType(*route.source, *route.target);
        object.LENGTH = route.length == -1
                            ? route.target->DEFAULTLENGTH
                            : Clamp(route.length, route.target->MINLENGTH, route.target->MAXLENGTH);
        object.DECIMAL = route.decimals == -1 ? route.target->DEFAULTDECIMAL
                                              : Clamp(route.decimals, route.target->MINDECIMAL,
                                                      route.target->MAXDECIMAL);
        break;
      case TypeRoute::Direct:
        object.ChangeType(*route.source, *route.target);
        break;
    }
    return route;
  }

 private:
  static int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    return std::max(std::min(value, max), min);
  }
  void Resolve(int32_t type_id, TypeRoute& route) const;

  const TTyp_sady* source_;
  const TTyp_sady& target_;
  const TTyp& default_;
  std::unordered_map<int32_t, TypeRoute> routes_;
};

}  // namespace dravelin
