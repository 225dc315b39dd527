/*
 * Converts text between UTF-8 and Windows-1250 through one table for the upper half of the code
 * page and a reverse map built from it. The in-place functions first look for a byte above 0x7F,
 * since pure ASCII is the same in both codings and needs no work. Conversion from UTF-8 and
 * validation share one strict sequence decoder, so they agree on what counts as valid.
 */
#include "core/platform/codepage.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace dravelin {

namespace {

// Unicode of the Windows-1250 bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Built from kHigh on first use and kept for the life of the process. The table's code points are
// distinct, so each leads back to exactly one byte: U+0160 gives 0x8A.
const std::unordered_map<char32_t, uint8_t>& Reverse() {
  static const auto map = [] {
    std::unordered_map<char32_t, uint8_t> m;
    for (int i = 0; i < 128; ++i) m.emplace(kHigh[i], static_cast<uint8_t>(0x80 + i));
    return m;
  }();
  return map;
}

// Has no four-byte form, so cp must stay below 0x10000, which ASCII and the char16_t entries of
// kHigh do. U+0160 takes the middle branch and becomes C5 A0.
void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one (overlong forms,
// surrogates and values above U+10FFFF are invalid).
size_t SequenceLength(std::string_view s, size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, min = 0x80, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, min = 0x800, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 decodes to 0, which is below the two-byte minimum of
  // 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Length of the run of ASCII bytes s starts with; model files are mostly ASCII, so the run is
// measured eight bytes at a time.
size_t AsciiRun(std::string_view s) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    // Stops at the word holding the first high byte; the byte loop below finds its exact place and
    // also covers a tail shorter than eight bytes.
    if (word & kHighBits) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

bool HasHighByte(std::string_view s) {
  return AsciiRun(s) < s.size();
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    // char may be signed, and a negative value would index kHigh out of range.
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(b < 0x80 ? char32_t{b} : char32_t{kHigh[b - 0x80]}, out);
  }
  return out;
}

// On false, out holds the part converted so far, so callers must discard it. It is cleared first
// and therefore must not be the string that utf8 views.
bool TryUtf8ToCp1250(std::string_view utf8, std::string& out) {
  out.clear();
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const size_t len = SequenceLength(utf8, i, cp);
    if (len == 0) return false;
    i += len;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    const auto it = Reverse().find(cp);
    if (it == Reverse().end()) return false;
    out += static_cast<char>(it->second);
  }
  return true;
}

size_t FirstInvalidUtf8(std::string_view bytes) {
  // Each step jumps over the ASCII that follows a sequence. For "ab" C3 A9 FF the run ends at 2,
  // the pair moves i to 4, and FF there gives the result 4.
  for (size_t i = AsciiRun(bytes); i < bytes.size(); i += AsciiRun(bytes.substr(i))) {
    char32_t cp = 0;
    const size_t len = SequenceLength(bytes, i, cp);
    if (len == 0) return i;
    i += len;
  }
  return std::string::npos;
}

bool EncodeTextInPlace(std::string& text, TextCoding coding) {
  if (coding == TextCoding::Utf8 || !HasHighByte(text)) return true;
  // A separate buffer keeps text intact when the conversion stops halfway.
  std::string cp;
  if (!TryUtf8ToCp1250(text, cp)) return false;
  text = std::move(cp);
  return true;
}

size_t DecodeTextInPlace(std::string& text, TextCoding coding) {
  if (!HasHighByte(text)) return std::string::npos;
  if (coding == TextCoding::Utf8) return FirstInvalidUtf8(text);
  text = Cp1250ToUtf8(text);
  return std::string::npos;
}

}  // namespace dravelin
