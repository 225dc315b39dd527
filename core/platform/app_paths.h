// Where the program finds its shipped files and where the settings store keeps its files.
#pragma once

#include <string>

namespace dravelin {

// The folder "beside the program" that holds the shipped files (Dravelin.TS2, Start.ini, the
// gallery): <prefix>/share/dravelin for a program installed as <prefix>/bin/dravelin, otherwise
// the source tree's data folder the build was made from.
std::string ProgramFolder();

// The per-user settings folder: $XDG_CONFIG_HOME/dravelin2 when that variable holds an absolute
// path, otherwise ~/.config/dravelin2 (from $HOME). Empty when neither is known.
std::string UserConfigFolder();

// The per-machine settings folder: /etc/dravelin2.
std::string MachineConfigFolder();

}  // namespace dravelin
