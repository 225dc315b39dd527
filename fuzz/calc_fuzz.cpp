// Feeds arbitrary expressions and template lines through the evaluator and the line scanner with a
// host that has variables of every kind and macros that evaluate their arguments again, as the
// generator's do, once compiled and once through the one-pass interpreter. Evaluation errors and
// silent cancels are expected; anything else is a fault, and so is any difference between the two
// ways (value, error text and position).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

  explicit FuzzHost(bool compiled) {
    sablona.SetCompiled(compiled);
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

// What an expression (mode 0) or template text (mode 1) gives: its value or its failure.
std::string Outcome(FuzzHost& fuzz, uint8_t mode, std::string_view text) {
  try {
    if (mode == 0) {
      const CalcResult r = fuzz.sablona.Evaluate(text);
      return std::to_string(static_cast<int>(r.type)) + ":" + std::to_string(r.real) + "|" +
             r.text + "|" + (r.boolean ? "1" : "0");
    }
    return ExpandLines(fuzz.sablona, SplitLines(text));
  } catch (const ECalcError& e) {
    return std::string("error:") + e.what() + "@" + std::to_string(e.Position());
  } catch (const EGenerationCancelled& e) {
    return std::string("cancel:") + e.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static FuzzHost compiled(true), plain(false);
  const uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    switch (mode % 3) {
      case 0:
      case 1:
        // the compiled form twice: the second run reuses what the first compiled
        if (Outcome(compiled, mode % 3, text) != Outcome(plain, mode % 3, text) ||
            Outcome(compiled, mode % 3, text) != Outcome(plain, mode % 3, text))
          std::abort();
        break;
      default: {
        // The bare evaluator, quiet errors, another delimiter and division errors switched on,
        // scanning and compiled.
        TCalc calc, compiled_calc;
        for (TCalc* c : {&calc, &compiled_calc}) {
          c->StringTerm = (mode & 8) ? '"' : '\'';
          c->ErrDivZero = (mode & 16) != 0;
        }
        calc.Expression.assign(text);
        calc.Evaluate();
        const TCalc::Program program = compiled_calc.Compile(text);
        compiled_calc.Evaluate(program);
        if (calc.Failed() != compiled_calc.Failed() ||
            calc.ResultType() != compiled_calc.ResultType() ||
            calc.ResultString() != compiled_calc.ResultString() ||
            calc.ResultBool() != compiled_calc.ResultBool() ||
            !(calc.ResultReal() == compiled_calc.ResultReal() ||
              (calc.ResultReal() != calc.ResultReal() &&
               compiled_calc.ResultReal() != compiled_calc.ResultReal())))
          std::abort();
        break;
      }
    }
  } catch (const ECalcError&) {
  } catch (const EGenerationCancelled&) {
  }
  return 0;
}
