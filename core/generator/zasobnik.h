// TZasobnik: the value stack of the template language. Every value is a real, a string or a
// boolean; values that come from host variables may be dual, so a template can ask for them
// either as text or as a truth value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dravelin {

// Type codes of values (the numbers are part of the language's interface).
enum class CalcType : uint8_t { kReal = 0, kString = 1, kBoolean = 2 };

struct CalcValue {
  CalcType type = CalcType::kReal;
  // Set only for values of host variables: a dual string also answers a boolean pop, a dual
  // boolean also answers a string pop; neither answers a real pop.
  bool dual = false;
  // The boolean payload; for a dual string, its boolean form.
  bool boolean = false;
  double real = 0;
  // The string payload; for a dual boolean, its text form "1" or "0".
  std::string text;
};

class TZasobnik {
 public:
  TZasobnik() { items_.reserve(8); }

  void PushReal(double x);
  void PushString(std::string s);
  void PushBool(bool b);
  // Pushes a dual string; its boolean form is true when the trimmed text is neither empty nor "0".
  void PushVarString(std::string s);
  // Pushes a dual boolean; its text form is "1" or "0".
  void PushVarBool(bool b);
  // Pushes a value as it is (dual mark included).
  void Push(CalcValue v) { items_.push_back(std::move(v)); }

  // Each Pop* removes the top value. Throws ECalcError "prazdny zasobnik" on an empty stack and
  // "chybny typ, mel byt real|string|boolean" when the top cannot be read as that type.
  double PopReal();
  std::string PopString();
  bool PopBool();
  // Removes and returns the top value whatever its type; throws "prazdny zasobnik" when empty.
  CalcValue Pop();

  // Type of the top value (a dual value reports its own type); throws "prazdny zasobnik" when
  // empty.
  CalcType TopType() const;
  bool IsEmpty() const { return items_.empty(); }
  size_t Count() const { return items_.size(); }
  void Clear() { items_.clear(); }
  // Replaces the top value by a plain value of its own type (drops the dual mark); throws
  // "prazdny zasobnik" when empty.
  void Normalize();

 private:
  std::vector<CalcValue> items_;
};

}  // namespace dravelin
