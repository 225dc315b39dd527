#include "core/generator/sablona.h"

#include "core/generator/calc.h"
#include "core/platform/calc_error.h"

namespace dravelin {

tsablona::tsablona(TemplateHost& host) : host_(host), functions_(seznam_funkci::Builtin()) {
  host_.AddFunctions(functions_);
}

CalcResult tsablona::Evaluate(std::string_view expression) {
  if (nesting_ >= kMaxNesting) throw ECalcError("Vyrazy jsou vnorene hloubeji nez do 200 urovni");
  struct NestingGuard {
    int& n;
    explicit NestingGuard(int& count) : n(count) { ++n; }
    ~NestingGuard() { --n; }
  } guard(nesting_);

  TCalc& calc = EvaluatorAt(nesting_ - 1);
  calc.Expression.assign(expression);
  calc.StringTerm = string_term_;
  calc.Evaluate();

  CalcResult r;
  r.type = calc.ResultType();
  r.real = calc.ResultReal();
  r.text = calc.TakeResultString();
  r.boolean = calc.ResultBool();
  return r;
}

TCalc& tsablona::EvaluatorAt(int level) {
  while (evaluators_.size() <= static_cast<size_t>(level)) {
    auto calc = std::make_unique<TCalc>(&functions_);
    calc->RaiseError = true;
    calc->OnUserVar = [this](TCalc&, const std::string& name, TZasobnik& stack) {
      return host_.UserVar(name, stack);
    };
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
    evaluators_.push_back(std::move(calc));
  }
  return *evaluators_[static_cast<size_t>(level)];
}

std::string tsablona::EvalText(std::string_view expression) {
  return std::move(Evaluate(expression).text);
}

bool tsablona::EvalCondition(std::string_view expression) {
  const CalcResult r = Evaluate(expression);
  return r.boolean || r.text == "1";
}

std::vector<std::string> tsablona::SplitMacroCall(std::string_view call, char delimiter,
                                                  std::string& name) {
  std::vector<std::string> args;
  const size_t open = call.find('(');
  name.assign(call.substr(0, open));
  if (open == std::string_view::npos) return args;
  int level = 0;
  size_t start = open + 1;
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
