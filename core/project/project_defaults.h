// The application settings new projects take their defaults from.
#pragma once

#include <cstdint>
#include <string>

namespace dravelin {

struct ProjectDefaults {
  uint8_t zoom = 100;
  uint32_t defaultcolor = 0x80000001;  // the system's window colour
  uint8_t whatview = 1;
  uint8_t synchronAtr = 1;
  std::string ruletablename = "%entname%";
  std::string rulecolname = "%atrname%";
  std::string ruledictname = "%dictname%";
  std::string rulepkconstraintname = "pk_%tablename%";
  std::string filescript = "script.sql";
  bool LockFiles = false;
  // Referential actions new relationships start with.
  uint8_t parent_update = 0, parent_delete = 0, child_insert = 0, child_update = 0;
};

}  // namespace dravelin
