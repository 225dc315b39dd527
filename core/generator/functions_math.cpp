// Numeric built-ins: rounding to places, random numbers, the usual functions and the integer ones.
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "core/generator/functions.h"
#include "core/generator/seznam_funkci.h"
#include "core/platform/calc_error.h"

namespace dravelin {

namespace {

std::mt19937_64& RandomEngine() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

// Sine and cosine answer 0 for arguments too large to reduce, as the hardware instruction the
// language was first defined on did.
double GuardedTrig(double x, double (*f)(double)) {
  if (std::isnan(x)) return x;
  return std::fabs(x) >= 9223372036854775808.0 ? 0.0 : f(x);
}

// Whole part of a value narrowed to 32 bits, as the integer division works on.
int32_t WholePart32(double x) {
  return static_cast<int32_t>(WholePart(x));
}

double Round(double places, double x) {
  const PlacesScale s(places);
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return s.Rescale(static_cast<double>(WholePart(std::nearbyint(s.Unscale(x)))));
}

double Trunc(double x, double places) {
  const PlacesScale s(places);
  return s.Rescale(static_cast<double>(WholePart(s.Unscale(x))));
}

// A value with a fraction goes one step above its whole part, for negative values too
// (-1.5 with 0 places gives 0): templates written for this language rely on it.
double RoundUp(double x, double places) {
  const PlacesScale s(places);
  double q = s.Unscale(x);
  const int64_t whole = WholePart(q);
  if (q != static_cast<double>(whole)) q = static_cast<double>(whole) + 1;
  return s.Rescale(q);
}

double Dph(double a, double b) {
  return b / 100 * a;
}

int32_t Divisor(double b) {
  const int32_t d = WholePart32(b);
  if (d == 0) throw ECalcError("Celociselne deleni nulou");
  return d;
}

double Fakt(double x) {
  const auto n = static_cast<int16_t>(WholePart(x));
  // 32-bit signed product that wraps past 12!, as the language has always computed it; the
  // multiplication is done unsigned so the wrap is defined.
  uint32_t product = 1;
  for (int i = 1; i <= n; ++i) product *= static_cast<uint32_t>(i);
  return static_cast<double>(static_cast<int32_t>(product));
}

}  // namespace

int64_t WholePart(double x) {
  // 2^63 is exact in a double; anything at or beyond it (or NaN) has no 64-bit whole part.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(x > -kLimit && x < kLimit)) throw ECalcError("Cislo je mimo rozsah celych cisel");
  return static_cast<int64_t>(x);
}

PlacesScale::PlacesScale(double places) {
  const int64_t p = WholePart(places);  // below 2^63 in magnitude, so it negates safely
  const int steps = static_cast<int>((p < 0 ? -p : p) & 0xFF);
  for (int i = 0; i < steps; ++i) power_ *= 10;
  fraction_ = p > 0;
}

void SeedCalcRandom(uint64_t seed) {
  RandomEngine().seed(seed);
}

bool CallMathFunction(uint16_t code, TZasobnik& st) {
  switch (code) {
    case fn::kRound: {
      const double x = st.PopReal(), places = st.PopReal();
      st.PushReal(Round(places, x));
      return true;
    }
    case fn::kTrunc: {
      const double places = st.PopReal(), x = st.PopReal();
      st.PushReal(Trunc(x, places));
      return true;
    }
    case fn::kRoundUp: {
      const double places = st.PopReal(), x = st.PopReal();
      st.PushReal(RoundUp(x, places));
      return true;
    }
    case fn::kRnd:
      st.PushReal(std::uniform_real_distribution<double>(0.0, 1.0)(RandomEngine()));
      return true;
    case fn::kRand: {
      const int32_t n = WholePart32(st.PopReal());
      st.PushReal(n <= 0 ? 0.0
                         : static_cast<double>(
                               std::uniform_int_distribution<int32_t>(0, n - 1)(RandomEngine())));
      return true;
    }
    case fn::kMin: {
      const double b = st.PopReal(), a = st.PopReal();
      st.PushReal(b < a ? b : a);
      return true;
    }
    case fn::kMax: {
      const double b = st.PopReal(), a = st.PopReal();
      st.PushReal(b > a ? b : a);
      return true;
    }
    case fn::kDph: {
      const double b = st.PopReal(), a = st.PopReal();
      st.PushReal(Dph(a, b));
      return true;
    }
    case fn::kRdph: {
      const double b = st.PopReal(), a = st.PopReal();
      st.PushReal(RoundUp(Dph(a, b), 1));
      return true;
    }
    case fn::kDiv:
    case fn::kMod: {
      const int32_t d = Divisor(st.PopReal());
      const int32_t a = WholePart32(st.PopReal());
      // Computed in 64 bits so that -2147483648 div -1 gives 2147483648 instead of overflowing.
      const int64_t q = int64_t{a} / d, r = int64_t{a} % d;
      st.PushReal(static_cast<double>(code == fn::kDiv ? q : r));
      return true;
    }
    default:
      break;
  }
  // The one-argument functions.
  double (*f)(double) = nullptr;
  switch (code) {
    case fn::kSqr:
      f = [](double x) { return x * x; };
      break;
    case fn::kSqrt:
      f = [](double x) { return std::sqrt(x); };
      break;
    case fn::kExp:
      f = [](double x) { return std::exp(x); };
      break;
    case fn::kSin:
      f = [](double x) { return GuardedTrig(x, [](double v) { return std::sin(v); }); };
      break;
    case fn::kCos:
      f = [](double x) { return GuardedTrig(x, [](double v) { return std::cos(v); }); };
      break;
    case fn::kTan:
      f = [](double x) { return std::tan(x); };
      break;
    case fn::kCotan:
      f = [](double x) { return std::cos(x) / std::sin(x); };
      break;
    case fn::kArcSin:
      f = [](double x) { return std::asin(x); };
      break;
    case fn::kArcCos:
      f = [](double x) { return std::acos(x); };
      break;
    case fn::kArcTan:
      f = [](double x) { return std::atan(x); };
      break;
    // The principal value in (0, pi), continuous through 0.
    case fn::kArcCotan:
      f = [](double x) { return std::numbers::pi / 2 - std::atan(x); };
      break;
    case fn::kAbs:
      f = [](double x) { return std::fabs(x); };
      break;
    case fn::kInt:
      f = [](double x) { return std::trunc(x); };
      break;
    case fn::kFakt:
      f = Fakt;
      break;
    case fn::kLn:
      f = [](double x) { return std::log(x); };
      break;
    case fn::kPi:
      st.PushReal(std::numbers::pi);
      return true;
    default:
      return false;
  }
  st.PushReal(f(st.PopReal()));
  return true;
}

}  // namespace dravelin
