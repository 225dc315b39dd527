// tsablona: connects evaluators to one host for a whole generation, with the string delimiter of
// the target platform, and splits macro calls into raw arguments. Each nesting level of evaluation
// keeps its own evaluator, so their buffers serve expression after expression.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator/calc.h"
#include "core/generator/seznam_funkci.h"
#include "core/generator/template_host.h"
#include "core/generator/zasobnik.h"

namespace dravelin {

// The value of an evaluated expression: its type and its payload of that type.
struct CalcResult {
  CalcType type = CalcType::kReal;
  double real = 0;
  std::string text;
  bool boolean = false;
};

class tsablona {
 public:
  // The host must outlive the wrapper. Its own functions are added to a copy of the built-in table.
  explicit tsablona(TemplateHost& host);

  // The string delimiter of expressions ("'" until the platform's type set sets another).
  char StringTerm() const { return string_term_; }
  void SetStringTerm(char c) { string_term_ = c; }

  // Evaluates one expression with the host's hooks; throws ECalcError (exact message, position in
  // the expression) on failure, EGenerationCancelled when a hook cancels.
  CalcResult Evaluate(std::string_view expression);
  // The string result; empty when the expression gives a real or a boolean (INTTOSTR turns a number
  // into text). Throws as Evaluate.
  std::string EvalText(std::string_view expression);
  // The boolean result; a string result "1" counts as true and any other text as false. Throws as
  // Evaluate.
  bool EvalCondition(std::string_view expression);

  // Splits a macro call text "NAME(a, b)" into the name (everything before the first "(") and its
  // arguments: the raw texts between top-level commas up to the matching ")"; commas and
  // parentheses inside `delimiter` strings or nested parentheses do not split; "()" gives one empty
  // argument, and a text without "(" gives no arguments.
  static std::vector<std::string> SplitMacroCall(std::string_view call, char delimiter,
                                                 std::string& name);

  // Nested evaluations (a macro or a string literal evaluating again) stop with an ECalcError past
  // this depth instead of exhausting the program's stack.
  static constexpr int kMaxNesting = 200;

 private:
  // The evaluator of nesting level `level` (0 = outermost), made with the host's hooks on first use.
  TCalc& EvaluatorAt(int level);

  TemplateHost& host_;
  seznam_funkci functions_;
  std::vector<std::unique_ptr<TCalc>> evaluators_;
  char string_term_ = '\'';
  int nesting_ = 0;
};

}  // namespace dravelin
