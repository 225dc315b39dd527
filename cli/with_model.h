// What every command that works on one model starts with: the platforms loaded, the model read,
// the core's messages on stderr, and failures turned into a message and an exit code.
#pragma once

#include <iostream>
#include <string>

#include "cli/application.h"
#include "cli/commands.h"
#include "core/files/glob.h"
#include "core/files/projekt_files.h"
#include "core/generator/generator.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"

namespace dravelin::cli {

// The message of a failure reading or writing a model, with the place of the fault.
std::string Describe(const std::exception& e);

// Where the file macros of a model's templates may read: relative names are found in the model's
// folder, then in the definitions' folder. They write no file.
GeneratorFileAccess TemplateFileAccess(const std::string& model, const TGlobal& global);

// What a command does with its model: only reads or copies it, or works with its platform (its
// types and templates), which a model on an unknown platform cannot give.
enum class ModelUse { Read, NeedsPlatform };

// Reads the model at path into project; a model on a platform that is not among the type sets is
// reported once on stderr, as a warning when use is Read. Returns false when use needs the
// platform and the model has none. Throws what LoadModel throws.
bool LoadCommandModel(TProjekt& project, const std::string& path, ModelUse use);

// Runs body with a project of the application (its platforms loaded), read from path unless
// path is empty; messages the core shows go to stderr; a failure is printed with the file it
// concerns and gives exit code 3, unless body returns another code.
template <class Body>
int WithModel(const std::string& path, ModelUse use, Body body,
              DialogResult answer = DialogResult::No) {
  NonInteractiveDialogs dialogs(&std::cerr, answer);
  ScopedDialogs scope(dialogs);
  TGlobal global;
  LoadPlatforms(global, std::string());
  TProjekt project(&global.Models, global.MakeProjectDefaults());
  std::string stage = path;
  try {
    if (!path.empty() && !LoadCommandModel(project, path, use)) return int{kIoError};
    return body(project, stage, global);
  } catch (const std::exception& e) {
    std::cerr << stage << ": " << Describe(e) << '\n';
  }
  return kIoError;
}

}  // namespace dravelin::cli
