// The faults a binary read reports as it goes (an error or warning box with one button): a file
// that repeats one fault a million times must not print a million lines, nor go on for minutes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/format/stream.h"
#include "core/platform/dialogs.h"

namespace dravelin {

// A read gives up once this many faults have been reported in one file.
inline constexpr size_t kMaxStreamFaults = 1000;

// While it lives, gathers the fault boxes shown instead of showing them; when it ends, shows each
// different message once to the dialogs that were current before, followed by " (N×)" when it
// came N > 1 times. Other boxes (questions) pass straight through. The kMaxStreamFaults-th fault
// throws EStreamError "Příliš mnoho chyb v souboru, čtení vzdáno" at the stream's position.
class StreamFaultReport : public Dialogs {
 public:
  explicit StreamFaultReport(const TStreamReader& stream);
  ~StreamFaultReport() override;
  StreamFaultReport(const StreamFaultReport&) = delete;
  StreamFaultReport& operator=(const StreamFaultReport&) = delete;

  DialogResult Show(DialogKind kind, const std::string& message, DialogButtons buttons) override;

 private:
  struct Fault {
    DialogKind kind;
    std::string message;
    size_t count;
  };

  const TStreamReader& stream_;
  Dialogs& next_;
  ScopedDialogs scope_;
  std::vector<Fault> faults_;  // in the order of their first report
  size_t total_ = 0;
};

}  // namespace dravelin
