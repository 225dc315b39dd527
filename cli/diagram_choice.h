// Naming a diagram on the command line: a submodel by name or ID, a data-flow level by the
// process whose decomposition it is ("top" or 0 for the top level).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dravelin {
class TProjekt;
}

namespace dravelin::cli {

// The submodel's ID: an empty text is the main submodel; a number is an ID when the project has
// such a submodel, else a name; names match exactly. nullopt when there is none.
std::optional<int32_t> FindSubmodel(const TProjekt& project, const std::string& name_or_id);
// The data-flow level: 0 for "top" or "0", else the process with that ID or name.
std::optional<int32_t> FindDataFlowLevel(const TProjekt& project, const std::string& process);

}  // namespace dravelin::cli
