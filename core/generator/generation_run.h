// A generation run without its window: the project's stored switches become generator options
// (masked by what the platform supports), the chosen tables are handed over, the starting template
// is evaluated, and the script is post-processed and written — never partially.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator/generator.h"

namespace dravelin {

class TProjekt;

// One switch of a run: its name on the command line, the project switch that stores it, the
// generator option it sets, and the platform flag without which it is off ("" = always allowed).
struct RunSwitch {
  const char* cli_name;
  bool TProjekt::*project_switch;
  bool GeneratorOptions::*option;
  const char* capability;
};
// The run switches in the order of the generation options.
const std::vector<RunSwitch>& RunSwitches();

// Whether any switch that emits a kind of statement is on (dict-as-domains only changes how
// columns are declared); with none on, a run produces only the script's header.
bool AnyStatementSwitchedOn(const GeneratorOptions& options);

// One referential action whose implementation the user chooses: declarative or by trigger.
struct RunAction {
  const char* cli_name;  // e.g. "update-restrict"
  bool TProjekt::*project_switch;
  bool GeneratorOptions::*option;
  const char* capability;  // the platform's flag that it supports the action declaratively
};
// The ten actions: parent update RESTRICT, CASCADE, SET NULL, SET DEFAULT, parent delete the same,
// child insert RESTRICT, child update RESTRICT.
const std::vector<RunAction>& RunActions();

// What one run does.
struct RunSettings {
  GeneratorOptions options;
  std::vector<int32_t> tables;      // entity IDs in the order to generate
  uint8_t upper_mode = 0;           // 0 unchanged, 1 upper case, 2 lower case
  bool remove_tabs = false;         // each tab becomes three spaces
  std::string start = "createdatabase";  // the starting template
  std::string file;                 // the script file
  GeneratorFileAccess file_access;  // what the templates' file macros may read and write
  GeneratorLimits limits;
  // Runs before anything is generated (the model check and its question belong here); answering
  // false ends the run without a script. Empty: no check.
  std::function<bool(TProjekt&)> check;
};

// The settings the project stores: every switch and action from the project, masked by the
// platform's capability flags; the tables with LGENER; UPPERMODE; SCRIPTFILENAME. Throws
// std::runtime_error when a capability flag among the model's variables is no Boolean.
RunSettings SettingsFromProject(const TProjekt& project);

// Clears the options the platform does not support (after a client changed them).
void MaskByPlatform(const TProjekt& project, GeneratorOptions& options);

// The IDs of the entities placed in the submodel, in entity-list order; empty when there is no
// submodel of that ID.
std::vector<int32_t> TablesOfSubmodel(const TProjekt& project, int32_t submodel);

// Runs the generation on the project: default values of user-defined properties, the project's
// variables, a check that every chosen table's attributes have a data type of the platform
// (std::runtime_error naming the first attribute that has none), the starting template, tabs and
// letter case. Returns the script text with "\n" line ends. Throws ECalcError (with its template
// context lines) on a template error and EGenerationCancelled when the user stopped the run or
// the settings' check answered false.
std::string GenerateScript(TProjekt& project, Tgenerator& generator, const RunSettings& settings);

// Writes the script safely to the file (a failed write keeps the old file); throws EFileError.
void WriteScript(const std::string& file, const std::string& script);

// Stores the run's settings back into the project (switches, actions, SCRIPTFILENAME, UPPERMODE),
// rewrites the project's VARIABLES from its variable list and marks the project modified.
void StoreSettings(TProjekt& project, const RunSettings& settings);

}  // namespace dravelin
