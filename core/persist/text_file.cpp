/*
 * Joins lines into one CR LF text and encodes that text as a whole, so a single storage form
 * covers the entire file.
 */
#include "core/persist/text_file.h"

#include "core/platform/codepage.h"
#include "core/platform/text_file.h"

namespace dravelin {

std::string EncodeTextLines(const TextLines& lines) {
  // Summing the lengths first lets the joining loop append without reallocating.
  size_t size = 0;
  for (const std::string& l : lines) size += l.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& l : lines) {
    text += l;
    text += "\r\n";
  }
  return EncodeStoredText(text);
}

void SaveLinesToFile(const TextLines& lines, const std::string& path, const std::string& backup) {
  WriteFileSafely(path, EncodeTextLines(lines), backup);
}

}  // namespace dravelin
