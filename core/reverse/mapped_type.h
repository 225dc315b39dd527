// A catalogue type mapped onto a platform's data type.
#pragma once

#include <cstdint>
#include <string>

namespace dravelin {

// The data type's ID in the type set, with its length, decimals and SQL text.
struct MappedType {
  int32_t IdType = 0;
  int32_t Length = 0;
  int32_t Decimal = 0;
  std::string Text;
};

}  // namespace dravelin
