// GUIDs: 16 bytes in the binary layout the model files store (first three groups little-endian),
// shown as brace-enclosed 8-4-4-4-12 upper-case hexadecimal text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dravelin {

struct Guid {
  std::array<uint8_t, 16> bytes{};

  // A fresh random GUID (version 4, RFC 4122 variant).
  static Guid New();
  // Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hex digits of either case).
  // Throws EConvertError naming the text on anything else.
  static Guid Parse(std::string_view text);
  // The brace-enclosed upper-case text form.
  std::string ToString() const;
  // The four 32-bit little-endian words of the binary form (how automation clients set it).
  std::array<uint32_t, 4> Words() const;
  static Guid FromWords(const std::array<uint32_t, 4>& words);
  bool IsNull() const;

  bool operator==(const Guid&) const = default;
};

}  // namespace dravelin
