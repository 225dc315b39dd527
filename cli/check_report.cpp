/*
 * Prints a finished model check as plain lines or as one JSON object. The JSON takes its findings
 * from the structured list and its summary and diagnostics from the report lines, so both
 * arguments must come from the same check: the number of findings is the index at which the
 * summary stands.
 */
#include "cli/check_report.h"

#include <cstdio>
#include <ostream>

#include "core/generator/run_check.h"

namespace dravelin::cli {

namespace {

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes unchanged.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace

void WriteCheckText(std::ostream& out, const TextLines& report) {
  for (const std::string& line : report) out << line << '\n';
}

void WriteCheckJson(std::ostream& out, const std::string& model,
                    const std::vector<CheckFinding>& findings, const TextLines& report) {
  // With two findings, report[2] is the summary; a report too short to hold one gives an empty
  // string.
  out << "{\n  \"model\": " << Quoted(model)
      << ",\n  \"errors\": " << CountFindings(findings, CheckSeverity::Error)
      << ",\n  \"warnings\": " << CountFindings(findings, CheckSeverity::Warning)
      << ",\n  \"summary\": "
      << Quoted(findings.size() < report.size() ? report[findings.size()] : std::string())
      << ",\n  \"findings\": [";
  for (size_t i = 0; i < findings.size(); ++i) {
    const CheckFinding& f = findings[i];
    out << (i ? "," : "") << "\n    {\"severity\": "
        << (f.severity == CheckSeverity::Error ? "\"error\"" : "\"warning\"")
        << ", \"message\": " << Quoted(f.message) << ", \"objects\": [";
    for (size_t k = 0; k < f.objects.size(); ++k)
      out << (k ? ", " : "") << "{\"kind\": " << Quoted(f.objects[k].kind)
          << ", \"name\": " << Quoted(f.objects[k].name) << "}";
    out << "]}";
  }
  // Without findings the array closes on its own line as [].
  out << (findings.empty() ? "]" : "\n  ]");
  // With two findings, diagnostics start at report[3]; without any, the key is left out.
  if (report.size() > findings.size() + 1) {
    out << ",\n  \"diagnostic\": [";
    for (size_t i = findings.size() + 1; i < report.size(); ++i)
      out << (i > findings.size() + 1 ? ", " : "") << Quoted(report[i]);
    out << "]";
  }
  out << "\n}\n";
}

}  // namespace dravelin::cli
