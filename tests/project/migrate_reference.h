// A plain, slow key migration written straight from the rules, step by step, with whole-list
// scans and immediate deletions; the real one must produce exactly what this one does.
#pragma once

#include <cstdint>

namespace dravelin {

class TProjekt;

// MigrateKeys (entity, rebuild, recompute_dependent) the plain way, on the project's lists.
void ReferenceMigrateKeys(TProjekt& project, int32_t entity, bool rebuild,
                          bool recompute_dependent);

// Fails the test unless both projects hold the same attributes (fields, further sources, order
// and identifier counter), DEPENDENT flags, index columns and alternate-key items.
void ExpectSameModel(const TProjekt& real, const TProjekt& ref);

}  // namespace dravelin
