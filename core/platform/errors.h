// Exception classes of the platform layer: the conversion errors that number and GUID parsing
// raise, shared by every reader of files and templates.
#pragma once

#include <stdexcept>
#include <string>

namespace dravelin {

// A text that should hold a number, a GUID or a date could not be converted.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dravelin

namespace dravelin {

// An operation a class does not implement was called on it: a programming error.
class EAbstractError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace dravelin
