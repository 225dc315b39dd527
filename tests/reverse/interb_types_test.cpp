// The catalogue's types onto the two InterBase type sets.
#include <gtest/gtest.h>

#include "core/reverse/interb_types.h"

namespace dravelin {
namespace {

// Feeds one field description per row to MapInterbaseType and compares the type number, length,
// decimals and text it returns with those the row expects. A row lists the numbers of the field
// record first, then the platform, 10 or 80, and whether the column is an identity. Several rows
// differ only in the platform or the identity flag, since the same server type can land on another
// type there: type 16 is BigInt on 80 but Numeric(18,0) on 10.
struct TypeCase {
  const char* what;
  int32_t type, sub_type, scale, length, char_length, segment, precision, platform;
  bool identity;
  MappedType expected;
};

TEST(InterbaseTypes, MapsEveryTypeTheServerReports) {
  // Scales are negative here: type 8 with scale -2 and no precision is expected as Numeric(9,2),
  // with 9 taken from the storage size, while a recorded precision of 8 with scale -3 gives
  // Decimal(8,3). For character types the count of characters wins over the bytes: 40 bytes with a
  // count of 10 give Char(10), and a count of 0 falls back to the byte length.
  const TypeCase cases[] = {
      {"smallint", 7, 0, 0, 2, 0, 0, 0, 80, false, {30, 0, 0, "SmallInt"}},
      {"numeric(4,1) in a smallint", 7, 1, -1, 2, 0, 0, 4, 80, false, {100, 4, 1, "Numeric(4,1)"}},
      {"integer", 8, 0, 0, 4, 0, 0, 0, 10, false, {40, 0, 0, "Integer"}},
      {"integer identity", 8, 0, 0, 4, 0, 0, 0, 80, true, {45, 0, 0, "Integer"}},
      {"no identity type in dialect 1", 8, 0, 0, 4, 0, 0, 0, 10, true, {40, 0, 0, "Integer"}},
      {"numeric(9,2) without precision",
       8,
       0,
       -2,
       4,
       0,
       0,
       0,
       10,
       false,
       {100, 9, 2, "Numeric(9,2)"}},
      {"decimal(8,3)", 8, 2, -3, 4, 0, 0, 8, 80, false, {90, 8, 3, "Decimal(8,3)"}},
      {"numeric(6,0)", 8, 1, 0, 4, 0, 0, 6, 80, false, {100, 6, 0, "Numeric(6,0)"}},
      {"quad", 9, 0, 0, 8, 0, 0, 0, 10, false, {40, 0, 0, ""}},
      {"float", 10, 0, 0, 4, 0, 0, 0, 10, false, {50, 0, 0, "Float"}},
      {"d_float", 11, 0, 0, 8, 0, 0, 0, 10, false, {50, 0, 0, "Float"}},
      {"double", 27, 0, 0, 8, 0, 0, 0, 80, false, {60, 0, 0, "Double precision"}},
      {"dialect-1 numeric(15,2) in a double",
       27,
       0,
       -2,
       8,
       0,
       0,
       0,
       10,
       false,
       {100, 15, 2, "Numeric(15,2)"}},
      {"bigint", 16, 0, 0, 8, 0, 0, 0, 80, false, {35, 0, 0, "BigInt"}},
      {"bigint identity", 16, 0, 0, 8, 0, 0, 0, 80, true, {46, 0, 0, "BigInt"}},
      {"bigint on dialect 1", 16, 0, 0, 8, 0, 0, 0, 10, false, {100, 18, 0, "Numeric(18,0)"}},
      {"numeric(18,4)", 16, 1, -4, 8, 0, 0, 18, 80, false, {100, 18, 4, "Numeric(18,4)"}},
      {"dialect-3 date", 12, 0, 0, 4, 0, 0, 0, 80, false, {71, 0, 0, "Date"}},
      {"time", 13, 0, 0, 4, 0, 0, 0, 80, false, {72, 0, 0, "Time"}},
      {"timestamp", 35, 0, 0, 8, 0, 0, 0, 80, false, {70, 0, 0, "Timestamp"}},
      {"dialect-1 date is a timestamp", 35, 0, 0, 8, 0, 0, 0, 10, false, {70, 0, 0, "Date"}},
      {"boolean", 23, 0, 0, 1, 0, 0, 0, 80, false, {95, 0, 0, "Boolean"}},
      {"boolean on dialect 1", 23, 0, 0, 1, 0, 0, 0, 10, false, {30, 0, 0, "SmallInt"}},
      {"char in bytes", 14, 0, 0, 10, 0, 0, 0, 10, false, {10, 10, 0, "Char(10)"}},
      {"utf8 char counts characters", 14, 0, 0, 40, 10, 0, 0, 80, false, {10, 10, 0, "Char(10)"}},
      {"utf8 varchar", 37, 0, 0, 160, 40, 0, 0, 80, false, {20, 40, 0, "Varchar(40)"}},
      {"cstring", 40, 0, 0, 12, 0, 0, 0, 80, false, {20, 12, 0, "Varchar(12)"}},
      {"binary blob", 261, 0, 0, 8, 0, 80, 0, 80, false, {80, 80, 0, "Blob(80,0)"}},
      {"text blob", 261, 1, 0, 8, 0, 80, 0, 80, false, {85, 0, 0, "Blob sub_type 1"}},
      {"unknown type", 45, 0, 0, 8, 0, 0, 0, 80, false, {10, 20, 0, "Char(20,0)"}},
  };
  for (const TypeCase& c : cases) {
    // A new record for each row, so no value of the row before can leak into this one.
    tFields2 d;
    d.FieldType = c.type;
    d.FieldSubType = c.sub_type;
    d.FieldScale = c.scale;
    d.FieldLength = c.length;
    d.CharacterLength = c.char_length;
    d.SegmentLength = c.segment;
    d.FieldPrecision = c.precision;
    const MappedType t = MapInterbaseType(d, c.platform, c.identity);
    // These checks do not stop at a failure, so one run shows every wrong part of every row, each
    // named by its description.
    EXPECT_EQ(t.IdType, c.expected.IdType) << c.what;
    EXPECT_EQ(t.Length, c.expected.Length) << c.what;
    EXPECT_EQ(t.Decimal, c.expected.Decimal) << c.what;
    EXPECT_EQ(t.Text, c.expected.Text) << c.what;
  }
}

}  // namespace
}  // namespace dravelin
