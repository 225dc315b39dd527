// Pasting the clipboard into a project, as the desktop program and the command line both do it:
// the clipboard's copies join the project's lists, placed in the current submodel, their keys
// migrated, the snapshots taken and the project marked modified — all of it, or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/platform/font.h"

namespace dravelin {

class TProjekt;
class TSchranka;

// What a paste added: the new entities in fragment order, and the counts of the rest.
struct PasteResult {
  std::vector<int32_t> entities;
  int relationships = 0;
  int free_texts = 0;
};

// Pastes the clipboard (TSchranka::Paste with rename), moves the copies to place_at when given,
// adds them to the target's lists, places the entities, free texts and relationships in the
// current submodel (free texts always, the others when it is not the main one), migrates the
// keys of the new entities, takes the attribute snapshots and marks the target modified. An
// empty clipboard adds nothing. Throws what Paste throws, and EFragmentError when the target has
// a cycle of identifying relationships or the new relationships would close one; the target then
// holds nothing of the paste.
PasteResult PasteIntoProject(TProjekt& target, TSchranka& clipboard, bool rename,
                             std::optional<TPoint> place_at = std::nullopt);

}  // namespace dravelin
