// Message boxes: the questions and error boxes model operations raise go through this interface,
// so the desktop program shows real dialogs, the command line answers on its own and tests answer
// from a script.
#pragma once

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

namespace dravelin {

enum class DialogKind { Error, Information, Warning, Confirmation };
enum class DialogButtons { Ok, Cancel, Yes, YesNo, YesNoCancel, YesNoCancelAll };
enum class DialogResult { Ok, Yes, No, Cancel, All };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows the message and returns the button pressed (one of those offered).
  virtual DialogResult Show(DialogKind kind, const std::string& message, DialogButtons buttons) = 0;
};

// Answers without asking anybody: every question gets the configured answer when it is offered,
// otherwise the safe default of the buttons (No, Cancel or Ok). Writes each message to the stream
// when one is given (the command line passes stderr).
class NonInteractiveDialogs : public Dialogs {
 public:
  explicit NonInteractiveDialogs(std::ostream* out = nullptr,
                                 DialogResult answer = DialogResult::No);
  DialogResult Show(DialogKind kind, const std::string& message, DialogButtons buttons) override;

 private:
  std::ostream* out_;
  DialogResult answer_;
};

// For tests: answers from a queue and records every message shown.
class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    DialogKind kind;
    std::string message;
    DialogButtons buttons;
  };
  // Queues the answer for the next question; with the queue empty, a box offering only OK (or
  // only Cancel) is answered with it and any other question fails the test through
  // std::logic_error.
  void Answer(DialogResult result) { answers_.push_back(result); }
  DialogResult Show(DialogKind kind, const std::string& message, DialogButtons buttons) override;
  const std::vector<Shown>& shown() const { return shown_; }
  // The messages shown, in order.
  std::vector<std::string> messages() const;
  size_t pending_answers() const { return answers_.size(); }

 private:
  std::deque<DialogResult> answers_;
  std::vector<Shown> shown_;
};

// The dialogs the core talks to; by default a silent NonInteractiveDialogs.
Dialogs& CurrentDialogs();
// Installs dialogs for the rest of the process (nullptr restores the default).
void SetDialogs(Dialogs* dialogs);

// Installs dialogs for one scope and restores the previous ones when it ends.
class ScopedDialogs {
 public:
  explicit ScopedDialogs(Dialogs& dialogs);
  ~ScopedDialogs();
  ScopedDialogs(const ScopedDialogs&) = delete;
  ScopedDialogs& operator=(const ScopedDialogs&) = delete;

 private:
  Dialogs* previous_;
};

// Shorthands for the common boxes.
void ShowError(const std::string& message);
void ShowInformation(const std::string& message);
DialogResult Ask(const std::string& message, DialogButtons buttons);

}  // namespace dravelin
