/*
 * Stands in for the current dialogs during a read, collecting one-button errors and warnings in
 * Show and passing them on, counted, from the destructor.
 */
#include "core/format/stream_faults.h"

namespace dravelin {

// next_ must be initialised before scope_, while the earlier dialogs are still the current ones.
StreamFaultReport::StreamFaultReport(const TStreamReader& stream)
    : stream_(stream), next_(CurrentDialogs()), scope_(*this) {}

StreamFaultReport::~StreamFaultReport() {
  try {
    for (const Fault& f : faults_) {
      const std::string counted =
          f.count > 1 ? f.message + " (" + std::to_string(f.count) + "×)" : f.message;
      next_.Show(f.kind, counted, DialogButtons::Ok);
    }
  } catch (...) {
    // the report of faults must not replace the error that may be ending the read
  }
}

DialogResult StreamFaultReport::Show(DialogKind kind, const std::string& message,
                                     DialogButtons buttons) {
  const bool fault = (kind == DialogKind::Error || kind == DialogKind::Warning) &&
                     (buttons == DialogButtons::Ok || buttons == DialogButtons::Yes);
  if (!fault) return next_.Show(kind, message, buttons);
  Fault* same = nullptr;
  for (Fault& f : faults_)
    if (f.message == message && f.kind == kind) same = &f;
  if (same) {
    ++same->count;
  } else {
    faults_.push_back({kind, message, 1});
  }
  // Repeats count too. The fault is recorded before the throw, so the destructor still reports it.
  if (++total_ >= kMaxStreamFaults)
    throw EStreamError("Příliš mnoho chyb v souboru, čtení vzdáno", stream_.position());
  return buttons == DialogButtons::Yes ? DialogResult::Yes : DialogResult::Ok;
}

}  // namespace dravelin
