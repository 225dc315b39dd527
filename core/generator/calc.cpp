// The evaluating half of TCalc: the one-pass loop, the priorities and the operators.
#include "core/generator/calc.h"

#include <cmath>

#include "core/generator/functions.h"
#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

// Up to this exponent "^" multiplies step by step; beyond it the loop would run for ages, and the
// library power (by squaring) gives the same value within rounding.
constexpr uint64_t kRepeatedMultiplicationLimit = 1024;

}  // namespace

TCalc::TCalc(const seznam_funkci* functions)
    : functions_(functions ? functions : &seznam_funkci::Builtin()) {}

// Higher numbers bind tighter. Callers add 9 per open parenthesis, one more than the top base of
// 8, so anything inside a parenthesis outranks everything outside it. In "2*(3+4)" the "*" weighs
// 4 and the "+" 3 + 9 = 12, so the sum is done first. Signs rank above "^", so "-2^2" is (-2)^2 =
// 4.
uint8_t TCalc::BasePriority(uint8_t kind) {
  switch (kind) {
    case kComma:
      return 1;
    case kEq:
    case kGt:
    case kLt:
    case kGe:
    case kLe:
    case kNe:
      return 2;
    case kPlus:
    case kMinus:
    case kOr:
      return 3;
    case kMul:
    case kDivide:
    case kAnd:
      return 4;
    case kNot:
      return 5;
    case kPower:
      return 6;
    case kNeg:
    case kPos:
      return 7;
    default:
      return 8;  // function call
  }
}

template <class Body>
void TCalc::Guarded(Body body) {
  // The outcome is reset before anything can throw, so an early failure doesn't show the previous
  // evaluation's result.
  failed_ = false;
  result_type_ = CalcType::kReal;
  result_real_ = 0;
  result_string_.clear();
  result_bool_ = false;
  try {
    if (!initialised_) {
      // Set before the hook runs, so a hook that throws or evaluates again isn't called a second
      // time.
      initialised_ = true;
      if (Oninitfunc) Oninitfunc(*this);
    }
    body();
  } catch (ECalcError& e) {
    // Compiled steps carry their column ready-made. While scanning, it is worked out only here, by
    // counting the characters before the current token and adding 1.
    e.SetPositionIfUnknown(
        program_ ? column_
                 : Utf8Length(std::string_view(Expression).substr(0, token_start_)) + 1);
    failed_ = true;
    if (OnError) OnError(*this);
    if (RaiseError) throw;
  } catch (...) {
    // A cancelled generation (or a failure outside the language) must reach the caller whatever
    // RaiseError says.
    failed_ = true;
    if (OnError) OnError(*this);
    throw;
  }
}

void TCalc::Evaluate() {
  // A null program_ tells Guarded and Dispatch that the tokens come from scanning Expression.
  program_ = nullptr;
  Guarded([this] { Run(); });
}

void TCalc::Evaluate(const Program& program) {
  program_ = &program;
  Guarded([this] { RunProgram(); });
}

void TCalc::Run() {
  // A failed evaluation can leave values and operators behind, so both stacks start empty.
  values_.Clear();
  pos_ = token_start_ = 0;
  depth_ = 0;
  operator_count_ = 0;
  previous_ = kNone;
  // Runs ahead of the loop, so unbalanced totals fail before a variable, string or macro hook is
  // called.
  CountParentheses();
  // previous_ takes the finished token before the next scan, because NextToken uses it to tell a
  // sign from a binary "+" or "-".
  for (NextToken(); token_ != kEnd; previous_ = token_, NextToken()) Dispatch();
  Finish();
}

// Replays the stored steps through the same token members the scanner fills, so Dispatch serves
// both modes. previous_ isn't needed: Compile has already settled which "+" and "-" are signs.
void TCalc::RunProgram() {
  values_.Clear();
  operator_count_ = 0;
  column_ = 1;
  for (const Program::Step& s : program_->steps) {
    step_ = &s;
    token_ = s.kind;
    token_code_ = s.code;
    token_text_ = s.text;
    token_number_ = s.number;
    depth_ = s.depth;
    column_ = s.column;
    Dispatch();
  }
  // Raised only after the steps before the fault have run, so their hooks are called and an error
  // of theirs comes first, as in a scan.
  if (program_->faulty) {
    column_ = program_->fault_column;
    throw ECalcError(program_->fault_message, program_->fault_position);
  }
  // Errors raised by Finish belong to the end of the expression, not to the last step.
  column_ = program_->end_column;
  Finish();
}

void TCalc::Dispatch() {
  switch (token_) {
    case kNumber:
      values_.PushReal(token_number_);
      break;
    case kString: {
      // A copy, because the hook may change the text while token_text_ only views the stored
      // literal.
      std::string text(token_text_);
      if (OnUserString)
        OnUserString(text);
      else if (OnUserMessage)
        OnUserMessage(*this, "chyba");  // a host that forgot the string hook hears of it
      values_.PushString(std::move(text));
      break;
    }
    case kVariable:
      if (program_) {
        PushVariable(step_->text, step_->variable);
      } else {
        UpperCaseInto(token_text_, variable_name_);
        PushVariable(variable_name_, BuiltinVariable(variable_name_));
      }
      break;
    case kComma:
      // A comma completes the argument before it and pushes no operator. In "MAX(1+2,3)" it weighs
      // 1 + 9 = 10: the "+" at 12 is applied, while MAX, pushed at depth 0 with 8, keeps waiting
      // for its other argument.
      PopOperatorsFrom(static_cast<uint8_t>(BasePriority(kComma) + 9 * depth_));
      break;
    case kMacro:
      if (program_ && step_->split && OnMacroCall)
        values_.PushString(OnMacroCall(*this, step_->macro_name, step_->macro_args));
      else if (Onusermacro)
        values_.PushString(Onusermacro(*this, std::string(token_text_)));
      break;
    case kOpen:
    case kClose:
      break;  // the scanner already changed the depth
    case kUnknown:
      throw ECalcError("Chyba " + std::string(token_text_));
    default: {
      const auto priority = static_cast<uint8_t>(BasePriority(token_) + 9 * depth_);
      // Applying pending operators of equal or higher priority first makes every binary operator
      // group from the left: "8-3-2" is 5 - 2 = 3 and "2^3^2" is 8^2 = 64.
      PopOperatorsFrom(priority);
      PushOperator(priority);
      break;
    }
  }
}

void TCalc::Finish() {
  // The lowest base priority is 1, so 0 applies every operator still pending.
  PopOperatorsFrom(0);

  if (values_.IsEmpty()) throw ECalcError("Empty stack");
  result_type_ = values_.TopType();
  switch (result_type_) {
    case CalcType::kReal:
      result_real_ = values_.PopReal();
      break;
    case CalcType::kString:
      result_string_ = values_.PopString();
      break;
    case CalcType::kBoolean:
      result_bool_ = values_.PopBool();
      break;
  }
  // Operands with no operator between them end here: "1 2" has already stored 2 as the result when
  // this throws, so callers must look at Failed() before using a result.
  if (!values_.IsEmpty()) throw ECalcError("Neni vyprazdnen zasobnik");
}

int32_t TCalc::BuiltinVariable(const std::string& name) {
  if (name == "TRUE") return kTrue;
  if (name == "FALSE") return kFalse;
  if (name == "CR") return kCr;
  if (name == "TB") return kTab;
  return kByName;
}

void TCalc::PushVariable(const std::string& name, int32_t handle) {
  switch (handle) {
    case kTrue:
      values_.PushBool(true);
      break;
    case kFalse:
      values_.PushBool(false);
      break;
    case kCr:
      values_.PushString("\r");
      break;
    case kTab:
      values_.PushString("\t");
      break;
    case kByName:
      if (!OnUserVar || !OnUserVar(*this, name, values_))
        throw ECalcError("Proměnná \"" + name + "\" není nalezena");
      break;
    default:
      // Only handles from OnResolveVar arrive here, so this happens only for compiled programs.
      OnSlotVar(*this, handle, values_);
      break;
  }
}

void TCalc::PushOperator(uint8_t priority) {
  // Pending operators rise strictly in priority (equal ones are applied first), and priorities
  // stop at 251 with the depth capped, so this room is never exhausted; the check stays because
  // running past the array would be far worse than an error.
  if (operator_count_ == kMaxPendingOperators)
    throw ECalcError("Vyraz ma vic nez 1000 cekajicich operatoru");
  operators_[operator_count_++] = {token_, priority, token_code_};
}

void TCalc::PopOperatorsFrom(uint8_t priority) {
  while (operator_count_ > 0 && operators_[operator_count_ - 1].priority >= priority) {
    const PendingOperator op = operators_[--operator_count_];
    Apply(op);
  }
}

double TCalc::Divide(double a, double b) {
  if (b == 0) {
    if (ErrDivZero) throw ECalcError("Deleni nulou");
    return 0;
  }
  return a / b;
}

// Only the whole part of the exponent counts: 2^2.9 is 4, 2^-0.5 is 1, and 0^0 is 1 as well.
// WholePart throws for an exponent outside the 64-bit range.
double TCalc::Power(double x, double exponent) {
  const int64_t n = WholePart(exponent);
  if (n == 0) return 1;
  const uint64_t m = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  double p = x;
  if (m <= kRepeatedMultiplicationLimit) {
    // p already holds the first factor, so m - 1 multiplications remain: 2^3 goes 2, 4, 8.
    for (uint64_t i = 1; i < m; ++i) p *= x;
  } else {
    p = std::pow(x, static_cast<double>(m));
  }
  if (n > 0) return p;
  // A negative power is the reciprocal; 0 to a negative power divides by zero as "/" does.
  return x == 0 ? Divide(1, 0) : 1 / p;
}

// Operands come off the stack in reverse, the right one first. Keep the pops in separate
// declarators, which run in order; two pops within one arithmetic expression would have no fixed
// order.
void TCalc::Apply(const PendingOperator& op) {
  TZasobnik& v = values_;
  switch (op.kind) {
    case kMul: {
      const double r = v.PopReal(), l = v.PopReal();
      v.PushReal(l * r);
      break;
    }
    case kDivide: {
      const double r = v.PopReal(), l = v.PopReal();
      v.PushReal(Divide(l, r));
      break;
    }
    case kPlus:
      // The right operand decides: reals add, strings join, booleans are left as they are.
      switch (v.TopType()) {
        case CalcType::kReal: {
          const double r = v.PopReal(), l = v.PopReal();
          v.PushReal(l + r);
          break;
        }
        case CalcType::kString: {
          std::string r = v.PopString();
          std::string l = v.PopString();
          v.PushString(l += r);
          break;
        }
        case CalcType::kBoolean:
          break;
      }
      break;
    case kMinus: {
      const double r = v.PopReal(), l = v.PopReal();
      v.PushReal(l - r);
      break;
    }
    case kPower: {
      const double r = v.PopReal(), l = v.PopReal();
      v.PushReal(Power(l, r));
      break;
    }
    case kEq:
    case kNe: {
      bool equal = false;
      // The right operand's type, on top of the stack, selects the comparison, and the left one is
      // then popped as that same type.
      switch (v.TopType()) {
        case CalcType::kReal: {
          const double r = v.PopReal(), l = v.PopReal();
          equal = l == r;
          break;
        }
        case CalcType::kString: {
          const std::string r = v.PopString();
          equal = v.PopString() == r;
          break;
        }
        case CalcType::kBoolean: {
          const bool r = v.PopBool(), l = v.PopBool();
          equal = l == r;
          break;
        }
      }
      v.PushBool(op.kind == kEq ? equal : !equal);
      break;
    }
    case kGt:
    case kLt:
    case kGe:
    case kLe: {
      const double r = v.PopReal(), l = v.PopReal();
      v.PushBool(op.kind == kGt   ? l > r
                 : op.kind == kLt ? l < r
                 : op.kind == kGe ? l >= r
                                  : l <= r);
      break;
    }
    case kAnd:
    case kOr: {
      const bool r = v.PopBool(), l = v.PopBool();
      // Both sides were evaluated before this point, so nothing is short-circuited: hooks on the
      // right side run even when the left side already decides the answer.
      v.PushBool(op.kind == kAnd ? (l && r) : (l || r));
      break;
    }
    case kNot:
      v.PushBool(!v.PopBool());
      break;
    case kNeg:
      v.PushReal(-v.PopReal());
      break;
    case kPos:
      // The value stays the same, but popping it as a real applies the stack's type check.
      v.PushReal(v.PopReal());
      break;
    default:
      ApplyFunction(op.code);
      break;
  }
}

void TCalc::ApplyFunction(uint16_t code) {
  CalcMessageSink sink;
  if (code == fn::kShowMessage && OnUserMessage)
    sink = [this](const std::string& m) { OnUserMessage(*this, m); };
  // Each family declines codes that aren't its own, so the host's function is reached only after
  // all three decline and only for codes from kFirstHostCode up.
  if (!CallMathFunction(code, values_) && !CallStringFunction(code, values_, sink) &&
      !CallLogicFunction(code, values_) && code >= fn::kFirstHostCode && Onuserfunc)
    Onuserfunc(*this, code, values_);
  values_.Normalize();
}

}  // namespace dravelin
