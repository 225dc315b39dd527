/*
 * Checks the name table of the expression language. Names are compared by their first fifteen
 * characters without regard to case, functions and macros are looked up separately, and the first
 * matching entry wins.
 */
#include "core/generator/seznam_funkci.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

TEST(SeznamFunkci, LooksUpOnFifteenCaseInsensitiveCharacters) {
  const seznam_funkci& t = seznam_funkci::Builtin();
  struct Case {
    const char* name;
    FunctionKind kind;
    int code;  // 0: not found
  };
  // The cut explains the pairs: PERMISSTABLEROL and PERMISSTABLEUSE still differ, while both
  // procedure names shrink to PERMISSPROCEDUR. A shorter name such as ROUN does not match as a
  // prefix.
  const Case cases[] = {
      {"round", FunctionKind::kFunction, 1},
      {"InTtOsTr", FunctionKind::kFunction, 107},
      {"forprocedure", FunctionKind::kMacro, 413},
      {"PERMISSTABLEROLE", FunctionKind::kMacro, 422},
      {"PERMISSTABLEUSER", FunctionKind::kMacro, 423},
      // Both procedure-permission names reach the first of the two equal entries.
      {"PERMISSPROCEDUREROLE", FunctionKind::kMacro, 424},
      {"PERMISSPROCEDUREUSER", FunctionKind::kMacro, 424},
      {"templatefromfile", FunctionKind::kMacro, 510},
      {"TEMPLATEFROMFILEANDMORE", FunctionKind::kMacro, 510},
      // Functions and macros are separate look-ups.
      {"FORCOL", FunctionKind::kFunction, 0},
      {"IF", FunctionKind::kMacro, 0},
      {"ROUN", FunctionKind::kFunction, 0},
  };
  for (const Case& c : cases) {
    const FunctionEntry* e =
        c.kind == FunctionKind::kFunction ? t.FindFunction(c.name) : t.FindMacro(c.name);
    EXPECT_EQ(e ? e->code : 0, c.code) << c.name;
  }
}

TEST(SeznamFunkci, FirstEntryWinsAndNamesAreStoredCut) {
  seznam_funkci t;
  t.Add("HOSTFUNCTIONNAMEX", 500, FunctionKind::kFunction, 1);
  t.Add("hostfunctionnameY", 501, FunctionKind::kFunction, 1);
  EXPECT_EQ(t.Entries()[0].name, "HOSTFUNCTIONNAM");
  // All three spellings agree in their first fifteen characters, so a third ending finds the first
  // entry and 501 is not reached.
  EXPECT_EQ(t.FindFunction("HostFunctionNameZ")->code, 500);
}

}  // namespace
}  // namespace dravelin
