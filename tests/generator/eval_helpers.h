// Helpers shared by the template-language tests: evaluate through a tsablona over a MapHost and
// read back the value or the error message.
#pragma once

#include <string>

#include "core/generator/map_host.h"
#include "core/generator/sablona.h"
#include "core/platform/calc_error.h"

namespace dravelin::test {

inline CalcResult Eval(const std::string& expression, MapHost* host = nullptr) {
  MapHost empty;
  tsablona sablona(host ? *host : empty);
  return sablona.Evaluate(expression);
}

// The message of the ECalcError the expression raises; "<no error>" when it succeeds.
inline std::string ErrorOf(const std::string& expression, MapHost* host = nullptr) {
  try {
    Eval(expression, host);
  } catch (const ECalcError& e) {
    return e.what();
  }
  return "<no error>";
}

}  // namespace dravelin::test
