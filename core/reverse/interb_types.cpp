// The catalogue's type codes (RDB$FIELD_TYPE) onto the type sets' data types.
#include "core/reverse/interb_types.h"

#include <cstdlib>

namespace dravelin {

namespace {

// RDB$FIELD_TYPE codes.
enum : int32_t {
  kSmallint = 7,
  kInteger = 8,
  kQuad = 9,
  kFloat = 10,
  kDFloat = 11,
  kSqlDate = 12,
  kTime = 13,
  kChar = 14,
  kInt64 = 16,
  kBoolean = 23,
  kDouble = 27,
  kTimestamp = 35,
  kVarchar = 37,
  kCstring = 40,
  kBlob = 261
};

std::string Fmt(const char* name, int32_t a) {
  return std::string(name) + "(" + std::to_string(a) + ")";
}
std::string Fmt(const char* name, int32_t a, int32_t b) {
  return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

// An exact numeric: NUMERIC unless the server recorded DECIMAL (sub-type 2); the precision the
// server stores, else the widest the storage holds.
MappedType Exact(const tFields2& d, int32_t storage_digits) {
  const int32_t length = d.FieldPrecision > 0 ? d.FieldPrecision : storage_digits;
  const int32_t decimals = std::abs(d.FieldScale);
  if (d.FieldSubType == 2) return {90, length, decimals, Fmt("Decimal", length, decimals)};
  return {100, length, decimals, Fmt("Numeric", length, decimals)};
}

// Characters of a text column: RDB$CHARACTER_LENGTH when the server has it (multi-byte sets
// store more bytes than characters), else the byte length.
int32_t Characters(const tFields2& d) {
  return d.CharacterLength > 0 ? d.CharacterLength : d.FieldLength;
}

}  // namespace

MappedType MapInterbaseType(const tFields2& d, int32_t platform, bool identity) {
  const bool fb3 = platform == kFirebird3Platform;
  const bool scaled = d.FieldScale != 0;
  // an INTEGER, SMALLINT or BIGINT with sub-type 1 or 2 is a NUMERIC or DECIMAL of scale 0
  const bool exact = scaled || d.FieldSubType == 1 || d.FieldSubType == 2;
  switch (d.FieldType) {
    case kSmallint:
      return exact ? Exact(d, 4) : MappedType{30, 0, 0, "SmallInt"};
    case kInteger:
      if (exact) return Exact(d, 9);
      if (identity && fb3) return {45, 0, 0, "Integer"};
      return {40, 0, 0, "Integer"};
    case kQuad:
      return {40, 0, 0, ""};
    case kFloat:
    case kDFloat:
      return {50, 0, 0, "Float"};
    case kDouble:
      return scaled ? Exact(d, 15) : MappedType{60, 0, 0, "Double precision"};
    case kInt64:
      if (exact) return Exact(d, 18);
      if (!fb3) return {100, 18, 0, Fmt("Numeric", 18, 0)};
      if (identity) return {46, 0, 0, "BigInt"};
      return {35, 0, 0, "BigInt"};
    case kSqlDate:
      return fb3 ? MappedType{71, 0, 0, "Date"} : MappedType{70, 0, 0, "Date"};
    case kTime:
      return fb3 ? MappedType{72, 0, 0, "Time"} : MappedType{70, 0, 0, "Date"};
    case kTimestamp:
      return fb3 ? MappedType{70, 0, 0, "Timestamp"} : MappedType{70, 0, 0, "Date"};
    case kBoolean:
      return fb3 ? MappedType{95, 0, 0, "Boolean"} : MappedType{30, 0, 0, "SmallInt"};
    case kChar:
      return {10, Characters(d), 0, Fmt("Char", Characters(d))};
    case kVarchar:
    case kCstring:
      return {20, Characters(d), 0, Fmt("Varchar", Characters(d))};
    case kBlob:
      if (d.FieldSubType == 1) return {85, 0, 0, "Blob sub_type 1"};
      return {80, d.SegmentLength, d.FieldSubType, Fmt("Blob", d.SegmentLength, d.FieldSubType)};
    default:
      return {10, 20, 0, Fmt("Char", 20, 0)};
  }
}

}  // namespace dravelin
