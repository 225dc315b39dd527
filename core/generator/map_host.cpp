/*
 * Answers variable and macro requests from two tables keyed by upper-cased names, which the Set
 * methods fill beforehand; setting a name again replaces its entry.
 */
#include "core/generator/map_host.h"

#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin {

void MapHost::SetText(const std::string& name, std::string value) {
  // Pushing and popping on a scratch stack lets TZasobnik build the dual value, so it has the same
  // form as one pushed during evaluation.
  TZasobnik scratch;
  scratch.PushVarString(std::move(value));
  variables_[UpperCase(name)] = scratch.Pop();
}

void MapHost::SetBool(const std::string& name, bool value) {
  TZasobnik scratch;
  scratch.PushVarBool(value);
  variables_[UpperCase(name)] = scratch.Pop();
}

void MapHost::SetReal(const std::string& name, double value) {
  CalcValue v;
  v.real = value;
  variables_[UpperCase(name)] = std::move(v);
}

void MapHost::SetMacro(const std::string& name, Macro macro) {
  macros_[UpperCase(name)] = std::move(macro);
}

// The name is looked up as given, so it must already be in upper case, whereas UserMacro converts
// it itself.
bool MapHost::UserVar(const std::string& name, TZasobnik& stack) {
  const auto it = variables_.find(name);
  if (it == variables_.end()) return false;
  stack.Push(it->second);
  return true;
}

std::string MapHost::UserMacro(const std::string& name, const std::vector<std::string>& args) {
  const auto it = macros_.find(UpperCase(name));
  if (it == macros_.end()) throw ECalcError(FormatMsg(unknown_macro_message, {name}));
  return it->second(args);
}

void MapHost::UserString(std::string& text) {
  if (on_string) on_string(text);
}

void MapHost::UserMessage(const std::string& text) {
  if (on_message) on_message(text);
}

}  // namespace dravelin
