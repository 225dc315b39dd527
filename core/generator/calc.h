// TCalc: the evaluator of one template expression. It evaluates with an operator stack and a value
// stack, without building a tree, either scanning the text as it goes (Evaluate) or from the tokens
// of a Program compiled once (Evaluate(program)); both run the same operator and function code.
// Variables, macros, string literals and messages are answered by the host through the hooks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator/seznam_funkci.h"
#include "core/generator/zasobnik.h"

namespace dravelin {

class TCalc {
 public:
  // Resolves a variable: pushes its value and answers true, or answers false when unknown.
  using TUservar = std::function<bool(TCalc& sender, const std::string& name, TZasobnik& stack)>;
  // Runs a macro given its whole call text ("NAME(args)") and returns the text it produces.
  using TUserMacro = std::function<std::string(TCalc& sender, const std::string& call)>;
  // May rewrite a string literal before it is pushed.
  using TUserString = std::function<void(std::string& value)>;
  using TUserMessage = std::function<void(TCalc& sender, const std::string& message)>;
  // Runs the host's function of that code (500 and up) on the stack.
  using TUsercalc = std::function<void(TCalc& sender, uint16_t code, TZasobnik& stack)>;
  using TNotify = std::function<void(TCalc& sender)>;
  // Answers a handle (0 and up) for a variable (upper-cased name) whose value never depends on
  // anything but the handle and the host's state, or -1 to have it looked up by name each time.
  using TResolveVar = std::function<int32_t(const std::string& name)>;
  // Pushes the value of a variable by the handle OnResolveVar gave for it.
  using TSlotVar = std::function<void(TCalc& sender, int32_t handle, TZasobnik& stack)>;
  // Runs a macro of a compiled expression, its call already split into name and raw arguments.
  using TMacroCall = std::function<std::string(TCalc& sender, const std::string& name,
                                               const std::vector<std::string>& args)>;
  // Splits a macro call text into its name and raw arguments (at compile time).
  using TSplitMacro = std::function<std::vector<std::string>(std::string_view call,
                                                             std::string& name)>;

  // An expression scanned once: its tokens with their values, variables resolved, macro calls
  // split, and the first scanning fault, raised when evaluation reaches it (as the one-pass scan
  // raises it after evaluating what comes before). Valid for the evaluator's function table and
  // the StringTerm it was compiled with.
  struct Program {
    struct Step {
      uint8_t kind = 0;
      uint8_t depth = 0;   // parenthesis depth at the token
      uint16_t code = 0;   // function code
      int32_t variable = -1;  // variable handle (built-in ones below -1)
      uint32_t column = 1;    // 1-based character position of the token
      double number = 0;
      std::string text;  // string literal, upper-cased variable name, macro call text, bad token
      bool split = false;  // macro_name and macro_args hold the call's parts
      std::string macro_name;
      std::vector<std::string> macro_args;
    };
    std::vector<Step> steps;
    uint32_t end_column = 1;  // where the end of the expression is
    bool faulty = false;
    std::string fault_message;
    size_t fault_position = 0;  // the fault's own position, 0 when it has none
    uint32_t fault_column = 1;  // the position of the token being scanned
  };

  // Uses `functions` to recognise calls (it must outlive the evaluator); null means the built-in
  // table.
  explicit TCalc(const seznam_funkci* functions = nullptr);

  // Published properties.
  std::string Expression;
  char StringTerm = '\'';
  bool RaiseError = false;  // re-raise evaluation errors instead of failing silently
  bool ErrDivZero = false;  // "/" by zero fails with "Deleni nulou" instead of giving 0
  TUservar OnUserVar;
  TUserMacro Onusermacro;
  TUserString OnUserString;
  TUserMessage OnUserMessage;
  TUsercalc Onuserfunc;
  TNotify Oninitfunc;  // called once, before the first evaluation of this evaluator
  TNotify OnError;     // called whenever an evaluation fails
  TResolveVar OnResolveVar;  // optional; used by Compile
  TSlotVar OnSlotVar;        // required when OnResolveVar gives handles
  TMacroCall OnMacroCall;    // used for compiled calls when set, otherwise Onusermacro
  TSplitMacro OnSplitMacro;  // optional; used by Compile for OnMacroCall

  // Evaluates Expression. On failure sets Failed(), calls OnError and, when RaiseError is set,
  // rethrows the ECalcError (with its position in the expression); otherwise returns quietly.
  // A generation cancelled by a hook always passes through.
  void Evaluate();
  // Evaluates a compiled expression exactly as Evaluate does its text (results, errors and their
  // positions, hooks), without scanning. The program must outlive the call.
  void Evaluate(const Program& program);
  // Scans `expression` into a Program with this evaluator's functions, StringTerm and hooks
  // (OnResolveVar, OnSplitMacro). Never throws ECalcError: a scanning fault is kept in the program.
  Program Compile(std::string_view expression);

  // The outcome of the last Evaluate: the result's type and its value of that type (the other two
  // stay 0, empty and false).
  CalcType ResultType() const { return result_type_; }
  double ResultReal() const { return result_real_; }
  const std::string& ResultString() const { return result_string_; }
  // Moves the string result out; ResultString() is empty afterwards.
  std::string TakeResultString() { return std::move(result_string_); }
  bool ResultBool() const { return result_bool_; }
  bool Failed() const { return failed_; }

  // Limits that keep every priority inside its byte and the operator stack inside its room.
  static constexpr int kMaxDepth = 27;
  static constexpr size_t kMaxPendingOperators = 1000;

 private:
  // Token kinds; the numbers are the language's own and the priority rule refers to them.
  enum Token : uint8_t {
    kNone = 0,
    kEnd = 1,
    kNumber = 2,
    kString = 4,
    kVariable = 6,
    kMul = 7,
    kDivide = 8,
    kPlus = 9,
    kMinus = 10,
    kPower = 11,
    kEq = 12,
    kGt = 13,
    kLt = 14,
    kGe = 15,
    kLe = 16,
    kNe = 17,
    kAnd = 18,
    kOr = 19,
    kNot = 20,
    kNeg = 22,
    kPos = 23,
    kFunction = 24,
    kMacro = 25,
    kOpen = 28,
    kClose = 29,
    kUnknown = 30,
    kComma = 31
  };
  struct PendingOperator {
    uint8_t kind;
    uint8_t priority;
    uint16_t code;
  };

  // Built-in variable handles.
  static constexpr int32_t kByName = -1, kTrue = -2, kFalse = -3, kCr = -4, kTab = -5;

  void Run();
  void RunProgram();
  template <class Body>
  void Guarded(Body body);
  void Dispatch();
  void Finish();
  void CountParentheses() const;
  void NextToken();
  void ScanNumber();
  void ScanIdentifier();
  void ScanString();
  void ScanMacroCall(size_t name_start);
  static int32_t BuiltinVariable(const std::string& upper_name);
  void PushVariable(const std::string& upper_name, int32_t handle);
  void PushOperator(uint8_t priority);
  void PopOperatorsFrom(uint8_t priority);
  void Apply(const PendingOperator& op);
  void ApplyFunction(uint16_t code);
  double Power(double x, double exponent);
  double Divide(double a, double b);
  static uint8_t BasePriority(uint8_t kind);

  const seznam_funkci* functions_;
  bool initialised_ = false;

  // Scanner state: the current token (its text points into Expression, except a number's value),
  // its start for error positions, the previous token's kind and the parenthesis depth.
  size_t pos_ = 0;
  size_t token_start_ = 0;
  const Program* program_ = nullptr;  // the program being evaluated, null while scanning
  const Program::Step* step_ = nullptr;  // its current step
  uint32_t column_ = 1;               // the current token's position in a program
  uint8_t token_ = kNone;
  uint8_t previous_ = kNone;
  std::string_view token_text_;
  double token_number_ = 0;
  uint16_t token_code_ = 0;
  std::string variable_name_;  // the upper-cased name of the variable being pushed
  int depth_ = 0;

  std::array<PendingOperator, kMaxPendingOperators> operators_;
  size_t operator_count_ = 0;
  TZasobnik values_;

  CalcType result_type_ = CalcType::kReal;
  double result_real_ = 0;
  std::string result_string_;
  bool result_bool_ = false;
  bool failed_ = false;
};

}  // namespace dravelin
