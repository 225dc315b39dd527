// Copying a model fragment to the clipboards and choosing the fragment a paste uses. The program
// keeps its own clipboard (which remembers the model copied from, so a paste into the same model
// keeps the domains) and offers the same fragment on the system clipboard, where a second
// running program finds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QClipboard;

namespace dravelin {
class TProjekt;
class TSchranka;
}  // namespace dravelin

namespace dravelin::gui {

class FragmentTransfer {
 public:
  // Works on the program's clipboard and the system clipboard, which must outlive it.
  FragmentTransfer(TSchranka& own, QClipboard& system);

  // Copies the project's entities and free texts into the program's clipboard and puts its
  // bytes on the system clipboard (our MIME type and plain text). Answers false, changing
  // nothing, when none of them exists.
  bool Copy(const TProjekt& project, const std::vector<int32_t>& entities,
            const std::vector<int32_t>& free_texts = {});
  // The fragment to paste: the one on the system clipboard when another program (or an older
  // copy of this one) put it there, read into the program's clipboard; else the program's own.
  // nullptr when there is nothing to paste, or the system clipboard's fragment is damaged (then
  // reported through the core's message boxes, the program's clipboard unchanged).
  TSchranka* ToPaste();

 private:
  TSchranka& own_;
  QClipboard& system_;
  std::string offered_;  // the bytes last put on the system clipboard or read from it
};

}  // namespace dravelin::gui
