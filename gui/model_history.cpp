/*
 * Keeps a line of compressed whole-model snapshots with a cursor, current_, on the one the model
 * now matches. Changed cuts the line after the cursor and appends; Undo and Redo move the cursor
 * and let Restore read that snapshot. saved_ is an index into the same line, so it must follow
 * each shift.
 */
#include "gui/model_history.h"

#include "core/files/projekt_files.h"
#include "core/project/projekt.h"

namespace dravelin::gui {

namespace {

QByteArray Compressed(TProjekt& project) {
  const std::string snapshot = ModelSnapshot(project);
  return qCompress(reinterpret_cast<const uchar*>(snapshot.data()),
                   static_cast<qsizetype>(snapshot.size()), 1);
}

}  // namespace

ModelHistory::ModelHistory(TProjekt& project) {
  states_.push_back(Compressed(project));
  if (project.Modified) saved_.reset();
}

void ModelHistory::Changed(TProjekt& project) {
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
  // The file's state was among the redo states just erased.
  if (saved_ && *saved_ > current_) saved_.reset();
  states_.push_back(Compressed(project));
  ++current_;
  // The 102nd state pushes out the oldest: current_ goes from 101 to 100, and a saved_ of 5
  // becomes 4.
  if (states_.size() > kSteps + 1) {
    states_.pop_front();
    --current_;
    if (saved_) saved_ = *saved_ == 0 ? std::nullopt : std::optional<size_t>(*saved_ - 1);
  }
}

bool ModelHistory::Undo(TProjekt& fresh) {
  if (!CanUndo()) return false;
  --current_;
  Restore(fresh);
  return true;
}

bool ModelHistory::Redo(TProjekt& fresh) {
  if (!CanRedo()) return false;
  ++current_;
  Restore(fresh);
  return true;
}

void ModelHistory::Restore(TProjekt& fresh) const {
  const QByteArray bytes = qUncompress(states_[current_]);
  RestoreModelSnapshot(fresh, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  // An empty saved_ differs from any index, so the model then counts as modified.
  fresh.SetModified(saved_ != current_);
}

size_t ModelHistory::KeptBytes() const {
  size_t bytes = 0;
  for (const QByteArray& state : states_) bytes += static_cast<size_t>(state.size());
  return bytes;
}

}  // namespace dravelin::gui
