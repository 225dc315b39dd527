// LineProgram: a template line compiled once into its literal texts and active elements, so that
// expanding it again neither searches the line nor scans its expressions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/generator/calc.h"

namespace dravelin {

struct LineElement {
  enum class Kind : uint8_t {
    kText,        // literal text, copied
    kExpression,  // "%expression%": its text
    kCall,        // "@NAME(...)": its text, continuation lines indented by `indent`
    kCondition,   // "{condition}": evaluated for its effects (or the switch of a condition line)
    kError,       // raises ECalcError(text, position) when reached
    kCancel       // raises EGenerationCancelled(text) when reached
  };
  Kind kind = Kind::kText;
  std::string text;        // the literal, the expression's text or the message
  TCalc::Program program;  // the compiled expression, when the line was compiled with programs
  size_t position = 0;
  size_t indent = 0;
};

struct LineProgram {
  bool compiled = false;        // the elements carry their programs
  bool condition_line = false;  // the single element is the condition that sets the switch
  std::vector<LineElement> elements;
};

}  // namespace dravelin
