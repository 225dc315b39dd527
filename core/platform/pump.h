// The "let the user interface process pending messages" hook that long operations call between
// their steps; the desktop program runs its event loop there (so Stop buttons work).
#pragma once

#include <functional>

namespace dravelin {

// Runs the installed hook; does nothing when none is installed.
void ProcessMessages();
// Installs the hook (an empty function removes it).
void SetMessagePump(std::function<void()> pump);

}  // namespace dravelin
