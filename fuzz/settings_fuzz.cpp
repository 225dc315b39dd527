// Fuzz target of the settings file reader: any input, taken as the text of a settings file, parses
// without an exception, and the text written from what was read parses back to the same
// contents, so saving the settings again never changes them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravelin;
  IniFile read;
  read.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = read.Text();
  IniFile reread;
  reread.Parse(written);
  if (reread.Text() != written) std::abort();
  return 0;
}
