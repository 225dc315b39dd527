// A plain, slow key migration written straight from the rules, step by step, with whole-list
// scans and immediate deletions; the real one must produce exactly what this one does.
#pragma once

#include <cstdint>

namespace dravelin {

class TProjekt;

// MigrateKeys (entity, rebuild, recompute_dependent) the plain way, on the project's lists.
void ReferenceMigrateKeys(TProjekt& project, int32_t entity, bool rebuild,
                          bool recompute_dependent);

}  // namespace dravelin
