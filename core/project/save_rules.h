// The rules a save follows when it would replace a read-only file or cut texts, and the refusal
// it raises.
#pragma once

#include <stdexcept>
#include <string>

namespace dravelin {

// What a save does when it would take a risk: refuse, ask the user through Dialogs (a Yes/No
// question; No refuses), or go on.
enum class SaveConsent { Refuse, Ask, Allow };

struct SaveRules {
  // replacing a file that is marked read-only (its mode stays read-only)
  SaveConsent read_only = SaveConsent::Ask;
  // a binary file, which cuts texts longer than 9,999 bytes
  SaveConsent truncation = SaveConsent::Ask;
};

// A save refused before anything was written; what() says why.
class ESaveRefused : public std::runtime_error {
 public:
  enum class Reason { ReadOnly, Truncation };
  ESaveRefused(Reason reason, const std::string& message)
      : std::runtime_error(message), reason_(reason) {}
  Reason reason() const { return reason_; }

 private:
  Reason reason_;
};

}  // namespace dravelin
