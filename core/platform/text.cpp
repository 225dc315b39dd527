/*
 * Works on UTF-8 text byte by byte where it is ASCII and character by character where it is not.
 * DecodeAt is the one place that steps over a character, so case mapping, counting and cutting
 * agree on where characters begin and end. Upper and lower case first try the quick MapAscii and
 * fall back to MapChars, and the comparison and replacement without regard to case build on
 * UpperCase. The functions keep no state between calls.
 */
#include "core/platform/text.h"

#include <cctype>

#include <charconv>
#include <limits>

#include "core/platform/errors.h"

namespace dravelin {

namespace {

bool IsBlank(unsigned char c) { return c <= ' '; }

// Decodes one UTF-8 sequence at s[i]; an invalid byte decodes as itself (as if Latin-1).
char32_t DecodeAt(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  // The lead byte tells the length, so 0xC5 starts two bytes. A continuation byte in lead place,
  // or a sequence that would run past the end, is consumed as one byte; i therefore moves on at
  // each call, which the loops of the callers need to end.
  size_t len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return b0;
  }
  // The mask keeps the lead byte's payload bits: for two bytes 0x7F >> 2 is 0x1F. The bytes C5 A1
  // give 5, then 5 * 64 + 0x21 = 0x161.
  char32_t cp = b0 & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Just the lead byte is consumed, so the byte that broke the sequence is decoded afresh by
      // the next call.
      ++i;
      return b0;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += len;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Latin Extended-A pairs its letters as upper then lower, except in two runs where the lower
// letter comes second on an even code point.
bool ExtAUpperIsEven(char32_t cp) {
  // In the usual runs 0x160 is the upper form of 0x161; in the run from 0x179 the odd 0x17D is the
  // upper form of 0x17E.
  return !((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E));
}
bool IsExtALetter(char32_t cp) {
  // The four excluded code points have no case partner beside them, so moving them by one would
  // give an unrelated character.
  return cp >= 0x100 && cp <= 0x17E && cp != 0x130 && cp != 0x131 && cp != 0x138 && cp != 0x149;
}

char32_t ToUpper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  // 0xF7 is the division sign in the middle of the letters. 0xDF lies below the range and stays as
  // it is.
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
  if (cp == 0xFF) return 0x178;
  if (IsExtALetter(cp)) {
    const bool even = cp % 2 == 0;
    const bool is_lower = ExtAUpperIsEven(cp) ? !even : even;
    return is_lower ? cp - 1 : cp;
  }
  return cp;
}

char32_t ToLower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
  // This must come before the pair rule, which would take the even 0x178 for an upper letter and
  // answer 0x179; its lower form is back in Latin-1.
  if (cp == 0x178) return 0xFF;
  if (IsExtALetter(cp)) {
    const bool even = cp % 2 == 0;
    const bool is_upper = ExtAUpperIsEven(cp) ? even : !even;
    return is_upper ? cp + 1 : cp;
  }
  return cp;
}

// Maps every letter of `s` from the range [from, from + 26) by adding `shift`; answers false,
// leaving `out` partly written, when `s` is not plain ASCII, by far the most common text.
bool MapAscii(std::string_view s, char from, int shift, std::string& out) {
  // The copy is changed in place and given up at the first byte of 0x80 or more. Callers then
  // start again from s with MapChars, so the half-changed text is not used.
  out.assign(s);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if (c >= from && c < from + 26) c = static_cast<char>(c + shift);
  }
  return true;
}

template <typename F>
std::string MapChars(std::string_view s, F f) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const size_t start = i;
    const char32_t cp = DecodeAt(s, i);
    // A step of one byte over a value of 0x80 or more means that DecodeAt found no sequence there.
    // Encoding its result would change the length: a lone 0xE9 would become the two bytes C3 89 in
    // upper case.
    if (i - start == 1 && static_cast<unsigned char>(s[start]) >= 0x80) {
      out += s[start];  // an invalid byte stays as it was
    } else {
      Encode(f(cp), out);
    }
  }
  return out;
}

}  // namespace

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string UpperCase(std::string_view s) {
  std::string out;
  return MapAscii(s, 'a', -32, out) ? out : MapChars(s, ToUpper);
}

std::string LowerCase(std::string_view s) {
  std::string out;
  return MapAscii(s, 'A', 32, out) ? out : MapChars(s, ToLower);
}

void UpperCaseInto(std::string_view s, std::string& out) {
  // ASCII text is written into the room out already has, if it is large enough; other text arrives
  // as a new string.
  if (!MapAscii(s, 'a', -32, out)) out = MapChars(s, ToUpper);
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;  // case folding keeps every character's byte length
  bool ascii_equal = true;
  for (size_t i = 0; i < a.size() && ascii_equal; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    // One non-ASCII byte on either side hands over the whole comparison, because single bytes of a
    // longer character cannot be folded on their own.
    if (ca >= 0x80 || cb >= 0x80) return UpperCase(a) == UpperCase(b);
    ascii_equal = ToUpper(ca) == ToUpper(cb);
  }
  return ascii_equal;
}

bool TryStrToInt(std::string_view s, int32_t& out) {
  if (s.empty()) return false;
  std::string_view digits = s;
  bool negative = false;
  if (digits[0] == '-' || digits[0] == '+') {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return false;
  int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps value far below the int64_t limit, however long the text is.
    // The extra 1 lets 2147483648 through at this point, as it is valid with a minus sign; without
    // one, the range test after the loop refuses it.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    return false;
  // out is written on success alone, so a caller's earlier value survives a failure.
  out = static_cast<int32_t>(value);
  return true;
}

int32_t StrToInt(std::string_view s) {
  int32_t v = 0;
  if (!TryStrToInt(s, v)) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
  return v;
}

std::string FormatMsg(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  auto next = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      const char k = pattern[i + 1];
      if (k == '%') {
        out += '%';
        ++i;
        continue;
      }
      // Both placeholders take ready text, so numbers must be converted beforehand. An argument is
      // appended without being scanned, which keeps a "%s" inside it as it is. A percent sign
      // before another character, or at the end as in "50%", is copied literally.
      if ((k == 's' || k == 'd') && next != args.end()) {
        out += *next++;
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view pattern,
                             std::string_view value) {
  // An empty pattern would be found again at the same position for ever.
  if (pattern.empty()) return std::string(text);
  // a pattern that starts with a character case folding leaves alone can be ruled out cheaply
  const unsigned char first = static_cast<unsigned char>(pattern[0]);
  if (first < 0x80 && !std::isalpha(first) && text.find(pattern[0]) == std::string_view::npos)
    return std::string(text);
  const std::string upper_text = UpperCase(text);
  const std::string upper_pattern = UpperCase(pattern);
  // case folding keeps every character's byte length, so positions carry over
  std::string out;
  // Matches are looked up in the upper-case copy while the output is taken from text, so the
  // unmatched parts keep their case. The search goes on behind each match and does not see
  // inserted text: "aXbx" with "x" replaced by "xx" gives "axxbxx".
  size_t from = 0;
  for (size_t at = upper_text.find(upper_pattern); at != std::string::npos;
       at = upper_text.find(upper_pattern, from)) {
    out.append(text.substr(from, at - from));
    out += value;
    from = at + pattern.size();
  }
  out.append(text.substr(from));
  return out;
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) DecodeAt(s, i);
  return n;
}

std::string Utf8Left(std::string_view s, size_t max_chars) {
  size_t i = 0;
  for (size_t n = 0; n < max_chars && i < s.size(); ++n) DecodeAt(s, i);
  return std::string(s.substr(0, i));
}

std::string Utf8LeftBytes(std::string_view s, size_t max_bytes) {
  size_t i = 0;
  while (i < s.size()) {
    size_t next = i;
    DecodeAt(s, next);
    // A character is taken when all of its bytes fit. One ASCII letter followed by a two-byte
    // character gives just the letter for a limit of 2.
    if (next > max_bytes) break;
    i = next;
  }
  return std::string(s.substr(0, i));
}

std::string JoinLines(const TextLines& lines, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += separator;
    out += lines[i];
  }
  return out;
}

TextLines SplitLines(std::string_view text) {
  TextLines lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      // Skipping the LF makes CR LF one break, while two breaks in a row still give an empty line:
      // "a\r\n\r\nb" splits into "a", "" and "b".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // Only text behind the last break is left to add; an empty text gives no lines at all.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace dravelin
