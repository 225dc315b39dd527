// How a Firebird/InterBase domain maps onto the data types of the InterBase type sets: dialect 1
// (platform 10) and Firebird 3 dialect 3 (platform 80).
#pragma once

#include <cstdint>
#include <string>

#include "core/reverse/catalogue.h"
#include "core/reverse/mapped_type.h"

namespace dravelin {

// Platform IDs of the two InterBase type sets.
inline constexpr int32_t kInterbaseDialect1Platform = 10;
inline constexpr int32_t kFirebird3Platform = 80;
// The model type of a computed column.
inline constexpr int32_t kComputedType = 200;

// The type of the domain in the type set of platform (80: the Firebird 3 set; any other: the
// dialect-1 set). identity marks an identity column (an INTEGER or BIGINT one becomes the set's
// identity type when it has one). Text is the type as SQL declares it (procedure parameters use
// it). Catalogue types no set knows become Char(20,0).
MappedType MapInterbaseType(const tFields2& domain, int32_t platform, bool identity = false);

}  // namespace dravelin
