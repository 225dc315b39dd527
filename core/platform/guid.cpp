/*
 * Creates GUIDs and converts them between text, bytes and 32-bit words. Parse and ToString share
 * one byte order table, so they mirror each other: text starting "{01020304-" is stored as bytes
 * 04 03 02 01, and Words gives 0x01020304 as its first word.
 */
#include "core/platform/guid.h"

#include <random>

#include "core/platform/errors.h"

namespace dravelin {

namespace {

// Order in which the text's hex byte pairs fill the binary form: the first three groups are
// stored little-endian.
constexpr int kByteOfPair[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The engine is seeded once, on first use, from two 32-bit draws joined into 64 bits.
std::mt19937_64& Engine() {
  static std::mt19937_64 engine{[] {
    std::random_device rd;
    return (uint64_t{rd()} << 32) ^ rd();
  }()};
  return engine;
}

}  // namespace

Guid Guid::New() {
  Guid g;
  for (int i = 0; i < 16; i += 8) {
    const uint64_t r = Engine()();
    for (int k = 0; k < 8; ++k) g.bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
  }
  // The third group is little-endian, so its high byte is byte 7, not 6.
  g.bytes[7] = (g.bytes[7] & 0x0F) | 0x40;  // version 4 (high nibble of the third group)
  g.bytes[8] = (g.bytes[8] & 0x3F) | 0x80;  // RFC 4122 variant
  return g;
}

Guid Guid::Parse(std::string_view text) {
  auto fail = [&]() -> Guid {
    throw EConvertError("'" + std::string(text) + "' is not a valid GUID value");
  };
  // 38 is 32 digits, four dashes and two braces; the check also keeps every index below in range.
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return fail();
  Guid g;
  size_t pos = 1;
  for (int pair = 0; pair < 16; ++pair) {
    // Dashes follow 8, 4, 4 and 4 digits, counted from position 1 after the brace.
    if (pos == 9 || pos == 14 || pos == 19 || pos == 24) {
      if (text[pos] != '-') return fail();
      ++pos;
    }
    const int hi = HexValue(text[pos]), lo = HexValue(text[pos + 1]);
    if (hi < 0 || lo < 0) return fail();
    g.bytes[kByteOfPair[pair]] = static_cast<uint8_t>(hi * 16 + lo);
    pos += 2;
  }
  return g;
}

std::string Guid::ToString() const {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s = "{";
  for (int pair = 0; pair < 16; ++pair) {
    if (pair == 4 || pair == 6 || pair == 8 || pair == 10) s += '-';
    const uint8_t b = bytes[kByteOfPair[pair]];
    s += kHex[b >> 4];
    s += kHex[b & 15];
  }
  return s + "}";
}

std::array<uint32_t, 4> Guid::Words() const {
  std::array<uint32_t, 4> w{};
  for (int i = 0; i < 16; ++i) w[i / 4] |= uint32_t{bytes[i]} << (8 * (i % 4));
  return w;
}

Guid Guid::FromWords(const std::array<uint32_t, 4>& words) {
  Guid g;
  for (int i = 0; i < 16; ++i) g.bytes[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
  return g;
}

bool Guid::IsNull() const {
  for (uint8_t b : bytes)
    if (b) return false;
  return true;
}

}  // namespace dravelin
