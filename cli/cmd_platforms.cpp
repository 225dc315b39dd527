// The platforms and types commands: the shipped type sets and the data types of one of them.
#include <iostream>
#include <string>

#include "cli/application.h"
#include "cli/commands.h"
#include "core/files/glob.h"
#include "core/platform/dialogs.h"

namespace dravelin::cli {

namespace {

std::string Rule(bool takes, int32_t min, int32_t max, int32_t def) {
  if (!takes) return "-";
  return std::to_string(min) + ".." + std::to_string(max) + " (" + std::to_string(def) + ")";
}

void PrintTypes(const TTyp_sady& set) {
  std::cout << "ID\tNAME\tPHNAME\tLENGTH\tDECIMALS\tTRANSFORMCODE\n";
  for (const TTyp& t : set.Types) {
    std::cout << t.ID << '\t' << t.NAME.str() << '\t' << t.PHNAME << '\t'
              << Rule(t.LLENGTH, t.MINLENGTH, t.MAXLENGTH, t.DEFAULTLENGTH) << '\t'
              << Rule(t.LDECIMAL, t.MINDECIMAL, t.MAXDECIMAL, t.DEFAULTDECIMAL) << '\t'
              << t.TRANSFORMCODE << '\n';
  }
}

// Runs body on the loaded platforms with the core's messages on stderr; exit code 3 when the
// definitions cannot be read.
template <class Body>
int WithPlatforms(const std::string& definitions, Body body) {
  NonInteractiveDialogs dialogs(&std::cerr);
  ScopedDialogs scope(dialogs);
  // Lives only for this call, so a body must not keep pointers into the type sets.
  TGlobal global;
  if (!LoadPlatforms(global, definitions)) return kIoError;
  return body(global.TypeSets);
}

}  // namespace

void RegisterPlatformCommands(CLI::App& app) {
  // Static, because the parser and the callbacks use these strings after this function has
  // returned; it also lets the lambdas use them without a capture.
  static std::string definitions;
  static std::string platform;

  CLI::App* list = app.add_subcommand("platforms", "List the platforms: ID, a tab, NAME");
  list->add_option("--definitions", definitions, "Definition file instead of Dravelin.TS2");
  list->callback([] {
    ExitStatus() = WithPlatforms(definitions, [](const tlist_sady& sets) {
      for (int i = 0; i < sets.Count(); ++i)
        std::cout << sets.Get(i)->ID << '\t' << sets.Get(i)->NAME.str() << '\n';
      return int{kOk};
    });
  });

  CLI::App* types = app.add_subcommand("types", "List the data types of one platform");
  types->add_option("PLATFORM", platform, "Platform ID or name")->required();
  // Bound to the same string as in the platforms command; it stays empty when the option is left
  // out.
  types->add_option("--definitions", definitions, "Definition file instead of Dravelin.TS2");
  types->callback([] {
    ExitStatus() = WithPlatforms(definitions, [](const tlist_sady& sets) {
      const TTyp_sady* set = FindPlatform(sets, platform);
      // An unknown platform ends with kUsage before the heading is printed, so stdout stays empty.
      if (!set) {
        std::cerr << "dravelin: unknown platform \"" << platform << "\" (see dravelin platforms)\n";
        return int{kUsage};
      }
      PrintTypes(*set);
      return int{kOk};
    });
  });
}

}  // namespace dravelin::cli
