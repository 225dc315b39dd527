// Logical built-ins: IF and the functions TRUE() and FALSE().
#include "core/generator/functions.h"
#include "core/generator/seznam_funkci.h"

namespace dravelin {

bool CallLogicFunction(uint16_t code, TZasobnik& st) {
  switch (code) {
    case fn::kIf: {
      // Both branches are already evaluated; the chosen one keeps whatever type it has.
      CalcValue otherwise = st.Pop();
      CalcValue then = st.Pop();
      st.Push(st.PopBool() ? std::move(then) : std::move(otherwise));
      return true;
    }
    case fn::kTrue:
      st.PushBool(true);
      return true;
    case fn::kFalse:
      st.PushBool(false);
      return true;
    default:
      return false;
  }
}

}  // namespace dravelin
