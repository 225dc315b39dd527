// The working copies behind the submodel dialogs, without a window: the submodel list edits
// copies of the project's submodels and placements and puts them in place only when confirmed;
// the submodel editor edits one submodel and the entity placements it shows on copies of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/submodel.h"

namespace dravelin {
class TEntita;
class TProjekt;
}  // namespace dravelin

namespace dravelin::gui {

using Placements = std::vector<std::unique_ptr<Tsubmod_item>>;

class SubmodelListSession {
 public:
  // Copies of every submodel and placement of the project, identifiers kept, in list order.
  explicit SubmodelListSession(TProjekt& project);

  TProjekt& project() const { return project_; }
  const std::vector<std::unique_ptr<TSubmodel>>& submodels() const { return submodels_; }
  Placements& placements() { return placements_; }
  const Placements& placements() const { return placements_; }

  // Appends a submodel the editor accepted.
  void Append(std::unique_ptr<TSubmodel> submodel);
  // Deletes the working submodel at index with its placements once the user agrees: the main
  // submodel is refused with a warning, any other asked about (Yes, No). True when deleted.
  bool Delete(size_t index);
  // The error OK shows, or empty: two names equal once trimmed and upper-cased.
  std::string DuplicateNameFault() const;
  // Replaces the project's submodels and placements by the working ones (which the session then
  // no longer holds) and marks the project modified.
  void Commit();

 private:
  TProjekt& project_;
  std::vector<std::unique_ptr<TSubmodel>> submodels_;
  Placements placements_;
};

// One entity of the submodel editor's check list.
struct EntityCheck {
  const TEntita* entity;
  bool checked;
};

class SubmodelEditSession {
 public:
  // Edits the submodel on a copy, with copies of its placements in the given list; with a
  // preselection, exactly those entities start checked.
  SubmodelEditSession(TProjekt& project, Placements& given, TSubmodel& edited,
                      const std::optional<std::vector<int32_t>>& preselection = std::nullopt);

  TSubmodel& Working() { return *working_; }
  const TSubmodel& Edited() const { return edited_; }
  bool IsMain() const { return edited_.ID == 0; }
  // The project's entities in list order, checked when the submodel shows them.
  std::vector<EntityCheck>& Checks() { return checks_; }
  // The working submodel's placements.
  const Placements& WorkingPlacements() const { return placements_; }

  // The error OK shows (a blank name), or empty.
  std::string NameFault() const;
  // OK after the controls were stored: the checks become placements of kind 0 (an unchecked
  // entity loses its placement, a checked one without a placement gets one at the entity's
  // position and colour); other kinds stay. The project is untouched: its lists change only when
  // the submodel list is confirmed.
  void ApplyChecks();
  // Closing accepted: the edited submodel takes the working values and the given list's
  // placements of it are replaced by the working ones.
  void Commit();
  // True when Cancel loses something: the working submodel differs or a check was clicked.
  bool HasEdits(bool checks_clicked) const;

 private:
  TProjekt& project_;
  Placements& given_;
  TSubmodel& edited_;
  std::unique_ptr<TSubmodel> working_;
  Placements placements_;
  std::vector<EntityCheck> checks_;
};

}  // namespace dravelin::gui
