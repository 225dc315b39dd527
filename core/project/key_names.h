// Names derived from attributes: the default column name of an attribute without one.
#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// The shown name with leading and trailing blanks and underscores dropped and each run of them
// inside made one "_", cut to 50 characters.
std::string DefaultColumnName(std::string_view shown_name);

}  // namespace dravelin
