// The value types the diagram settings persist: a point and a font description.
#pragma once

#include <cstdint>
#include <string>

namespace dravelin {

struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const TPoint&) const = default;
};

// A font as the model files carry it: name, size in points, character set and four styles.
struct TFont {
  std::string name = "Arial";
  int32_t size = 8;
  int32_t charset = 1;  // the platform's "default character set"
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool operator==(const TFont&) const = default;
};

}  // namespace dravelin
