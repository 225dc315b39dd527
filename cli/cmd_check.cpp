// dravelin check: the model check of a model, as the report's text or as JSON for CI and editors.
#include <iostream>
#include <memory>

#include "cli/check_report.h"
#include "cli/commands.h"
#include "cli/with_model.h"
#include "core/generator/run_check.h"

namespace dravelin::cli {

namespace {

// The initial values hold for each option the command line leaves out.
struct CheckArgs {
  std::string model;
  std::string format = "text";
  bool warnings_as_errors = false;
  bool diagnostic = false;
};

int RunCheck(const CheckArgs& args) {
  return WithModel(args.model, ModelUse::Read,
                   [&](TProjekt& project, std::string&, TGlobal& global) {
                     std::vector<CheckFinding> findings;
                     // Fills two results at once: the structured findings, which decide the exit
                     // status, and the project's CheckMessages, which both writers print. It
                     // therefore has to run before either writer.
                     CheckModel(project, {.diagnostic = args.diagnostic || global.beta}, &findings);
                     if (args.format == "json") {
                       WriteCheckJson(std::cout, args.model, findings, project.CheckMessages);
                     } else {
                       WriteCheckText(std::cout, project.CheckMessages);
                     }
                     // Errors always fail the run. With --warnings-as-errors a single finding of
                     // either severity is enough; the printed severities stay as they are.
                     const bool failed = CountFindings(findings, CheckSeverity::Error) > 0 ||
                                         (args.warnings_as_errors && !findings.empty());
                     return int{failed ? kCheckErrors : kOk};
                   });
}

}  // namespace

void RegisterCheckCommand(CLI::App& app) {
  auto args = std::make_shared<CheckArgs>();
  CLI::App* check = app.add_subcommand(
      "check",
      "Check a model: duplicate names, keys, indexes, referential actions, data flows "
      "(exit 1 when it finds errors)");
  check->add_option("MODEL", args->model, "model file")->required();
  // Other values are refused while parsing, so RunCheck can treat whatever is not json as text.
  check->add_option("--format", args->format, "text (the report) or json (one object per finding)")
      ->check(CLI::IsMember({"text", "json"}));
  check->add_flag("--warnings-as-errors", args->warnings_as_errors,
                  "exit 1 when the check finds warnings too");
  check->add_flag("--diagnostic", args->diagnostic,
                  "append the internal consistency report (also on with the setting beta)");
  // The callback holds a share of args, which keeps the variables the options write into alive
  // after this function returns; it runs once they are filled.
  check->callback([args] { ExitStatus() = RunCheck(*args); });
}

}  // namespace dravelin::cli
