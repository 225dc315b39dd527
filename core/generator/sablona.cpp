/*
 * Turns expression and template-line texts into values by running TCalc evaluators against one
 * TemplateHost. A text is looked up in its store, compiled on a miss and run by Nested on the
 * evaluator of the current depth; in interpreter mode an expression goes to the evaluator as text.
 * Host hooks may evaluate again, which moves one level deeper and leaves the outer evaluator's
 * state alone. Compiler, evaluators and stores share one string delimiter, so changing it empties
 * the stores.
 */
#include "core/generator/sablona.h"

#include "core/generator/calc.h"
#include "core/generator/line_scanner.h"
#include "core/platform/calc_error.h"

namespace dravelin {

tsablona::tsablona(TemplateHost& host) : host_(host), functions_(seznam_funkci::Builtin()) {
  host_.AddFunctions(functions_);
}

void tsablona::SetStringTerm(char c) {
  if (c == string_term_) return;
  string_term_ = c;
  // Line hands out references into these stores, so a reference still held by a caller dangles
  // after this.
  programs_.clear();
  lines_.clear();
  literals_.clear();
}

template <class Run>
CalcResult tsablona::Nested(Run run) {
  if (nesting_ >= kMaxNesting) throw ECalcError("Vyrazy jsou vnorene hloubeji nez do 200 urovni");
  // The destructor lowers the depth on an exception too; otherwise each failed expression would
  // use up a level for good.
  struct NestingGuard {
    int& n;
    explicit NestingGuard(int& count) : n(count) { ++n; }
    ~NestingGuard() { --n; }
  } guard(nesting_);

  // The guard has already counted this evaluation, so the outermost one (nesting_ 1) uses
  // evaluator 0 and the deepest uses 199.
  TCalc& calc = EvaluatorAt(nesting_ - 1);
  calc.StringTerm = string_term_;
  run(calc);

  CalcResult r;
  r.type = calc.ResultType();
  r.real = calc.ResultReal();
  r.text = calc.TakeResultString();
  r.boolean = calc.ResultBool();
  return r;
}

CalcResult tsablona::Evaluate(std::string_view expression) {
  if (!compiled_) {
    return Nested([&](TCalc& calc) {
      calc.Expression.assign(expression);
      calc.Evaluate();
    });
  }
  if (const auto it = programs_.find(expression); it != programs_.end())
    return Evaluate(it->second);
  // Compile runs before the entry is made, so a text that fails to compile is not stored and fails
  // again on its next use. Nested evaluations may add entries while this program runs; that is
  // allowed because unordered_map keeps references to its elements valid when it rehashes.
  if (programs_.size() < kMaxCompiled)
    return Evaluate(programs_.emplace(std::string(expression), Compile(expression)).first->second);
  const TCalc::Program program = Compile(expression);
  return Evaluate(program);
}

CalcResult tsablona::Evaluate(const TCalc::Program& program) {
  return Nested([&](TCalc& calc) { calc.Evaluate(program); });
}

TCalc::Program tsablona::Compile(std::string_view expression) {
  if (!compiler_) {
    // Compiling has its own TCalc, so a text can be compiled while the evaluators are in the
    // middle of their expressions.
    compiler_ = std::make_unique<TCalc>(&functions_);
    compiler_->OnResolveVar = [this](const std::string& name) { return host_.VarHandle(name); };
    compiler_->OnSplitMacro = [this](std::string_view call, std::string& name) {
      return SplitMacroCall(call, string_term_, name);
    };
  }
  compiler_->StringTerm = string_term_;
  return compiler_->Compile(expression);
}

const LineProgram& tsablona::Line(std::string_view line, bool condition_lines,
                                  LineProgram& spare) {
  // The same text can compile differently in the two modes, so each mode has its own store.
  TextMap<LineProgram>& store = condition_lines ? lines_ : literals_;
  if (compiled_) {
    if (const auto it = store.find(line); it != store.end()) return it->second;
    if (store.size() < kMaxCompiled)
      return store.emplace(std::string(line), CompileLine(*this, line, condition_lines))
          .first->second;
  }
  // The returned reference is to the caller's object, so it holds only until that object is reused
  // or destroyed.
  spare = CompileLine(*this, line, condition_lines);
  return spare;
}

TCalc& tsablona::EvaluatorAt(int level) {
  // The vector holds pointers, so adding a level does not move the evaluators that outer levels
  // are still using. The hooks capture this and the evaluators point to functions_, so the
  // tsablona must stay at its address once one exists.
  while (evaluators_.size() <= static_cast<size_t>(level)) {
    auto calc = std::make_unique<TCalc>(&functions_);
    calc->RaiseError = true;
    calc->OnUserVar = [this](TCalc&, const std::string& name, TZasobnik& stack) {
      return host_.UserVar(name, stack);
    };
    // Gets the whole call text and splits it at each run, while OnMacroCall below receives
    // arguments that are already split.
    calc->Onusermacro = [this](TCalc&, const std::string& call) {
      std::string name;
      const std::vector<std::string> args = SplitMacroCall(call, string_term_, name);
      return host_.UserMacro(name, args);
    };
    calc->OnUserString = [this](std::string& text) { host_.UserString(text); };
    calc->OnUserMessage = [this](TCalc&, const std::string& text) { host_.UserMessage(text); };
    calc->Onuserfunc = [this](TCalc&, uint16_t code, TZasobnik& stack) {
      host_.UserFunc(code, stack);
    };
    calc->OnMacroCall = [this](TCalc&, const std::string& name,
                               const std::vector<std::string>& args) {
      return host_.UserMacro(name, args);
    };
    calc->OnSlotVar = [this](TCalc&, int32_t handle, TZasobnik& stack) {
      host_.PushVar(handle, stack);
    };
    evaluators_.push_back(std::move(calc));
  }
  return *evaluators_[static_cast<size_t>(level)];
}

std::string tsablona::EvalText(std::string_view expression) {
  return std::move(Evaluate(expression).text);
}

std::string tsablona::EvalText(const TCalc::Program& program) {
  return std::move(Evaluate(program).text);
}

namespace {

// The text must be exactly "1": neither " 1" nor "01" matches.
bool IsTrue(const CalcResult& r) { return r.boolean || r.text == "1"; }

}  // namespace

bool tsablona::EvalCondition(std::string_view expression) { return IsTrue(Evaluate(expression)); }

bool tsablona::EvalCondition(const TCalc::Program& program) { return IsTrue(Evaluate(program)); }

std::vector<std::string> tsablona::SplitMacroCall(std::string_view call, char delimiter,
                                                  std::string& name) {
  std::vector<std::string> args;
  const size_t open = call.find('(');
  name.assign(call.substr(0, open));
  if (open == std::string_view::npos) return args;
  int level = 0;
  size_t start = open + 1;
  // With ' as delimiter, F(a,(b,c),'x)') gives "a", "(b,c)" and "'x)'": the inner comma is at
  // level 1, and the quoted parenthesis is jumped over. An unclosed string ends the loop, and
  // everything from start on becomes the last argument.
  for (size_t i = open + 1; i < call.size(); ++i) {
    const char c = call[i];
    if (c == delimiter) {
      const size_t close = call.find(delimiter, i + 1);
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == '(') {
      ++level;
    } else if (c == ')' && level > 0) {
      --level;
    } else if ((c == ',' || c == ')') && level == 0) {
      args.emplace_back(call.substr(start, i - start));
      start = i + 1;
      if (c == ')') return args;
    }
  }
  // No matching ")": the scanner never hands over such a call, but a host may; keep what is there.
  args.emplace_back(call.substr(start));
  return args;
}

}  // namespace dravelin
