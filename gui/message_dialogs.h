// The core's message boxes answered by real dialogs, over the window that is active.
#pragma once

#include "core/platform/dialogs.h"

namespace dravelin::gui {

class MessageDialogs : public Dialogs {
 public:
  // A modal message box of the kind with the buttons asked for; closing it with Escape answers
  // Cancel where there is one, else No, else Ok.
  DialogResult Show(DialogKind kind, const std::string& message, DialogButtons buttons) override;
};

}  // namespace dravelin::gui
