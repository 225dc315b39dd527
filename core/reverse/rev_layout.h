// The placement of reversed entities on the main submodel.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace dravelin {

class TEntita;
class TProjekt;

// Lays the entities out, in list order, on the project's main submodel (made when missing) in a
// grid of about as many columns as rows: each row as tall as its tallest entity (the second of
// each pair is its number of attribute lines), so no two boxes overlap.
void LayOutReversedEntities(TProjekt& p, const std::vector<std::pair<TEntita*, int32_t>>& boxes);

}  // namespace dravelin
