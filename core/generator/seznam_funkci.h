// seznam_funkci: the table of names the expression scanner recognises as function or macro calls.
// Names are kept cut to 15 characters and compared on those 15 after ASCII upper-casing, so
// "permissprocedureuser" finds the entry stored as "PERMISSPROCEDUR".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dravelin {

enum class FunctionKind : uint8_t { kFunction, kMacro };

struct FunctionEntry {
  std::string name;  // as registered, cut to 15 characters
  uint16_t code = 0;
  FunctionKind kind = FunctionKind::kFunction;
  uint8_t arity = 0;
};

// Codes of the built-in functions; host functions use codes from kFirstHostCode up.
namespace fn {
enum : uint16_t {
  kRound = 1,
  kTrunc,
  kRoundUp,
  kRnd,
  kRand,
  kMin,
  kMax,
  kSqr,
  kSqrt,
  kExp,
  kDph,
  kRdph,
  kDiv,
  kMod,
  kSin,
  kCos,
  kTan,
  kCotan,
  kArcSin,
  kArcCos,
  kArcTan,
  kArcCotan,
  kAbs,
  kInt,
  kFakt,
  kPi,
  kLn,
  kUpper = 100,
  kLower,
  kCopy,
  kDelete,
  kInsert,
  kLength,
  kPos,
  kIntToStr,
  kStrToInt,
  kShowMessage,
  kSp,
  kEmpty,
  kYesNo,
  kTrim,
  kIf = 301,
  kTrue,
  kFalse,
  kFirstHostCode = 500
};
}  // namespace fn

class seznam_funkci {
 public:
  // Appends an entry; an entry whose first 15 characters repeat an earlier one of the same kind is
  // kept but never found, because the first match wins.
  void Add(std::string_view name, uint16_t code, FunctionKind kind, uint8_t arity);

  // The first function (respectively macro) whose name matches; nullptr when there is none.
  const FunctionEntry* FindFunction(std::string_view name) const;
  const FunctionEntry* FindMacro(std::string_view name) const;

  const std::vector<FunctionEntry>& Entries() const { return entries_; }

  // The table every evaluator starts with: the built-in functions and the generator's macro names.
  static const seznam_funkci& Builtin();

 private:
  const FunctionEntry* Find(std::string_view name, FunctionKind kind) const;

  std::vector<FunctionEntry> entries_;
  // Upper-cased 15-character key → index of the first entry of each kind.
  std::unordered_map<std::string, size_t> functions_, macros_;
};

}  // namespace dravelin
