/*
 * Keeps edits away from the model until Commit. EditSession pairs an edited object with a working
 * copy and owns a new object until its target list takes it. ListSession copies a whole list and
 * lets the change marks on the copies tell Commit what to do with each.
 */
#include "gui/editors/edit_session.h"

#include <algorithm>

namespace dravelin::gui {

EditSession::EditSession(TNewList& target, TListCleared& source, int32_t owner)
    : target_(target),
      source_(source),
      owner_(owner),
      mode_(kCreating),
      new_object_(source.CreateItemWithId()),
      working_(source.CreateItem()) {
  // Set here and not in the initialiser list, because edited_ is declared before new_object_ and
  // would be initialised too early.
  edited_ = new_object_.get();
  CopyToWorking();
}

EditSession::EditSession(TNewList& target, TListCleared& source, int32_t owner, TBase& edited)
    : target_(target),
      source_(source),
      owner_(owner),
      mode_(kEditing),
      edited_(&edited),
      working_(source.CreateItem()) {
  CopyToWorking();
}

EditSession::~EditSession() = default;

void EditSession::CopyToWorking() {
  working_->Assign(*edited_);
}

bool EditSession::EditsEmpty() const {
  return working_->SameAs(*edited_);
}

void EditSession::Commit() {
  edited_->Assign(*working_);
  if (mode_ == kEditing) {
    edited_->MarkModified();
    return;
  }
  // The mark is set while the session still owns the object; the target's type then decides how
  // the ownership is handed over.
  edited_->MarkNew();
  if (auto* owning = dynamic_cast<TListCleared*>(&target_))
    owning->Append(std::move(new_object_));
  else
    target_.Add(new_object_.release());  // a working list owns what it holds
  mode_ = kEditing;                      // committed: the object now lives in the target list
}

TProjekt* EditSession::ModelProject() const {
  return dynamic_cast<TListCleared*>(&target_) ? source_.project() : nullptr;
}

void EditSession::StartNew() {
  new_object_ = source_.CreateItemWithId();
  // The assignment above destroys a new object that was never committed, so edited_ must be
  // pointed at its successor before the copy.
  edited_ = new_object_.get();
  mode_ = kCreating;
  CopyToWorking();
}

ListSession::ListSession(TListCleared& model_list) : model_list_(model_list) {
  for (TBase* item : model_list.items()) {
    std::unique_ptr<TBase> copy = model_list.CreateItem();
    copy->Assign(*item);
    work_.Add(copy.release());
  }
}

std::vector<TBase*> ListSession::LiveObjects() const {
  std::vector<TBase*> live;
  for (TBase* item : work_.items())
    if (!item->IsDeleted()) live.push_back(item);
  return live;
}

int ListSession::GridRowCount() const {
  // With no live objects this is max(2, 1) = 2, with three it is 4.
  return std::max(2, static_cast<int>(LiveObjects().size()) + 1);
}

void ListSession::MarkDeleted(TBase& object) {
  object.MarkDeleted();
}

void ListSession::Commit() {
  // Deleted copies are still in work_, so their removal reaches the model too.
  for (TBase* item : work_.items()) model_list_.ApplyChange(*item);
}

}  // namespace dravelin::gui
