// Submodels and data-flow levels named on the command line.
#include "cli/diagram_choice.h"

#include <charconv>

#include "core/project/projekt.h"

namespace dravelin::cli {

namespace {

std::optional<int32_t> Number(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The ID of the list's object with that ID or, failing that, that name.
template <class List>
std::optional<int32_t> FindInList(const List& list, const std::string& name_or_id) {
  if (const auto id = Number(name_or_id); id && list.FindById(*id)) return *id;
  if (const auto* found = list.FindByName(name_or_id)) return found->ID;
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> FindSubmodel(const TProjekt& project, const std::string& name_or_id) {
  if (name_or_id.empty()) return 0;
  return FindInList(project.Submodels, name_or_id);
}

std::optional<int32_t> FindDataFlowLevel(const TProjekt& project, const std::string& process) {
  if (process == "top" || process == "0") return 0;
  return FindInList(project.Processes, process);
}

}  // namespace dravelin::cli
