// What the copy and gallery commands share: tables named on the command line, and pasting a
// fragment into a model file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/save_as.h"
#include "core/files/glob.h"

namespace dravelin::cli {

// The entities the values name (comma-separated, any number of values) by NAME or table name,
// letter case ignored. Prints each name no entity has to stderr and answers false then.
bool FindTables(const TProjekt& project, const std::vector<std::string>& values,
                std::vector<int32_t>& entities);

// Where and how a fragment is pasted.
struct PasteArgs {
  std::string into, output;
  bool rename = false;
  SaveFlags save;

  // Adds --into (required), --rename, -o/--output and the save flags.
  void AddTo(CLI::App& command);
};

// Reads the model args.into (its platform needed, for the types), pastes the clipboard into it
// (PasteIntoProject), saves it to args.output or back to args.into and prints what was added
// to stderr. Returns the exit code; stage names the file a thrown failure concerns.
int PasteIntoModelFile(TSchranka& clipboard, const PasteArgs& args, TGlobal& global,
                       std::string& stage);

}  // namespace dravelin::cli
