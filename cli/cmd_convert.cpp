// dravelin convert: a model moved to another platform, saved as a new file, with the conversion's
// report on stderr.
#include <iostream>
#include <memory>

#include "cli/application.h"
#include "cli/commands.h"
#include "cli/save_as.h"
#include "cli/with_model.h"
#include "core/platform/text.h"
#include "core/project/prevod_sady.h"

namespace dravelin::cli {

namespace {

struct ConvertArgs {
  std::string model, platform, output;
  std::vector<std::string> drops;
  SaveFlags save;
};

// The --drop keywords and the option of the run each one switches off.
struct DropKeyword {
  // Has to be in lower case, because ApplyDrops lowers the typed word before comparing.
  const char* name;
  bool ConversionOptions::*keep;
};

// The one list behind the parsing, the error message and the help text: a new row here reaches all
// three.
constexpr DropKeyword kDropKeywords[] = {
    {"entity-triggers", &ConversionOptions::keep_user_trigger_texts},
    {"indexes", &ConversionOptions::keep_indexes},
    {"ref-actions", &ConversionOptions::keep_referential_actions},
    {"entity-storage", &ConversionOptions::keep_entity_storage},
    {"index-storage", &ConversionOptions::keep_index_storage},
    {"procedures", &ConversionOptions::keep_procedures},
    {"user-triggers", &ConversionOptions::keep_triggers},
    {"views", &ConversionOptions::keep_views},
};

// Switches off what the --drop values name (comma-separated, any number of --drop); prints the
// fault and answers false on an unknown keyword.
bool ApplyDrops(const std::vector<std::string>& drops, ConversionOptions& options) {
  // Commas become line breaks so that SplitLines can cut the value: "Indexes,,views" gives
  // Indexes, an empty word that is skipped, and views. Repeating a keyword changes nothing, as
  // each one just sets its option to false.
  for (const std::string& value : drops)
    for (const std::string& word : SplitLines(ReplaceAllNoCase(value, ",", "\n"))) {
      const std::string wanted = LowerCase(Trim(word));
      if (wanted.empty()) continue;
      const DropKeyword* found = nullptr;
      for (const DropKeyword& k : kDropKeywords)
        if (wanted == k.name) found = &k;
      if (!found) {
        std::cerr << "dravelin: unknown --drop keyword \"" << Trim(word)
                  << "\"; use one or more of:";
        for (const DropKeyword& k : kDropKeywords) std::cerr << ' ' << k.name;
        std::cerr << '\n';
        return false;
      }
      options.*(found->keep) = false;
    }
  return true;
}

int RunConvert(const ConvertArgs& args) {
  ConversionOptions options;
  // Checked before the model is opened, so a mistyped keyword ends the run without loading
  // anything.
  if (!ApplyDrops(args.drops, options)) return kUsage;
  return WithModel(
      args.model, ModelUse::NeedsPlatform,
      [&](TProjekt& project, std::string& stage, TGlobal& global) {
        // Points into global.TypeSets, so that list must stay unchanged until the conversion is
        // done. The lookup waits until here because WithModel supplies the global.
        options.target = FindPlatform(global.TypeSets, args.platform);
        if (!options.target) {
          std::cerr << "dravelin: unknown platform \"" << args.platform
                    << "\": the definition file " << global.TypeSetsFile
                    << " has no such platform (see dravelin platforms)\n";
          return int{kUsage};
        }
        ConversionResult result = RunConversion(project, global.Models, options);
        // A refused conversion ends here, before its project is touched; the number printed is the
        // source model's platform.
        if (!result.refusal.empty()) {
          std::cerr << args.model << ": " << result.refusal << " (platform " << project.IDSERVER
                    << ")\n";
          return int{kUsage};
        }
        // Printed before the test for unknown types, whose message refers to the lines listed
        // above it.
        for (const std::string& line : result.report) std::cerr << line << '\n';
        // Stands before SaveAs so that a model with even one unresolved type leaves no output
        // file; the status is kIoError, not kUsage.
        if (result.summary.unknown_source_types > 0) {
          std::cerr << args.model << ": " << result.summary.unknown_source_types
                    << " attribute(s) or domain(s) name a data type their platform does not have "
                       "(listed above); nothing was written\n";
          return int{kIoError};
        }
        // Only here is result.project dereferenced, after both early exits; the source project is
        // not the one saved.
        SaveAs(*result.project, args.output, args.save, stage);
        return int{kOk};
      });
}

}  // namespace

void RegisterConvertCommand(CLI::App& app) {
  auto args = std::make_shared<ConvertArgs>();
  CLI::App* convert = app.add_subcommand(
      "convert", "Convert a model to another platform and save it as a new model file");
  convert->add_option("MODEL", args->model, "model file to convert (it is not changed)")
      ->required();
  convert->add_option("--platform", args->platform, "target platform ID or name")->required();
  convert
      ->add_option("-o,--output", args->output,
                   "converted model file (.dmx: XML, anything else: binary)")
      ->required();
  // Joins the table's names as "entity-triggers, indexes, ..." for the help text, with no comma
  // before the first.
  std::string keywords;
  for (const DropKeyword& k : kDropKeywords)
    keywords += std::string(keywords.empty() ? "" : ", ") + k.name;
  convert->add_option("--drop", args->drops,
                      "leave out of the converted model (comma-separated): " + keywords);
  args->save.AddTo(*convert);
  // Shares ownership of args, so the option targets outlive this function.
  convert->callback([args] { ExitStatus() = RunConvert(*args); });
}

}  // namespace dravelin::cli
