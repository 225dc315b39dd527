// Naming a diagram on the command line — a submodel by name or ID, a data-flow level by the
// process whose decomposition it is — and the canvas that measures text for laying one out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/diagram/canvas.h"

namespace dravelin {
class TProjekt;
}

namespace dravelin::cli {

// The submodel's ID: an empty text is the main submodel; otherwise the submodel with that ID or,
// failing that, that name (letter case and outer blanks ignored). nullopt when there is none.
std::optional<int32_t> FindSubmodel(const TProjekt& project, const std::string& name_or_id);
// The data-flow level: 0 for "top" or "0", else the process with that ID or name.
std::optional<int32_t> FindDataFlowLevel(const TProjekt& project, const std::string& process);

// The canvas the automatic layout measures boxes on: the pictures' own fonts in the Qt build,
// the recording canvas's fixed metric without it.
Canvas& LayoutMeasure();

}  // namespace dravelin::cli
