// dravelin generate: the product's main job — a model in, the DDL script of its platform out.
#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/check_report.h"
#include "cli/commands.h"
#include "cli/diagram_choice.h"
#include "cli/with_model.h"
#include "core/generator/generation_run.h"
#include "core/generator/run_check.h"
#include "core/platform/calc_error.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"

namespace dravelin::cli {

namespace {

// What the command line asks of a run besides the project's stored settings.
struct GenerateArgs {
  std::string model, output;
  // Raw NAME=value texts; the parser only collects them, and ApplyArgs checks and applies them in
  // the order given.
  std::vector<std::string> options, actions;
  // An empty text means the option was not given, and the project's stored setting stays.
  std::string tables, submodel, letter_case, start;
  bool no_tabs = false, allow_paths = false;
  std::string template_output;  // where templates may write files; empty: nowhere
  bool overwrite_template_files = false;
  // Without a value the limit already in the run settings stays in force.
  std::optional<uint64_t> max_expansions;
  std::optional<size_t> max_script_size;
  bool no_check = false;  // skip the model check
  bool force = false;     // generate despite the check's errors
  bool interpreted = false;  // scan every expression at each evaluation instead of compiling
};

// Read by the signal handler and points to a local of RunGenerate. It is set just before the run,
// and each way out of the run clears it before the generator is destroyed.
Tgenerator* running = nullptr;

// The first Ctrl-C asks the generator to stop at its next macro; a second one ends the program.
extern "C" void OnInterrupt(int) {
  if (running) running->RequestStop(true);
  std::signal(SIGINT, SIG_DFL);
}

// Splits "NAME=value"; false when there is no "=".
bool SplitAssignment(const std::string& text, std::string& name, std::string& value) {
  // Cuts at the first "=", so "Tables = ON" gives "tables" and "on", while "a=b=c" gives "a" and
  // "b=c". Both halves are lowered, so they can match only lower-case names and values. Without
  // "=" the outputs stay untouched.
  const size_t eq = text.find('=');
  if (eq == std::string::npos) return false;
  name = LowerCase(Trim(text.substr(0, eq)));
  value = LowerCase(Trim(text.substr(eq + 1)));
  return true;
}

// Applies the command line to the settings; prints the fault and answers false on a usage error.
bool ApplyArgs(const TProjekt& project, const GenerateArgs& args, RunSettings& settings) {
  for (const std::string& option : args.options) {
    std::string name, value;
    const RunSwitch* found = nullptr;
    if (SplitAssignment(option, name, value))
      for (const RunSwitch& s : RunSwitches())
        if (name == s.cli_name) found = &s;
    // A text without "=" leaves found null, so a missing "=", an unknown name and a value other
    // than on or off all end in this one message.
    if (!found || (value != "on" && value != "off")) {
      std::cerr << "dravelin: unknown option \"" << option << "\"; use NAME=on|off with NAME one of:";
      for (const RunSwitch& s : RunSwitches()) std::cerr << ' ' << s.cli_name;
      std::cerr << '\n';
      return false;
    }
    // The table entry holds a pointer to member that selects the flag to set; when a switch is
    // repeated, the last one given wins.
    settings.options.*(found->option) = value == "on";
  }
  for (const std::string& action : args.actions) {
    std::string name, value;
    // False for a missing "=" as well as for a wrong value; the loop below then matches nothing
    // and the message follows.
    bool known = SplitAssignment(action, name, value) &&
                 (value == "declarative" || value == "trigger");
    bool matched = false;
    for (const RunAction& a : RunActions())
      if (known && (name == a.cli_name || name == "all")) {
        // The flag is true for declarative and false for trigger. As texts apply in order,
        // "all=trigger" followed by one action set to declarative leaves that one as the
        // exception; in the reverse order "all" overwrites it.
        settings.options.*(a.option) = value == "declarative";
        matched = true;
      }
    if (!matched) {
      std::cerr << "dravelin: unknown referential action \"" << action
                << "\"; use ACTION=declarative|trigger with ACTION all or one of:";
      for (const RunAction& a : RunActions()) std::cerr << ' ' << a.cli_name;
      std::cerr << '\n';
      return false;
    }
  }
  // Runs after both loops so that it works on the final switches, including those set on the
  // command line.
  MaskByPlatform(project, settings.options);
  if (!args.submodel.empty()) {
    const auto found = FindSubmodel(project, args.submodel);
    if (!found) {
      std::cerr << "dravelin: the model has no submodel \"" << args.submodel << "\"\n";
      return false;
    }
    settings.tables = TablesOfSubmodel(project, *found);
  }
  if (!args.tables.empty()) {
    // --tables replaces the selection made by --submodel instead of adding to it, though an
    // unknown submodel has already ended the run by now.
    settings.tables.clear();
    // Commas become line breaks so that SplitLines can do the splitting: "a, b" gives "a" and "
    // b", and Trim removes the blank. Each piece may be an entity's NAME or its PHNAME.
    for (const std::string& wanted : SplitLines(ReplaceAllNoCase(args.tables, ",", "\n"))) {
      const TEntita* found = nullptr;
      for (const TEntita& e : project.Entities)
        if (SameText(e.NAME.str(), Trim(wanted)) || SameText(e.PHNAME.str(), Trim(wanted)))
          found = &e;
      if (!found) {
        std::cerr << "dravelin: the model has no entity \"" << Trim(wanted) << "\"\n";
        return false;
      }
      settings.tables.push_back(found->ID);
    }
  }
  if (!args.letter_case.empty())
    settings.upper_mode = args.letter_case == "upper" ? 1 : args.letter_case == "lower" ? 2 : 0;
  // The flag can only switch the replacement on; leaving it out does not undo a project setting.
  if (args.no_tabs) settings.remove_tabs = true;
  if (!args.start.empty()) settings.start = args.start;
  return true;
}

int RunGenerate(const GenerateArgs& args) {
  return WithModel(
      args.model, ModelUse::NeedsPlatform,
      [&](TProjekt& project, std::string& stage, TGlobal& global) {
        // The stored settings come first and the command line is laid over them, so whatever it
        // leaves out keeps the project's value.
        RunSettings settings = SettingsFromProject(project);
        if (!ApplyArgs(project, args, settings)) return int{kUsage};
        // Only a warning: the run goes on and can still succeed with a script that holds just the
        // header.
        if (!AnyStatementSwitchedOn(settings.options)) {
          std::cerr << "dravelin: no kind of statement is switched on for this model, so the "
                       "script holds only its header; switch kinds on with --option NAME=on "
                       "(e.g. --option tables=on), one --option per kind:";
          for (const RunSwitch& s : RunSwitches())
            if (s.option != &GeneratorOptions::DictAsDomains) std::cerr << ' ' << s.cli_name;
          std::cerr << '\n';
        }
        const std::string& output = args.output;
        const bool to_stdout = output.empty() || output == "-";

        Tgenerator generator(project);
        generator.SetCompiled(!args.interpreted);
        // Assigns the whole structure, so it must precede the three lines that set single fields
        // from the command line.
        settings.file_access = TemplateFileAccess(args.model, global);
        settings.file_access.read_anywhere = args.allow_paths;
        settings.file_access.write_dir = args.template_output;
        settings.file_access.overwrite = args.overwrite_template_files;
        if (args.max_expansions) settings.limits.max_expansions = *args.max_expansions;
        if (args.max_script_size) settings.limits.max_script_size = *args.max_script_size;
        // Messages go to stderr because stdout may be carrying the script.
        generator.SetMessageHook([](int, const std::string& text) { std::cerr << text << '\n'; });
        // A refused check and a Ctrl-C both arrive below as EGenerationCancelled; this flag tells
        // them apart.
        bool check_refused = false;
        if (!args.no_check) {
          // the report goes to stderr whenever it has findings; errors stop the run unless forced
          auto check = ModelCheckBeforeRun(
              {.options = {.diagnostic = global.beta},
               .report = [](const TProjekt& p, const std::vector<CheckFinding>& findings) {
                 if (!findings.empty()) WriteCheckText(std::cerr, p.CheckMessages);
               }});
          // check is captured by copy because it is local to this block, which ends before
          // GenerateScript calls the hook. What is captured by reference lives until the run is
          // over.
          settings.check = [&, check](TProjekt& p) {
            // Questions asked during the check get Yes with --force and No without it. The scope
            // limits these answers to the check; the rest of the run keeps the Yes passed to
            // WithModel.
            NonInteractiveDialogs answer(nullptr, args.force ? DialogResult::Yes : DialogResult::No);
            ScopedDialogs scope(answer);
            check_refused = !check(p);
            return !check_refused;
          };
        }
        // The pointer is set before the handler is installed, so an early Ctrl-C already finds the
        // generator.
        running = &generator;
        std::signal(SIGINT, OnInterrupt);
        std::string script;
        try {
          stage = args.model;
          // The script is built completely in memory, so a stopped or failed run leaves the output
          // file as it was.
          script = GenerateScript(project, generator, settings);
        } catch (const EGenerationCancelled&) {
          running = nullptr;
          std::signal(SIGINT, SIG_DFL);
          // A refusal gets its own exit code, kCheckErrors, so that a calling program can tell
          // model errors from an interrupted run.
          if (check_refused) {
            std::cerr << "dravelin: the model check found errors; nothing was written (--force "
                         "generates anyway, --no-check skips the check)\n";
            return int{kCheckErrors};
          }
          std::cerr << "dravelin: generation stopped; nothing was written\n";
          return int{kIoError};
        } catch (...) {
          // Unwinding destroys the generator, so the handler must lose its pointer to it before
          // the exception travels on.
          running = nullptr;
          std::signal(SIGINT, SIG_DFL);
          throw;
        }
        // The same reset as in the catch blocks: from here Ctrl-C has its default effect again,
        // also while the script is being written.
        running = nullptr;
        std::signal(SIGINT, SIG_DFL);
        if (to_stdout) {
          std::cout << script;
        } else {
          stage = output;
          WriteScript(output, script);
        }
        return int{kOk};
      },
      DialogResult::Yes);  // the only question a run asks is whether to stop after Ctrl-C
}

}  // namespace

void RegisterGenerateCommand(CLI::App& app) {
  // Shared with the callback, which runs only after this function has returned.
  auto args = std::make_shared<GenerateArgs>();
  CLI::App* generate = app.add_subcommand(
      "generate", "Generate the SQL script of a model for its platform from the platform's templates");
  generate->add_option("MODEL", args->model, "model file")->required();
  generate->add_option("-o,--output", args->output,
                       "script file, or - for standard output (the default)");
  generate->add_option("--option", args->options,
                       "switch a kind of statement on or off for this run: NAME=on|off");
  generate->add_option("--ri", args->actions,
                       "implement a referential action declaratively or by trigger: "
                       "ACTION=declarative|trigger (ACTION all sets every one)");
  generate->add_option("--tables", args->tables,
                       "comma-separated entity or table names to generate (default: the "
                       "entities marked for generation)");
  generate->add_option("--submodel", args->submodel, "generate the entities of this submodel");
  // ApplyArgs relies on this list: it treats any word but upper and lower as unchanged.
  generate->add_option("--case", args->letter_case, "letter case of the script")
      ->check(CLI::IsMember({"upper", "lower", "unchanged"}));
  generate->add_flag("--no-tabs", args->no_tabs, "replace each tab by three spaces");
  generate->add_option("--template", args->start,
                       "start from this template instead of createdatabase");
  generate->add_flag("--allow-template-paths", args->allow_paths,
                     "let templates read files outside the model's and the definitions' folders");
  generate->add_option("--template-output", args->template_output,
                       "let templates write files (TEMPLATETOFILE) into this folder")
      ->check(CLI::ExistingDirectory);
  // Refused by the parser without --template-output, since there would be no folder for it to
  // apply to.
  generate->add_flag("--overwrite-template-files", args->overwrite_template_files,
                     "let templates replace files in that folder that the run did not create")
      ->needs("--template-output");
  // The default in the help text is taken from GeneratorLimits, so it follows a change there. Zero
  // is refused and therefore cannot serve as "no limit"; the same holds for --max-script-size.
  generate->add_option("--max-expansions", args->max_expansions,
                       "stop a run after this many macro calls and iteration items (default " +
                           std::to_string(GeneratorLimits{}.max_expansions) + ")")
      ->check(CLI::PositiveNumber);
  generate->add_option("--max-script-size", args->max_script_size,
                       "stop a run whose script grows beyond this many bytes (default " +
                           std::to_string(GeneratorLimits{}.max_script_size) + ")")
      ->check(CLI::PositiveNumber);
  generate->add_flag("--no-check", args->no_check, "do not check the model before generating");
  // --force only answers the question the check asks, and with --no-check there is no check to ask
  // it.
  generate->add_flag("--force", args->force,
                     "generate even when the model check finds errors (the report still goes to "
                     "stderr)")
      ->excludes("--no-check");
  generate->add_flag("--interpreted", args->interpreted,
                     "evaluate the templates with the one-pass interpreter instead of compiling "
                     "them (slower; the script is the same)");
  generate->callback([args] { ExitStatus() = RunGenerate(*args); });
}

}  // namespace dravelin::cli
