// The built-in function library, one family per source file (maths, strings, logic). Each family
// pops its arguments from the stack (the last argument first, with the stack's type checks) and
// pushes one result.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/generator/zasobnik.h"

namespace dravelin {

// Receives the text of SHOWMESSAGE; may be empty.
using CalcMessageSink = std::function<void(const std::string&)>;

// Each runs the built-in of that code and answers true, or answers false (touching nothing) when
// the code belongs to another family. Throws ECalcError on a stack or type error and on the
// errors each function documents (DIV/MOD by zero, STRTOINT of a non-integer, …).
bool CallMathFunction(uint16_t code, TZasobnik& stack);
bool CallStringFunction(uint16_t code, TZasobnik& stack, const CalcMessageSink& message);
bool CallLogicFunction(uint16_t code, TZasobnik& stack);

// Restarts the pseudo-random sequence of RND and RAND (each thread has its own, seeded from the
// system's entropy source until this is called), so tests can repeat a run.
void SeedCalcRandom(uint64_t seed);

// The value with its fraction dropped toward zero. Throws ECalcError when it is not a number or
// does not fit a signed 64-bit integer, rather than producing an arbitrary value.
int64_t WholePart(double x);

// The scale s = 10^(-places) of ROUND, TRUNC and ROUNDUP: ten to the power of the low 8 bits of
// the magnitude of the whole part of `places`, applied so that x / s and q * s are each one
// correctly rounded operation (dividing by 100 instead of multiplying by an inexact 0.01), which
// keeps ROUNDUP(3.21, 1) at 3.3 rather than 3.3000000000000003.
class PlacesScale {
 public:
  // Throws ECalcError when `places` has no 64-bit whole part.
  explicit PlacesScale(double places);
  double Unscale(double x) const { return fraction_ ? x * power_ : x / power_; }  // x / s
  double Rescale(double q) const { return fraction_ ? q / power_ : q * power_; }  // q * s

 private:
  double power_ = 1;       // 10^|places|, built by repeated multiplication
  bool fraction_ = false;  // s is 1 / power_ (places > 0)
};

}  // namespace dravelin
