/*
 * Lets submodels be edited on copies, so that the project's lists stay unchanged until a commit.
 * One session holds copies of all the submodels and of the items placed in them; the other edits a
 * single submodel with its placements and hands the result back to the submodel and the placement
 * list it was given. In the second, ApplyChecks has to run before Commit for the checked entities
 * to take effect.
 */
#include "gui/editors/submodel_session.h"

#include <algorithm>
#include <set>

#include "core/platform/dialogs.h"
#include "core/platform/text.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

namespace {

template <class T>
std::unique_ptr<T> CopyOf(const TListCleared& list, const T& object) {
  // CreateItem returns the base type, so T must be the item type of that list. The copy is owned
  // by the caller and is not in the list.
  std::unique_ptr<T> copy(static_cast<T*>(list.CreateItem().release()));
  copy->Assign(object);
  return copy;
}

}  // namespace

SubmodelListSession::SubmodelListSession(TProjekt& project) : project_(project) {
  for (const TSubmodel& submodel : project.Submodels)
    submodels_.push_back(CopyOf(project.Submodels, submodel));
  for (const Tsubmod_item& item : project.SubmodelItems)
    placements_.push_back(CopyOf(project.SubmodelItems, item));
}

void SubmodelListSession::Append(std::unique_ptr<TSubmodel> submodel) {
  submodels_.push_back(std::move(submodel));
}

bool SubmodelListSession::Delete(size_t index) {
  if (index >= submodels_.size()) return false;
  const TSubmodel& submodel = *submodels_[index];
  if (submodel.ID == 0) {
    CurrentDialogs().Show(DialogKind::Warning, "Hlavní pohled nemohu smazat",
                          DialogButtons::Cancel);
    return false;
  }
  if (CurrentDialogs().Show(DialogKind::Warning,
                            FormatMsg("Smazat subpohled %s", {submodel.NAME.str()}),
                            DialogButtons::YesNo) != DialogResult::Yes)
    return false;
  // Placements go first: submodel refers to the element that the next statement destroys.
  std::erase_if(placements_, [&](const auto& p) { return p->IDSUBMODEL == submodel.ID; });
  submodels_.erase(submodels_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

std::string SubmodelListSession::DuplicateNameFault() const {
  std::set<std::string> names;
  for (const auto& submodel : submodels_)
    if (!names.insert(UpperCase(Trim(submodel->NAME.str()))).second)
      return "V seznamu submodelů jsou duplicitní názvy";
  return {};
}

void SubmodelListSession::Commit() {
  // The copies are moved into the emptied lists and the session is left empty, so a second Commit
  // would clear the project's submodels.
  project_.Submodels.Clear();
  project_.SubmodelItems.Clear();
  for (auto& submodel : submodels_) project_.Submodels.Append(std::move(submodel));
  for (auto& item : placements_) project_.SubmodelItems.Append(std::move(item));
  submodels_.clear();
  placements_.clear();
  project_.SetModified(true);
}

SubmodelEditSession::SubmodelEditSession(TProjekt& project, Placements& given, TSubmodel& edited,
                                         const std::optional<std::vector<int32_t>>& preselection)
    : project_(project),
      given_(given),
      edited_(edited),
      working_(CopyOf(project.Submodels, edited)) {
  for (const auto& item : given)
    if (item->IDSUBMODEL == edited.ID) placements_.push_back(CopyOf(project.SubmodelItems, *item));
  for (const TEntita& entity : project.Entities) {
    const bool shown = std::any_of(placements_.begin(), placements_.end(), [&](const auto& p) {
      return p->TYPEOBJ == kPlacedEntity && p->IDPARENT == entity.ID;
    });
    const bool chosen = preselection && std::find(preselection->begin(), preselection->end(),
                                                  entity.ID) != preselection->end();
    // A given preselection replaces the current placements as the source of the checks, so an
    // empty one leaves every entity unchecked.
    checks_.push_back({&entity, preselection ? chosen : shown});
  }
}

std::string SubmodelEditSession::NameFault() const {
  return Trim(working_->NAME.str()).empty() ? "Název submodelu je prázdný" : std::string();
}

void SubmodelEditSession::ApplyChecks() {
  for (const EntityCheck& check : checks_) {
    const auto placed = std::find_if(placements_.begin(), placements_.end(), [&](const auto& p) {
      return p->TYPEOBJ == kPlacedEntity && p->IDPARENT == check.entity->ID;
    });
    // Only differences are acted on: an entity that stays checked keeps its placement with its own
    // position and colour, while a new placement starts from the entity's. Running this twice
    // changes nothing more.
    if (!check.checked && placed != placements_.end()) {
      placements_.erase(placed);
    } else if (check.checked && placed == placements_.end()) {
      std::unique_ptr<Tsubmod_item> item(
          static_cast<Tsubmod_item*>(project_.SubmodelItems.CreateItemWithId().release()));
      item->IDSUBMODEL = edited_.ID;
      item->IDPARENT = check.entity->ID;
      item->POS = check.entity->POS;
      item->COLOR = check.entity->COLOR;
      item->TYPEOBJ = kPlacedEntity;
      item->Placed = const_cast<TEntita*>(check.entity);
      placements_.push_back(std::move(item));
    }
  }
}

void SubmodelEditSession::Commit() {
  edited_.Assign(*working_);
  // The old placements of this submodel are replaced as a whole; those of other submodels stay in
  // the list.
  std::erase_if(given_, [&](const auto& p) { return p->IDSUBMODEL == edited_.ID; });
  for (auto& item : placements_) given_.push_back(std::move(item));
  placements_.clear();
}

bool SubmodelEditSession::HasEdits(bool checks_clicked) const {
  // Changed checks are not compared here, so the caller has to report them through the flag.
  return checks_clicked || !working_->SameAs(edited_);
}

}  // namespace dravelin::gui
