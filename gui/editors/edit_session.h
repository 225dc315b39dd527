// The working copies behind the generic editors, without a window: one object edited on a copy
// that is written back only on acceptance, and a list of objects edited as marked copies.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/list_cleared.h"
#include "core/model/new_list.h"

namespace dravelin::gui {

// One object on a working copy. Mode 1 edits an existing object, mode 2 a new one made by the
// source list (it joins the target list only when committed).
class EditSession {
 public:
  enum Mode : uint8_t { kEditing = 1, kCreating = 2 };

  // A new object of the source list (CreateItemWithId) edited on a copy; the target receives it
  // on Commit (the session owns it until then).
  EditSession(TNewList& target, TListCleared& source, int32_t owner);
  // The existing object edited on a copy (the object stays the list's).
  EditSession(TNewList& target, TListCleared& source, int32_t owner, TBase& edited);
  ~EditSession();
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  uint8_t GetMode() const { return mode_; }
  int32_t owner() const { return owner_; }
  TBase& Edited() const { return *edited_; }
  TBase& Working() const { return *working_; }
  // The working copy takes the edited object's values.
  void CopyToWorking();
  // True when the working copy equals the edited object (nothing to lose on Cancel).
  bool EditsEmpty() const;
  // The edited object takes the working values; an existing one is marked modified, a new one is
  // marked new and appended to the target list.
  void Commit();
  // The project whose model a Commit writes into: the source list's when the target is an owning
  // list of the model, nullptr when it is an editor's working list.
  TProjekt* ModelProject() const;
  // After a Commit: a fresh object of the source list becomes the edited one (mode 2).
  void StartNew();

 private:
  TNewList& target_;
  TListCleared& source_;
  int32_t owner_;
  uint8_t mode_;
  TBase* edited_;
  std::unique_ptr<TBase> new_object_;  // a new object until it joins the target
  std::unique_ptr<TBase> working_;
};

// The working copies of a list editor: copies of the model list's objects that carry their change
// marks until Commit applies them to the model list.
class ListSession {
 public:
  // Copies every object of the model list (identifiers kept).
  explicit ListSession(TListCleared& model_list);

  TTempList& WorkList() { return work_; }
  const TTempList& WorkList() const { return work_; }
  // The objects not marked deleted, in list order: what the grid shows, row 1 onwards.
  std::vector<TBase*> LiveObjects() const;
  // The grid's row count: one header row and at least one data row.
  int GridRowCount() const;
  // Marks the object deleted (it leaves the grid; the model loses it on Commit).
  void MarkDeleted(TBase& object);
  // Applies every working copy to the model list by its change mark.
  void Commit();

 private:
  TListCleared& model_list_;
  TTempList work_;
};

}  // namespace dravelin::gui
