// String built-ins. Positions and lengths count characters of the UTF-8 text, never bytes, so no
// function cuts a character in two.
#include <algorithm>
#include <limits>

#include "core/generator/functions.h"
#include "core/generator/seznam_funkci.h"
#include "core/platform/calc_error.h"
#include "core/platform/errors.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

// Byte length of the character starting at s[i]; an invalid byte counts as a character of its own,
// as Utf8Length counts it.
size_t CharBytes(std::string_view s, size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  const size_t len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
  if (len == 1 || i + len > s.size()) return 1;
  for (size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return len;
}

// Byte offset of the character with 0-based index `chars`; the text's size when it is past the end.
size_t ByteOffset(std::string_view s, int64_t chars) {
  size_t i = 0;
  for (int64_t n = 0; n < chars && i < s.size(); ++n) i += CharBytes(s, i);
  return i;
}

// Whole part of a position or count; huge values behave as "far past the end" instead of wrapping.
int64_t Count(double x) {
  constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
  return WholePart(std::clamp(x, -kMax, kMax));
}

std::string Copy(const std::string& s, int64_t start, int64_t n) {
  if (start < 1) start = 1;
  if (n <= 0) return {};
  const size_t b = ByteOffset(s, start - 1);
  const size_t e = b + ByteOffset(std::string_view(s).substr(b), n);
  return s.substr(b, e - b);
}

std::string Delete(std::string s, int64_t start, int64_t n) {
  if (start < 1 || n <= 0 || static_cast<size_t>(start) > Utf8Length(s)) return s;
  const size_t b = ByteOffset(s, start - 1);
  const size_t e = b + ByteOffset(std::string_view(s).substr(b), n);
  s.erase(b, e - b);
  return s;
}

std::string Insert(std::string s, const std::string& t, int64_t pos) {
  s.insert(pos < 1 ? 0 : ByteOffset(s, pos - 1), t);
  return s;
}

// 1-based character position of `needle` in `hay`; 0 when absent or when `needle` is empty.
double Pos(const std::string& needle, const std::string& hay) {
  if (needle.empty()) return 0;
  const size_t at = hay.find(needle);
  return at == std::string::npos ? 0 : static_cast<double>(Utf8Length(hay.substr(0, at)) + 1);
}

}  // namespace

bool CallStringFunction(uint16_t code, TZasobnik& st, const CalcMessageSink& message) {
  switch (code) {
    case fn::kUpper:
      st.PushString(UpperCase(st.PopString()));
      return true;
    case fn::kLower:
      st.PushString(LowerCase(st.PopString()));
      return true;
    case fn::kCopy: {
      const int64_t n = Count(st.PopReal()), i = Count(st.PopReal());
      st.PushString(Copy(st.PopString(), i, n));
      return true;
    }
    case fn::kDelete: {
      const int64_t n = Count(st.PopReal()), i = Count(st.PopReal());
      st.PushString(Delete(st.PopString(), i, n));
      return true;
    }
    case fn::kInsert: {
      const int64_t i = Count(st.PopReal());
      const std::string t = st.PopString();
      st.PushString(Insert(st.PopString(), t, i));
      return true;
    }
    case fn::kLength:
      st.PushReal(static_cast<double>(Utf8Length(st.PopString())));
      return true;
    case fn::kPos: {
      const std::string hay = st.PopString();
      st.PushReal(Pos(st.PopString(), hay));
      return true;
    }
    case fn::kIntToStr:
      st.PushString(std::to_string(WholePart(st.PopReal())));
      return true;
    case fn::kStrToInt: {
      const std::string s = st.PopString();
      try {
        st.PushReal(StrToInt(s));
      } catch (const EConvertError& e) {
        throw ECalcError(e.what());  // the language reports every failure as an evaluation error
      }
      return true;
    }
    case fn::kShowMessage: {
      const std::string s = st.PopString();
      if (message) message(s);
      st.PushString({});
      return true;
    }
    case fn::kSp:
      st.PushString(std::string(static_cast<size_t>(WholePart(st.PopReal()) & 0xFF), ' '));
      return true;
    case fn::kEmpty:
      st.PushBool(Trim(st.PopString()).empty());
      return true;
    case fn::kYesNo:
      st.PushString(st.PopBool() ? "YES" : "NO");
      return true;
    case fn::kTrim:
      st.PushString(Trim(st.PopString()));
      return true;
    default:
      return false;
  }
}

}  // namespace dravelin
