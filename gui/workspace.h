// What the desktop program holds apart from its windows: the platforms, loaded once, and the
// models the user has open, each read from its file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/files/glob.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

class Workspace {
 public:
  // Reads the settings and the shipped type sets.
  Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // True when the definition file with the type sets could not be read.
  bool PlatformsMissing() const { return global_.DefinitionsMissing; }
  // Reads the model file into a new project, kept until Close. Throws what reading the file
  // throws (a damaged file, one another program holds locked); nothing is kept then.
  TProjekt& Open(const std::string& path);
  // Forgets the project (and releases its file).
  void Close(const TProjekt& project);
  const std::vector<std::unique_ptr<TProjekt>>& Projects() const { return projects_; }

 private:
  TGlobal global_;
  std::vector<std::unique_ptr<TProjekt>> projects_;
};

}  // namespace dravelin::gui
