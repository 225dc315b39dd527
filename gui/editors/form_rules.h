// The rules every editor shares that need no window: the failed checks collected into one error
// box, and the question before edits are thrown away.
#pragma once

#include <string>
#include <vector>

namespace dravelin::gui {

// The question asked before an editor closes without keeping its edits.
inline constexpr const char* kDiscardChanges = "Zrušit provedené změny ?";

// What the checks of an editor's OK found wrong, in the order found.
class ValidationMessages {
 public:
  void Add(std::string message) { messages_.push_back(std::move(message)); }
  bool empty() const { return messages_.empty(); }
  const std::vector<std::string>& messages() const { return messages_; }
  // True when nothing failed; otherwise shows every message, one per line, in one error box
  // (through the core's Dialogs) and answers false.
  bool ShowIfAny() const;

 private:
  std::vector<std::string> messages_;
};

// Whether an editor may close without keeping its edits: true when they count as empty or the
// confirm-cancel setting is off; otherwise the user is asked kDiscardChanges and Yes answers true.
bool MayDiscardEdits(bool edits_empty, bool confirm_cancel = true);

}  // namespace dravelin::gui
