/*
 * Holds the operands and results of template expressions in a vector whose end is the top of the
 * stack. A push fixes the value's type and, for host variables, stores the second reading at once,
 * so a later typed pop only checks the type or the dual mark and converts nothing.
 */
#include "core/generator/zasobnik.h"

#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

[[noreturn]] void ThrowEmpty() {
  throw ECalcError("prazdny zasobnik");
}

}  // namespace

void TZasobnik::PushReal(double x) {
  CalcValue& v = items_.emplace_back();
  v.type = CalcType::kReal;
  v.real = x;
}

void TZasobnik::PushString(std::string s) {
  CalcValue& v = items_.emplace_back();
  v.type = CalcType::kString;
  v.text = std::move(s);
}

void TZasobnik::PushBool(bool b) {
  CalcValue& v = items_.emplace_back();
  v.type = CalcType::kBoolean;
  v.boolean = b;
}

void TZasobnik::PushVarString(std::string s) {
  CalcValue& v = items_.emplace_back();
  v.type = CalcType::kString;
  v.dual = true;
  // Trimming serves only the truth value; the text is stored untrimmed. " 0 " is false and "0.0"
  // is true.
  const std::string trimmed = Trim(s);
  v.boolean = !trimmed.empty() && trimmed != "0";
  v.text = std::move(s);
}

void TZasobnik::PushVarBool(bool b) {
  CalcValue& v = items_.emplace_back();
  v.type = CalcType::kBoolean;
  v.dual = true;
  v.boolean = b;
  v.text.assign(1, b ? '1' : '0');
}

double TZasobnik::PopReal() {
  if (items_.empty()) ThrowEmpty();
  const CalcValue& v = items_.back();
  // The check comes before the removal, so after this error the value is still on the stack;
  // PopString and PopBool keep the same order.
  if (v.type != CalcType::kReal) throw ECalcError("chybny typ, mel byt real");
  const double x = v.real;
  items_.pop_back();
  return x;
}

std::string TZasobnik::PopString() {
  if (items_.empty()) ThrowEmpty();
  CalcValue& v = items_.back();
  if (v.type != CalcType::kString && !v.dual) throw ECalcError("chybny typ, mel byt string");
  // The text must be moved out before pop_back destroys the element that v refers to.
  std::string s = std::move(v.text);
  items_.pop_back();
  return s;
}

bool TZasobnik::PopBool() {
  if (items_.empty()) ThrowEmpty();
  const CalcValue& v = items_.back();
  if (v.type != CalcType::kBoolean && !v.dual) throw ECalcError("chybny typ, mel byt boolean");
  const bool b = v.boolean;
  items_.pop_back();
  return b;
}

CalcValue TZasobnik::Pop() {
  if (items_.empty()) ThrowEmpty();
  CalcValue v = std::move(items_.back());
  items_.pop_back();
  return v;
}

CalcType TZasobnik::TopType() const {
  if (items_.empty()) ThrowEmpty();
  return items_.back().type;
}

void TZasobnik::Normalize() {
  if (items_.empty()) ThrowEmpty();
  CalcValue& v = items_.back();
  if (!v.dual) return;
  // A dual string "5" carries the boolean true; afterwards it keeps "5", its boolean is false, and
  // PopBool throws on it. A dual true likewise loses its text "1".
  v.dual = false;
  // The plain value keeps only the payload of its own type.
  if (v.type == CalcType::kString)
    v.boolean = false;
  else
    v.text.clear();
}

}  // namespace dravelin
