// Which project list each record kind of the binary model stream belongs to, and the order in
// which the lists are written.
#pragma once

#include <array>
#include <cstdint>

namespace dravelin {

class TListCleared;
class TProjekt;

// The sections before the lists: the project's properties, then its stamp.
inline constexpr uint16_t kPropertiesSection = 2;
inline constexpr uint16_t kStampSection = 3;

// The 28 lists in stream writing order (the notes list, always empty, among them).
std::array<TListCleared*, 28> StreamListsInOrder(TProjekt& project);
// The list whose records open with kind, or nullptr for any other tag (the notes' kind 114
// included: no record of it may occur).
TListCleared* ListOfRecordKind(TProjekt& project, uint16_t kind);

}  // namespace dravelin
