/*
 * Routes message boxes to whichever Dialogs object is installed, falling back to a silent one that
 * answers by itself. The shorthands look up the current object on each call, so an installed
 * replacement takes effect at once. Both implementations here check their answer against the
 * offered buttons, so a caller gets back a button it offered.
 */
#include "core/platform/dialogs.h"

#include <ostream>
#include <stdexcept>

namespace dravelin {

namespace {

bool Offers(DialogButtons buttons, DialogResult r) {
  switch (buttons) {
    case DialogButtons::Ok:
      return r == DialogResult::Ok;
    case DialogButtons::Cancel:
      return r == DialogResult::Cancel;
    case DialogButtons::Yes:
      return r == DialogResult::Yes;
    case DialogButtons::YesNo:
      return r == DialogResult::Yes || r == DialogResult::No;
    case DialogButtons::YesNoCancel:
      return r == DialogResult::Yes || r == DialogResult::No || r == DialogResult::Cancel;
    case DialogButtons::YesNoCancelAll:
      return r != DialogResult::Ok;
  }
  return false;
}

// The answer returned must itself be among the buttons, because Show passes it on without another
// check.
DialogResult SafeDefault(DialogButtons buttons) {
  switch (buttons) {
    case DialogButtons::Ok:
      return DialogResult::Ok;
    case DialogButtons::Yes:
      return DialogResult::Yes;
    case DialogButtons::YesNo:
      return DialogResult::No;
    case DialogButtons::Cancel:
    case DialogButtons::YesNoCancel:
    case DialogButtons::YesNoCancelAll:
      return DialogResult::Cancel;
  }
  return DialogResult::Cancel;
}

const char* KindWord(DialogKind kind) {
  switch (kind) {
    case DialogKind::Error:
      return "error";
    case DialogKind::Information:
      return "information";
    case DialogKind::Warning:
      return "warning";
    case DialogKind::Confirmation:
      return "question";
  }
  return "";
}

NonInteractiveDialogs& DefaultDialogs() {
  static NonInteractiveDialogs silent;
  return silent;
}

// Returns a reference to the pointer so that it can be replaced. The pointer does not own its
// target, which must outlive its installation.
Dialogs*& Current() {
  static Dialogs* current = nullptr;
  return current;
}

}  // namespace

NonInteractiveDialogs::NonInteractiveDialogs(std::ostream* out, DialogResult answer)
    : out_(out), answer_(answer) {}

DialogResult NonInteractiveDialogs::Show(DialogKind kind, const std::string& message,
                                         DialogButtons buttons) {
  // With Yes configured, a YesNo box returns Yes, while a box with just Ok falls back to Ok.
  const DialogResult r = Offers(buttons, answer_) ? answer_ : SafeDefault(buttons);
  if (out_) {
    *out_ << KindWord(kind) << ": " << message << '\n';
  }
  return r;
}

DialogResult ScriptedDialogs::Show(DialogKind kind, const std::string& message,
                                   DialogButtons buttons) {
  // Recorded before an answer is looked for, so a question that ends in an exception still appears
  // in shown().
  shown_.push_back({kind, message, buttons});
  if (answers_.empty()) {
    if (buttons == DialogButtons::Ok) return DialogResult::Ok;
    if (buttons == DialogButtons::Cancel) return DialogResult::Cancel;
    throw std::logic_error("unexpected question: " + message);
  }
  // Queued answers are used by plain Ok boxes too, so a script must hold an Ok for each one shown
  // before a later question.
  const DialogResult r = answers_.front();
  answers_.pop_front();
  if (!Offers(buttons, r)) throw std::logic_error("scripted answer not offered for: " + message);
  return r;
}

std::vector<std::string> ScriptedDialogs::messages() const {
  std::vector<std::string> out;
  for (const Shown& s : shown_) out.push_back(s.message);
  return out;
}

Dialogs& CurrentDialogs() {
  return Current() ? *Current() : DefaultDialogs();
}

void SetDialogs(Dialogs* dialogs) {
  Current() = dialogs;
}

// Keeps the raw pointer, which may be null for the default. Nested scopes must end in reverse
// order, or an outer object could be restored after its scope has ended.
ScopedDialogs::ScopedDialogs(Dialogs& dialogs) : previous_(Current()) {
  Current() = &dialogs;
}
ScopedDialogs::~ScopedDialogs() {
  Current() = previous_;
}

// The answer is ignored, since Ok is the one button offered.
void ShowError(const std::string& message) {
  CurrentDialogs().Show(DialogKind::Error, message, DialogButtons::Ok);
}

void ShowInformation(const std::string& message) {
  CurrentDialogs().Show(DialogKind::Information, message, DialogButtons::Ok);
}

DialogResult Ask(const std::string& message, DialogButtons buttons) {
  return CurrentDialogs().Show(DialogKind::Confirmation, message, buttons);
}

}  // namespace dravelin
