// TemplateHost: what the template language asks of the program that runs it. The generator
// implements it with the model's variables and macros; tests and the CLI use MapHost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/generator/seznam_funkci.h"
#include "core/generator/zasobnik.h"

namespace dravelin {

class TemplateHost {
 public:
  virtual ~TemplateHost() = default;

  // Pushes the value of the variable `name` (upper-cased) and answers true, or answers false when
  // there is no such variable (the evaluation then fails with "Proměnná ... není nalezena"). Text
  // values are best pushed with PushVarString and booleans with PushVarBool, so templates may read
  // them either way. May throw ECalcError.
  virtual bool UserVar(const std::string& name, TZasobnik& stack) = 0;

  // A handle (0 and up) for the variable `name` (upper-cased) when its value depends only on the
  // host's state and not on how the name is spelt, so compiled expressions can push it by handle
  // through PushVar; -1 (the default) has them ask UserVar by name each time. Called when an
  // expression is compiled; a handle must stay valid for the host's life.
  virtual int32_t VarHandle(const std::string& name) {
    (void)name;
    return -1;
  }
  // Pushes the value of the variable of that handle exactly as UserVar would by its name.
  virtual void PushVar(int32_t handle, TZasobnik& stack) {
    (void)handle;
    (void)stack;
  }

  // Runs the macro `name` (as written in the template) with its arguments as raw, unevaluated,
  // untrimmed texts and returns the text it produces. Throws ECalcError on failure (a wrong number
  // of arguments, an unknown template, …) or EGenerationCancelled to end the generation.
  virtual std::string UserMacro(const std::string& name, const std::vector<std::string>& args) = 0;

  // May rewrite every string literal before it is pushed (the generator expands it as one template
  // line). The default leaves it as it is.
  virtual void UserString(std::string& text) { (void)text; }

  // Receives the text of SHOWMESSAGE. The default ignores it.
  virtual void UserMessage(const std::string& text) { (void)text; }

  // Adds the host's own functions to the table its evaluators use; their codes must be at least
  // fn::kFirstHostCode. Called once, when the tsablona is created. The default adds none.
  virtual void AddFunctions(seznam_funkci& table) { (void)table; }

  // Runs the host function `code` once its arguments are on the stack: pops them (the last first)
  // and pushes exactly one result. Throws ECalcError on failure. The default does nothing.
  virtual void UserFunc(uint16_t code, TZasobnik& stack) {
    (void)code;
    (void)stack;
  }
};

}  // namespace dravelin
