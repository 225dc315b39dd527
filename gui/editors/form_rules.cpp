/*
 * Shows collected validation messages in one error box, and asks before discarding edits only when
 * there are some and confirmation is switched on.
 */
#include "gui/editors/form_rules.h"

#include "core/platform/dialogs.h"
#include "core/platform/text.h"

namespace dravelin::gui {

bool ValidationMessages::ShowIfAny() const {
  if (messages_.empty()) return true;
  ShowError(JoinLines(messages_, "\n"));
  return false;
}

bool MayDiscardEdits(bool edits_empty, bool confirm_cancel) {
  if (edits_empty || !confirm_cancel) return true;
  return Ask(kDiscardChanges, DialogButtons::YesNo) == DialogResult::Yes;
}

}  // namespace dravelin::gui
