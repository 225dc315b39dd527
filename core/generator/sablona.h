// tsablona: connects evaluators to one host for a whole generation, with the string delimiter of
// the target platform, and splits macro calls into raw arguments. Each nesting level of evaluation
// keeps its own evaluator, so their buffers serve expression after expression. Expressions and
// template lines are compiled once per text and kept for the wrapper's life (up to a bound); the
// plain one-pass interpreter can be chosen instead, to compare the two.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/generator/calc.h"
#include "core/generator/line_program.h"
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
  // Changing the delimiter forgets what was compiled with the old one: never call it during an
  // evaluation.
  void SetStringTerm(char c);

  // Whether expressions and lines run compiled (the default) or through the one-pass interpreter
  // scanning them at every evaluation. Both give the same values and the same errors.
  bool Compiled() const { return compiled_; }
  void SetCompiled(bool on) { compiled_ = on; }

  // Evaluates one expression with the host's hooks; throws ECalcError (exact message, position in
  // the expression) on failure, EGenerationCancelled when a hook cancels.
  CalcResult Evaluate(std::string_view expression);
  // Evaluates a compiled expression (of Compile or Program) as Evaluate does its text.
  CalcResult Evaluate(const TCalc::Program& program);
  // Compiles an expression with the host's variable handles and split macro calls.
  TCalc::Program Compile(std::string_view expression);
  // The compiled line of `line` text, kept for later calls; when the store is full, it is compiled
  // into `spare` and that is returned.
  // `condition_lines` chooses how a leading "{" reads (see ExpandLine and ExpandActiveElements).
  // The plain interpreter compiles the line without programs into `spare` at every call.
  const LineProgram& Line(std::string_view line, bool condition_lines, LineProgram& spare);
  // The string result; empty when the expression gives a real or a boolean (INTTOSTR turns a number
  // into text). Throws as Evaluate.
  std::string EvalText(std::string_view expression);
  std::string EvalText(const TCalc::Program& program);
  // The boolean result; a string result "1" counts as true and any other text as false. Throws as
  // Evaluate.
  bool EvalCondition(std::string_view expression);
  bool EvalCondition(const TCalc::Program& program);

  // Splits a macro call text "NAME(a, b)" into the name (everything before the first "(") and its
  // arguments: the raw texts between top-level commas up to the matching ")"; commas and
  // parentheses inside `delimiter` strings or nested parentheses do not split; "()" gives one empty
  // argument, and a text without "(" gives no arguments.
  static std::vector<std::string> SplitMacroCall(std::string_view call, char delimiter,
                                                 std::string& name);

  // Nested evaluations (a macro or a string literal evaluating again) stop with an ECalcError past
  // this depth instead of exhausting the program's stack.
  static constexpr int kMaxNesting = 200;
  // How many distinct expression texts and line texts are kept compiled; texts beyond are compiled
  // for each use (a run builds texts from model values only through VARIABLE and the like).
  static constexpr size_t kMaxCompiled = 100'000;

 private:
  // The evaluator of nesting level `level` (0 = outermost), made with the host's hooks on first use.
  TCalc& EvaluatorAt(int level);
  // Runs one evaluation at the next nesting level.
  template <class Run>
  CalcResult Nested(Run run);

  // Text-keyed stores found by string_view without building a string.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class T>
  using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

  TemplateHost& host_;
  seznam_funkci functions_;
  std::vector<std::unique_ptr<TCalc>> evaluators_;
  char string_term_ = '\'';
  int nesting_ = 0;
  bool compiled_ = true;
  TextMap<TCalc::Program> programs_;
  TextMap<LineProgram> lines_;     // template lines
  TextMap<LineProgram> literals_;  // string literals, whose leading "{" is an inline condition
  std::unique_ptr<TCalc> compiler_;  // scans for Compile
};

}  // namespace dravelin
