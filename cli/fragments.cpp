/*
 * Turns table names from the command line into entity IDs, and pastes a clipboard fragment into a
 * model file. The paste loads the target, merges the fragment, saves and then reports. Throughout,
 * the caller's stage string is kept on the file being worked on, so an exception that leaves this
 * code can be reported against the right file.
 */
#include "cli/fragments.h"

#include <iostream>

#include "cli/commands.h"
#include "cli/with_model.h"
#include "core/platform/text.h"
#include "core/project/paste.h"

namespace dravelin::cli {

bool FindTables(const TProjekt& project, const std::vector<std::string>& values,
                std::vector<int32_t>& entities) {
  // A miss doesn't end the search, so one run reports each unknown name; the tables that were
  // found are in entities even when the result is false.
  bool found_all = true;
  for (const std::string& value : values)
    for (const std::string& word : SplitLines(ReplaceAllNoCase(value, ",", "\n"))) {
      const std::string wanted = Trim(word);
      if (wanted.empty()) continue;
      const TEntita* found = nullptr;
      for (const TEntita& e : project.Entities)
        if (SameText(Trim(e.NAME.str()), wanted) || SameText(Trim(e.PHNAME.str()), wanted)) {
          // The first entity in model order that matches by either name wins. A table named twice
          // is added twice.
          found = &e;
          break;
        }
      if (found)
        entities.push_back(found->ID);
      else {
        std::cerr << "dravelin: the model has no table \"" << wanted << "\"\n";
        found_all = false;
      }
    }
  return found_all;
}

void PasteArgs::AddTo(CLI::App& command) {
  command.add_option("--into", into, "model file to paste into (saved again unless -o is given)")
      ->required();
  command.add_flag("--rename", rename,
                   "give pasted tables whose names the model has, and pasted relationships, the "
                   "paste number as a suffix");
  command.add_option("-o,--output", output,
                     "save the result here instead (.dmx: XML, anything else: binary)");
  save.AddTo(command);
}

int PasteIntoModelFile(TSchranka& clipboard, const PasteArgs& args, TGlobal& global,
                       std::string& stage) {
  TProjekt target(&global.Models, global.MakeProjectDefaults());
  // Set before loading, since until now stage may name the file the fragment came from.
  stage = args.into;
  // The reason is already on stderr when this returns false, so only the exit code is left to
  // give.
  if (!LoadCommandModel(target, args.into, ModelUse::NeedsPlatform)) return kIoError;
  const PasteResult result = PasteIntoProject(target, clipboard, args.rename);
  // SaveAs moves stage to the file it writes, so the summary below names the output and not the
  // model that was read.
  SaveAs(target, args.output.empty() ? args.into : args.output, args.save, stage);
  std::cerr << stage << ": pasted " << result.entities.size() << " table(s), "
            << result.relationships << " relationship(s)";
  if (clipboard.SourceServer != target.IDSERVER)
    std::cerr << ", types converted from platform " << clipboard.SourceServer << " to "
              << target.IDSERVER;
  std::cerr << '\n';
  return kOk;
}

}  // namespace dravelin::cli
