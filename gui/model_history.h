// The states of one open model that Undo and Redo move between. After opening, and after every
// change, the whole model is kept: its binary stream with every text whole, compressed. Going
// back reads a kept state into a fresh project, so model and diagrams return together, whatever
// the change touched.
#pragma once

#include <QByteArray>
#include <deque>
#include <optional>

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

class ModelHistory {
 public:
  // How many changes can be undone; older states are dropped.
  static constexpr size_t kSteps = 100;

  // Starts with the model's state as it is: the state of its file unless the model is modified
  // (a model made in memory, such as a converted copy, has no file state to return to).
  explicit ModelHistory(TProjekt& project);

  // Keeps the model's state after a change; what could be redone is gone.
  void Changed(TProjekt& project);
  // The model's current state is now the state of its file.
  void Saved() { saved_ = current_; }

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }
  // Reads the state before the last change (Undo) or after the last change undone (Redo) into
  // fresh, an empty project, and sets its Modified flag by whether that state is the file's.
  // Nothing happens, and false is answered, when there is no such state.
  bool Undo(TProjekt& fresh);
  bool Redo(TProjekt& fresh);
  // The bytes the kept states take.
  size_t KeptBytes() const;

 private:
  void Restore(TProjekt& fresh) const;

  std::deque<QByteArray> states_;
  size_t current_ = 0;
  std::optional<size_t> saved_ = 0;  // none once the saved state was dropped
};

}  // namespace dravelin::gui
