// The data types of SQL Server columns on the shipped SQL Server type set.
#pragma once

#include <cstdint>

#include "core/reverse/mapped_type.h"

namespace dravelin {

// The ID of the shipped SQL Server type set.
inline constexpr int32_t kMssqlTypeSet = 20;
// The model type a column takes when nothing else gives one.
inline constexpr int32_t kMssqlFallbackType = 10;
// The type set's type of a computed column.
inline constexpr int32_t kMssqlComputedType = 200;

// The model type of a column (or user-defined type) of that user type and system type, searched
// in the type map in order: the first entry of the user type (when not 0), the first of both
// codes, the first of the system type (not for a column of a user-defined type, which the
// dictionary gives). 0 when the map has none.
int32_t MssqlModelType(int32_t user_type, int32_t type_code, bool user_defined);

// The model type with its length and decimals: character and binary types keep the length,
// decimal and numeric the precision and scale, the others neither. A character or binary length
// of -1 (max) gives the type set's max type.
MappedType MssqlSizedType(int32_t model_type, int32_t length, int32_t scale);

// The type set's identity type of an identity column of that model type (int identity, bigint
// identity), so the model's script makes the column an identity column again; other types are
// kept.
int32_t MssqlIdentityType(int32_t model_type);

}  // namespace dravelin
