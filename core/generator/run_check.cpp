/*
 * Builds the gate in front of a generation run: the model is checked, the findings are reported,
 * and only errors lead to a question whose answer decides whether the run continues.
 */
#include "core/generator/run_check.h"

#include <algorithm>
#include <utility>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"

namespace dravelin {

int CountFindings(const std::vector<CheckFinding>& findings, CheckSeverity severity) {
  return static_cast<int>(
      std::count_if(findings.begin(), findings.end(),
                    [&](const CheckFinding& f) { return f.severity == severity; }));
}

std::function<bool(TProjekt&)> ModelCheckBeforeRun(RunCheckSettings settings) {
  // The settings are moved into the closure, so the returned check does not depend on the caller's
  // object staying alive.
  return [settings = std::move(settings)](TProjekt& project) {
    std::vector<CheckFinding> findings;
    CheckModel(project, settings.options, &findings);
    if (settings.report) settings.report(project, findings);
    if (CountFindings(findings, CheckSeverity::Error) == 0) return true;
    return CurrentDialogs().Show(DialogKind::Confirmation, kGenerateDespiteErrors,
                                 DialogButtons::YesNo) == DialogResult::Yes;
  };
}

}  // namespace dravelin
