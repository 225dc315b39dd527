// Variant: the value automation reads and writes carry — nothing, a boolean, an integer, a real,
// a text or a borrowed reference to an automation object (clients never own model objects).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace dravelin {

class Dispatchable;

class Variant {
 public:
  Variant() = default;
  Variant(bool b) : v_(b) {}
  Variant(int32_t i) : v_(i) {}
  Variant(double d) : v_(d) {}
  Variant(std::string s) : v_(std::move(s)) {}
  Variant(const char* s) : v_(std::string(s)) {}
  Variant(Dispatchable* object) : v_(object) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInt() const { return std::holds_alternative<int32_t>(v_); }
  bool IsReal() const { return std::holds_alternative<double>(v_); }
  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  bool IsObject() const { return std::holds_alternative<Dispatchable*>(v_); }

  // Conversions in the automation manner: numbers and booleans to text ("True"/"False" for
  // booleans), texts holding numbers to numbers, non-zero numbers to true. A conversion that
  // cannot be made (a text that is no number, an object) throws EConvertError.
  std::string AsString() const;
  int32_t AsInt() const;
  double AsReal() const;
  bool AsBool() const;
  // The object reference; nullptr when the variant holds no object.
  Dispatchable* AsObject() const;

  bool operator==(const Variant&) const = default;

 private:
  std::variant<std::monostate, bool, int32_t, double, std::string, Dispatchable*> v_;
};

}  // namespace dravelin
