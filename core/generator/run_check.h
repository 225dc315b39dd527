// The model check a generation run makes before it generates anything.
#pragma once

#include <functional>
#include <vector>

#include "core/project/model_check.h"

namespace dravelin {

class TProjekt;

// The question a run asks when the check found errors.
inline constexpr const char* kGenerateDespiteErrors = "V projektu jsou chyby. Přesto generovat ?";

// What the run's check does besides checking.
struct RunCheckSettings {
  CheckOptions options;
  // Receives every finished check (the report is the project's CheckMessages) before any
  // question; the desktop program shows the report when it has errors, the command line prints it.
  std::function<void(const TProjekt&, const std::vector<CheckFinding>&)> report;
};

// A check for RunSettings::check: runs CheckModel; with no error (warnings do not count) the run
// goes on; with errors it asks kGenerateDespiteErrors through the current Dialogs (Yes/No) and
// goes on only on Yes.
std::function<bool(TProjekt&)> ModelCheckBeforeRun(RunCheckSettings settings);

// The number of findings of the severity.
int CountFindings(const std::vector<CheckFinding>& findings, CheckSeverity severity);

}  // namespace dravelin
