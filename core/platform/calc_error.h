// Exceptions of the template language: evaluation errors with their exact message and where in the
// expression (or template line) they arose, and the silent cancellation of a whole generation.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace dravelin {

// An expression or a template line could not be evaluated. what() is the exact message a user sees;
// Position() says where the fault was found, so tools can point at it without the message changing.
class ECalcError : public std::runtime_error {
 public:
  explicit ECalcError(const std::string& message, size_t position = 0)
      : std::runtime_error(message), position_(position) {}

  // 1-based character offset in the expression or line that was being evaluated; 0 when unknown.
  size_t Position() const { return position_; }
  // Records the offset when none is known yet; an inner evaluation's position is kept, because the
  // innermost text is the one that holds the fault.
  void SetPositionIfUnknown(size_t position) {
    if (position_ == 0) position_ = position;
  }

 private:
  size_t position_;
};

// Ends the whole generation without a message to the user (a template line with "@" that is no
// call, or an inline "{" that is never closed). It is deliberately not an ECalcError, so handlers
// that report evaluation errors let it pass; what() names the reason for tools that want to say it.
class EGenerationCancelled : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dravelin
