/*
 * Adds the two risk flags to a command and carries them into the project just before it is saved.
 * Both start as refusals, so a risky save needs its flag on the command line.
 */
#include "cli/save_as.h"

namespace dravelin::cli {

namespace {

SaveConsent Consent(bool allowed) {
  return allowed ? SaveConsent::Allow : SaveConsent::Refuse;
}

}  // namespace

void SaveFlags::AddTo(CLI::App& command) {
  command.add_flag("--replace-read-only", replace_read_only,
                   "replace an output file that is read-only (it stays read-only)");
  command.add_flag("--allow-truncation", allow_truncation,
                   "write a binary file even when it cuts texts longer than 9,999 bytes");
}

void SaveAs(TProjekt& p, const std::string& file, const SaveFlags& flags, std::string& stage) {
  // Comes first so that a failure in a later step is already reported against this file.
  stage = file;
  // The lock is dropped while FileName still holds the old name.
  p.SetLock(false);
  p.FileName = file;
  p.SaveRisks = {Consent(flags.replace_read_only), Consent(flags.allow_truncation)};
  p.Save(file);
}

}  // namespace dravelin::cli
