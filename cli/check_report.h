// The model check's report as the command line prints it: the report's lines, or JSON for tools.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform/text.h"
#include "core/project/model_check.h"

namespace dravelin::cli {

// Writes the report lines, one per line.
void WriteCheckText(std::ostream& out, const TextLines& report);

// Writes one JSON object: "model", "errors", "warnings", "summary", "findings" (each with
// "severity" "error"|"warning", "message" and "objects" [{"kind", "name"}]) and, when the report
// holds the diagnostic section, "diagnostic" (its lines). report is the project's CheckMessages:
// the findings' lines, the summary line, then the diagnostic lines.
void WriteCheckJson(std::ostream& out, const std::string& model,
                    const std::vector<CheckFinding>& findings, const TextLines& report);

}  // namespace dravelin::cli
