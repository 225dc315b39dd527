// Feeds arbitrary expressions and template lines through the evaluator and the line scanner with a
// host that has variables of every kind and macros that evaluate their arguments again, as the
// generator's do. Evaluation errors and silent cancels are expected; anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator/calc.h"
#include "core/generator/line_scanner.h"
#include "core/generator/map_host.h"
#include "core/generator/sablona.h"
#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace {

using namespace dravelin;

struct FuzzHost {
  MapHost host;
  tsablona sablona{host};

  FuzzHost() {
    host.SetText("COLNAME", "id");
    host.SetText("EMPTYTEXT", "");
    host.SetText("C2", "%");
    host.SetBool("NOTNULL", true);
    host.SetReal("LEN", 10);
    auto arg = [](const std::vector<std::string>& args, size_t i) {
      return i < args.size() ? args[i] : std::string();
    };
    host.SetMacro("MACRO2", [this, arg](const std::vector<std::string>& a) {
      return sablona.EvalText(arg(a, 0));
    });
    host.SetMacro("TEMPLATE2", [this, arg](const std::vector<std::string>& a) {
      return ExpandActiveElements(sablona, arg(a, 0));
    });
    host.SetMacro("IFF", [this, arg](const std::vector<std::string>& a) {
      return sablona.EvalText(sablona.EvalCondition(arg(a, 0)) ? arg(a, 1) : arg(a, 2));
    });
    host.SetMacro("FORCOL", [](const std::vector<std::string>&) { return std::string("a\rb"); });
    host.on_string = [this](std::string& s) { s = ExpandActiveElements(sablona, s); };
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static FuzzHost fuzz;
  const uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    switch (mode % 3) {
      case 0:
        fuzz.sablona.Evaluate(text);
        break;
      case 1:
        ExpandLines(fuzz.sablona, SplitLines(text));
        break;
      default: {
        // The bare evaluator, quiet errors, another delimiter and division errors switched on.
        TCalc calc;
        calc.Expression.assign(text);
        calc.StringTerm = (mode & 8) ? '"' : '\'';
        calc.ErrDivZero = (mode & 16) != 0;
        calc.Evaluate();
        break;
      }
    }
  } catch (const ECalcError&) {
  } catch (const EGenerationCancelled&) {
  }
  return 0;
}
