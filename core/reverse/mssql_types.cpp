// The type map of SQL Server columns.
#include "core/reverse/mssql_types.h"

namespace dravelin {

namespace {

// (user type, system type, model type): the system types of SQL Server 2012 and later by their
// type IDs (user_type_id equals system_type_id for them), and sysname.
struct TypeEntry {
  int32_t user_type, type_code, model_type;
};
constexpr TypeEntry kTypeMap[] = {
    {175, 175, 10},   // char
    {239, 239, 15},   // nchar
    {167, 167, 20},   // varchar
    {231, 231, 25},   // nvarchar
    {256, 231, 25},   // sysname
    {52, 52, 30},     // smallint
    {48, 48, 35},     // tinyint
    {56, 56, 40},     // int
    {127, 127, 45},   // bigint
    {59, 59, 50},     // real
    {62, 62, 60},     // float
    {61, 61, 70},     // datetime
    {58, 58, 71},     // smalldatetime
    {40, 40, 72},     // date
    {41, 41, 73},     // time
    {42, 42, 74},     // datetime2
    {43, 43, 75},     // datetimeoffset
    {35, 35, 80},     // text
    {99, 99, 85},     // ntext
    {106, 106, 90},   // decimal
    {108, 108, 100},  // numeric
    {60, 60, 110},    // money
    {122, 122, 111},  // smallmoney
    {104, 104, 120},  // bit
    {173, 173, 130},  // binary
    {165, 165, 140},  // varbinary
    {34, 34, 150},    // image
    {36, 36, 160},    // uniqueidentifier
    {189, 189, 170},  // timestamp (rowversion)
    {241, 241, 180},  // xml
};

}  // namespace

int32_t MssqlModelType(int32_t user_type, int32_t type_code, bool user_defined) {
  if (user_type != 0)
    for (const TypeEntry& e : kTypeMap)
      if (e.user_type == user_type) return e.model_type;
  for (const TypeEntry& e : kTypeMap)
    if (e.user_type == user_type && e.type_code == type_code) return e.model_type;
  if (!user_defined)
    for (const TypeEntry& e : kTypeMap)
      if (e.type_code == type_code) return e.model_type;
  return 0;
}

MappedType MssqlSizedType(int32_t model_type, int32_t length, int32_t scale) {
  switch (model_type) {
    case 20:
    case 25:
    case 140:
      if (length < 0) return {model_type == 20 ? 26 : model_type == 25 ? 27 : 28, 0, 0, ""};
      return {model_type, length, 0, ""};
    case 10:
    case 15:
    case 130:
      return {model_type, length, 0, ""};
    case 90:
    case 100:
      return {model_type, length, scale, ""};
    default:
      return {model_type, 0, 0, ""};
  }
}

int32_t MssqlIdentityType(int32_t model_type) {
  constexpr int32_t kInt = 40, kBigint = 45, kIntIdentity = 47, kBigintIdentity = 48;
  switch (model_type) {
    case kInt:
      return kIntIdentity;
    case kBigint:
      return kBigintIdentity;
    default:
      return model_type;
  }
}

}  // namespace dravelin
