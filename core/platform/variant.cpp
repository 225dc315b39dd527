/*
 * Converts the held value to the type a caller asks for by testing its kinds in turn. AsReal is
 * the common path for numbers: AsInt and AsBool handle their own special cases and leave the rest,
 * including the error for objects, to it.
 */
#include "core/platform/variant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/platform/errors.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

[[noreturn]] void Mismatch(const char* target) {
  throw EConvertError(std::string("Variant cannot be converted to ") + target);
}

std::string RealText(double d) {
  // to_chars gives the shortest text that reads back as the same double, so 0.1 becomes "0.1"; 32
  // bytes hold the longest such text.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string Variant::AsString() const {
  if (IsEmpty()) return {};
  if (IsBool()) return std::get<bool>(v_) ? "True" : "False";
  if (IsInt()) return std::to_string(std::get<int32_t>(v_));
  if (IsReal()) return RealText(std::get<double>(v_));
  if (IsString()) return std::get<std::string>(v_);
  Mismatch("text");
}

double Variant::AsReal() const {
  if (IsEmpty()) return 0;
  // True counts as -1, the automation convention, so AsInt gives -1 for it too.
  if (IsBool()) return std::get<bool>(v_) ? -1 : 0;
  if (IsInt()) return std::get<int32_t>(v_);
  if (IsReal()) return std::get<double>(v_);
  if (IsString()) {
    const std::string t = Trim(std::get<std::string>(v_));
    double d = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), d);
    // The number must use up the whole trimmed text, so "12abc" is refused.
    if (!t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size()) return d;
    throw EConvertError("'" + std::get<std::string>(v_) + "' is not a valid number");
  }
  Mismatch("a number");
}

int32_t Variant::AsInt() const {
  if (IsInt()) return std::get<int32_t>(v_);
  if (IsString()) {
    int32_t i = 0;
    if (TryStrToInt(Trim(std::get<std::string>(v_)), i)) return i;
  }
  // Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  const double d = std::nearbyint(AsReal());
  // Written as a negated range test so that NaN, which fails each comparison, is refused as well.
  if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
    Mismatch("an integer");
  return static_cast<int32_t>(d);
}

bool Variant::AsBool() const {
  if (IsBool()) return std::get<bool>(v_);
  if (IsString()) {
    const std::string& s = std::get<std::string>(v_);
    if (SameText(Trim(s), "true")) return true;
    if (SameText(Trim(s), "false")) return false;
  }
  return AsReal() != 0;
}

Dispatchable* Variant::AsObject() const {
  return IsObject() ? std::get<Dispatchable*>(v_) : nullptr;
}

}  // namespace dravelin
