// MapHost: a TemplateHost answered from tables, for the dravelin eval/expand commands, tests,
// benchmarks and fuzzing, where there is no model to take variables and macros from.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/generator/template_host.h"

namespace dravelin {

class MapHost : public TemplateHost {
 public:
  using Macro = std::function<std::string(const std::vector<std::string>& args)>;

  // Variables answer as dual values (texts and booleans) or reals; names are upper-case.
  void SetText(const std::string& name, std::string value);
  void SetBool(const std::string& name, bool value);
  void SetReal(const std::string& name, double value);
  // Registers a macro under its upper-cased name; a macro not registered fails with
  // `unknown_macro_message` ("%s" stands for the name).
  void SetMacro(const std::string& name, Macro macro);
  std::string unknown_macro_message = "Makro %s neni k dispozici";
  // Optional replacements for the string and message hooks.
  std::function<void(std::string&)> on_string;
  std::function<void(const std::string&)> on_message;

  bool UserVar(const std::string& name, TZasobnik& stack) override;
  std::string UserMacro(const std::string& name, const std::vector<std::string>& args) override;
  void UserString(std::string& text) override;
  void UserMessage(const std::string& text) override;

 private:
  std::unordered_map<std::string, CalcValue> variables_;
  std::unordered_map<std::string, Macro> macros_;
};

}  // namespace dravelin
