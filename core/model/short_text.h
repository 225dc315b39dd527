// A text field of fixed capacity: assigning a longer text keeps its first N characters (never a
// part of a character), as the model's "at most 50 characters" fields require.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/platform/text.h"

namespace dravelin {

template <size_t N>
class ShortText {
 public:
  ShortText() = default;
  explicit ShortText(std::string_view s) : s_(Utf8Left(s, N)) {}
  ShortText& operator=(std::string_view s) {
    s_ = Utf8Left(s, N);
    return *this;
  }
  ShortText& operator=(const std::string& s) { return *this = std::string_view(s); }
  ShortText& operator=(const char* s) { return *this = std::string_view(s); }

  operator const std::string&() const { return s_; }
  operator std::string_view() const { return s_; }
  const std::string& str() const { return s_; }
  bool empty() const { return s_.empty(); }

  bool operator==(const ShortText&) const = default;
  friend bool operator==(const ShortText& a, std::string_view b) { return a.s_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const ShortText& t) { return out << t.s_; }
  friend std::string operator+(const ShortText& a, std::string_view b) {
    return a.s_ + std::string(b);
  }
  friend std::string operator+(std::string_view a, const ShortText& b) {
    return std::string(a) + b.s_;
  }

 private:
  std::string s_;
};

using Name50 = ShortText<50>;

}  // namespace dravelin
