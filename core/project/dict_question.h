// The question asked before a domain that attributes use is deleted; the model's deletion and the
// dictionary editor both ask it.
#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// Yes converts the attributes to the domain's own type first (ConvertDictUsers).
std::string DictItemInUseQuestion(std::string_view name);

}  // namespace dravelin
