// Copying a selection of entities into the clipboard, as the desktop program's copy command and
// the command line's copy and gallery commands do it.
#pragma once

#include <cstdint>
#include <vector>

namespace dravelin {

class TProjekt;
class TSchranka;

// The entities with every entity they take keys from, directly or through other parents
// (relationships that migrate keys, kinds 0 and 1), in the project's entity order.
std::vector<int32_t> WithKeyParents(const TProjekt& project, const std::vector<int32_t>& entities);

// StartCopy from the project, CopyObject of each entity that exists (in the project's entity
// order) and of each free text that exists (in the project's order), then FinishCopy.
void CopyEntities(TSchranka& clipboard, const TProjekt& project,
                  const std::vector<int32_t>& entities,
                  const std::vector<int32_t>& free_texts = {});

}  // namespace dravelin
