/*
 * Copies part of a model into the clipboard and can first widen the selection so that migrated
 * keys keep their source entities. The two functions are independent: a caller that wants the
 * parents passes the result of WithKeyParents to CopyEntities.
 */
#include "core/project/copy_selection.h"

#include <unordered_map>
#include <unordered_set>

#include "core/project/projekt.h"
#include "core/project/schranka.h"

namespace dravelin {

std::vector<int32_t> WithKeyParents(const TProjekt& project, const std::vector<int32_t>& entities) {
  std::unordered_multimap<int32_t, int32_t> parents;  // child → parent
  for (const TRelace& r : project.Relations)
    if (r.IsKeyMigrating()) parents.emplace(r.IDENTTO, r.IDENTFROM);
  // Holds both the selection and the parents found so far. An entity is queued only when its
  // insertion succeeds, so loops of relationships and a relationship to itself end the walk.
  std::unordered_set<int32_t> chosen(entities.begin(), entities.end());
  std::vector<int32_t> todo(entities.begin(), entities.end());
  while (!todo.empty()) {
    const int32_t child = todo.back();
    todo.pop_back();
    auto [from, to] = parents.equal_range(child);
    for (auto it = from; it != to; ++it)
      if (chosen.insert(it->second).second) todo.push_back(it->second);
  }
  // Filtering the project's list restores its order and drops selected IDs that no entity has.
  std::vector<int32_t> out;
  for (const TEntita& e : project.Entities)
    if (chosen.contains(e.ID)) out.push_back(e.ID);
  return out;
}

void CopyEntities(TSchranka& clipboard, const TProjekt& project,
                  const std::vector<int32_t>& entities, const std::vector<int32_t>& free_texts) {
  const std::unordered_set<int32_t> chosen(entities.begin(), entities.end());
  const std::unordered_set<int32_t> chosen_texts(free_texts.begin(), free_texts.end());
  clipboard.StartCopy(project);
  for (const TEntita& e : project.Entities)
    if (chosen.contains(e.ID)) clipboard.CopyObject(e);
  for (const TFreetext& t : project.FreeTexts)
    if (chosen_texts.contains(t.ID)) clipboard.CopyObject(t);
  clipboard.FinishCopy();
}

}  // namespace dravelin
