// What every command that works on one model starts with: the platforms loaded, the model read,
// the core's messages on stderr, and failures turned into a message and an exit code.
#pragma once

#include <iostream>
#include <string>

#include "cli/application.h"
#include "cli/commands.h"
#include "core/persist/glob.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "core/project/projekt_files.h"

namespace dravelin::cli {

// The message of a failure reading or writing a model, with the place of the fault.
std::string Describe(const std::exception& e);

// Runs body with a project of the application (its platforms loaded), read from path unless
// path is empty; messages the core shows go to stderr; a failure is printed with the file it
// concerns and gives exit code 3, unless body returns another code.
template <class Body>
int WithModel(const std::string& path, Body body,
              DialogResult answer = DialogResult::No) {
  NonInteractiveDialogs dialogs(&std::cerr, answer);
  ScopedDialogs scope(dialogs);
  TGlobal global;
  LoadPlatforms(global, std::string());
  TProjekt project(&global.Models, global.MakeProjectDefaults());
  std::string stage = path;
  try {
    if (!path.empty()) LoadModel(project, path);
    return body(project, stage, global);
  } catch (const std::exception& e) {
    std::cerr << stage << ": " << Describe(e) << '\n';
  }
  return kIoError;
}

}  // namespace dravelin::cli
