#include "gui/workspace.h"

#include <algorithm>

#include "core/files/projekt_files.h"

namespace dravelin::gui {

Workspace::Workspace() {
  global_.ReadSettings();
  global_.LoadTypeSets();
}

TProjekt& Workspace::Open(const std::string& path) {
  auto project = std::make_unique<TProjekt>(&global_.Models, global_.MakeProjectDefaults());
  LoadModel(*project, path);
  projects_.push_back(std::move(project));
  return *projects_.back();
}

void Workspace::Close(const TProjekt& project) {
  std::erase_if(projects_, [&](const auto& p) { return p.get() == &project; });
}

}  // namespace dravelin::gui
