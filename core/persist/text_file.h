// Text files of the system (XML models, version lists): lines each ended by CR LF, stored in
// Windows-1250 when every character fits and in UTF-8 otherwise.
#pragma once

#include <string>

#include "core/platform/text.h"

namespace dravelin {

// The stored bytes of the lines, each followed by CR LF.
std::string EncodeTextLines(const TextLines& lines);
// Writes the lines to the file with WriteFileSafely (backup as there). Throws EFileError.
void SaveLinesToFile(const TextLines& lines, const std::string& path,
                     const std::string& backup = {});

}  // namespace dravelin
