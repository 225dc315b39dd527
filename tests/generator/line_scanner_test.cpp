/*
 * Checks how template lines are expanded: the scanner copies plain text, passes variables, calls
 * and conditions to a tsablona and puts the results in their place. The fixture's string hook
 * sends literals back through the scanner, so scanner and evaluator call each other. Whether lines
 * are being output is a flag that a condition line changes and that the following lines obey.
 */
#include "core/generator/line_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/generator/map_host.h"
#include "core/platform/calc_error.h"

namespace dravelin {
namespace {

// A host with the character variables templates use for literal special characters and a macro
// that returns its first argument evaluated, as the generator's MACRO2 does.
class ScannerTest : public ::testing::Test {
 protected:
  ScannerTest() : sablona_(host_) {
    const char* chars[][2] = {{"C1", "@"},  {"C2", "%"}, {"C3", "{"}, {"C4", "}"},
                              {"C5", "\""}, {"C6", "'"}, {"TR", "'"}};
    for (const auto& c : chars) host_.SetText(c[0], c[1]);
    host_.SetText("COLNAME", "id");
    host_.SetBool("NOTNULL", true);
    // The lambdas use sablona_ when they are called, not when they are stored, and both members
    // live equally long.
    host_.SetMacro("MACRO2", [this](const std::vector<std::string>& args) {
      return sablona_.EvalText(args.at(0));
    });
    host_.on_string = [this](std::string& s) { s = ExpandActiveElements(sablona_, s); };
  }

  std::string Line(const std::string& line) {
    // Each line starts with output switched on, so no case depends on the one before.
    bool on = true;
    return ExpandLine(sablona_, line, on);
  }
  std::string Lines(const TextLines& lines) { return ExpandLines(sablona_, lines); }

  MapHost host_;
  tsablona sablona_;
};

TEST_F(ScannerTest, ExpandsActiveElementsOfALine) {
  struct Case {
    const char* line;
    const char* expected;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"ab%C2%cd", "ab%cd"},
      {"%C1%%C3%%C4%%C5%%C6%", "@{}\"'"},
      {"  %COLNAME% INTEGER@IF(NOTNULL, ' NOT NULL', '')", "  id INTEGER NOT NULL"},
      {"x@MACRO2('a(b)' + ')')y", "xa(b))y"},
      {"a{TRUE}b", "ab"},  // inline conditions only run
      {"}", "}"},
      {"literal @MACRO2('%COLNAME%')", "literal id"},  // string literals are template lines too
  };
  for (const Case& c : cases) EXPECT_EQ(Line(c.line), c.expected) << c.line;
}

TEST_F(ScannerTest, ConditionLinesSwitchTheFollowingLines) {
  EXPECT_EQ(Lines({"{FALSE}", "x", "{TRUE}", "y"}), "y\r");
  // While output is off, "b" is dropped and "%x%" is not looked up, so the unknown name raises no
  // error. A brace opening the line makes it a condition even without the closing one, and NOTNULL
  // switches "c" on again.
  EXPECT_EQ(Lines({"a", "{1 = 2} ignored text", "b", "%x%", "{NOTNULL", "c"}), "a\rc\r");
  // A condition line is never output, even with the switch on.
  EXPECT_EQ(Lines({"{TRUE}", "{'1'}", ""}), "\r");
  bool on = true;
  EXPECT_EQ(ExpandLine(sablona_, "{FALSE}", on), kConditionMarker);
  EXPECT_FALSE(on);
  EXPECT_EQ(ExpandLine(sablona_, "anything %x%", on), "");
}

TEST_F(ScannerTest, MultiLineCallResultsAreIndentedUnderTheAt) {
  EXPECT_EQ(Line("  @MACRO2('a' + CR + 'b' + CR + 'c')"), "  a\r  b\r  c");
  // Each "ž" takes two bytes in UTF-8, so counting bytes would indent by four.
  EXPECT_EQ(Line("žž@MACRO2('a' + CR + 'b')"), "žža\r  b");  // characters, not bytes
  EXPECT_EQ(Line(std::string(257, ' ') + "@MACRO2('a' + CR + 'b')"),
            std::string(257, ' ') + "a\r" + " b");  // counted modulo 256
}

TEST_F(ScannerTest, ErrorsAndSilentCancels) {
  struct Case {
    const char* line;
    const char* message;  // nullptr: cancelled silently
    size_t position;
  };
  // Positions count from 1 and point at the sign that opens the element: the "%" in "ab %COLNAME"
  // is the fourth character. A position of 0 is not compared.
  const Case cases[] = {
      {"ab %COLNAME", "V proměnné \"COLNAME\" Chybí %", 4},
      {"ab %1 +", "prazdny zasobnik", 0},  // the expression's own error comes first
      {"x @MACRO2('a'", "Neukončené makro", 3},
      {"@MACRO2(')'", "Neukončené makro", 1},
      {"%%", "Empty stack", 0},
      {"mail me@example.com", nullptr, 0},
      {"@ (1)", nullptr, 0},
      {"a { TRUE", nullptr, 0},
  };
  for (const Case& c : cases) {
    try {
      Line(c.line);
      ADD_FAILURE() << c.line << " did not fail";
    } catch (const ECalcError& e) {
      EXPECT_STREQ(e.what(), c.message ? c.message : "<cancel>") << c.line;
      if (c.position) {
        EXPECT_EQ(e.Position(), c.position) << c.line;
      }
    } catch (const EGenerationCancelled&) {
      EXPECT_EQ(c.message, nullptr) << c.line;
    }
  }
}

}  // namespace
}  // namespace dravelin
