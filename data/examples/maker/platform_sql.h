// SQL texts of the example models' triggers and procedures in each platform's own dialect (the
// procedural languages have no common form). Each text is one complete CREATE statement (on
// PostgreSQL, the trigger function and the trigger) without the script's terminator; the name
// is written as the generator's placeholder.
#pragma once

#include <cstdint>
#include <string>

#include "core/platform/text.h"

namespace dravelin::examples {

// A row trigger that sets stamp_column to the current timestamp whenever a row of table is
// updated (key_column identifies the row where the platform needs it).
TextLines TouchTrigger(int32_t platform, const std::string& table, const std::string& key_column,
                       const std::string& stamp_column);
// A procedure with one INTEGER parameter p_id that runs
// "UPDATE table SET assignment WHERE key_column = p_id".
TextLines UpdateProcedure(int32_t platform, const std::string& table, const std::string& key_column,
                          const std::string& assignment);

}  // namespace dravelin::examples
