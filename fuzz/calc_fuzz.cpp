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

#include "core/generator/calc.h"
#include "core/generator/functions.h"
#include "core/platform/calc_error.h"
#include "tests/support/language_host.h"

using namespace dravelin;
using test::LanguageHost;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static LanguageHost compiled(true), plain(false);
  const uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    switch (mode % 3) {
      case 0:
      case 1:
        // the compiled form twice: the second run reuses what the first compiled
        if (compiled.Outcome(text, mode % 3 == 1) != plain.Outcome(text, mode % 3 == 1) ||
            compiled.Outcome(text, mode % 3 == 1) != plain.Outcome(text, mode % 3 == 1))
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
        SeedCalcRandom(1);
        calc.Evaluate();
        const TCalc::Program program = compiled_calc.Compile(text);
        SeedCalcRandom(1);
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
