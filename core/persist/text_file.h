// Text files of the system (XML models, version lists): lines each ended by CR LF, stored in
// Windows-1250 when every character fits and in UTF-8 otherwise.
#pragma once

#include <string>

#include "core/platform/text.h"

namespace dravelin {

// Builds the stored bytes of lines that come in batches, so a document of millions of lines never
// has to exist as one list. The text grows in huge pages (see huge_pages.h).
class TextLinesBuilder {
 public:
  // Appends each line followed by CR LF.
  void Append(const TextLines& lines);
  // The stored bytes (EncodeStoredText) of all lines appended; the builder is empty afterwards.
  std::string Finish();

 private:
  std::string text_;
};

// The stored bytes of the lines, each followed by CR LF.
std::string EncodeTextLines(const TextLines& lines);
// Writes the lines to the file with WriteFileSafely (backup as there). Throws EFileError.
void SaveLinesToFile(const TextLines& lines, const std::string& path,
                     const std::string& backup = {});

}  // namespace dravelin
