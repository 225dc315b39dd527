// The XML text files of the system (models, definition files, version lists): lines each ended by
// CR LF, stored in Windows-1250 when every character fits and in UTF-8 after an XML declaration
// otherwise (see xml_encoding.h).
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
  // The stored bytes (EncodeXmlDocument) of all lines appended; the builder is empty afterwards.
  std::string Finish();

 private:
  std::string text_;
};

// The stored bytes of the lines, each followed by CR LF.
std::string EncodeTextLines(const TextLines& lines);
// Writes the lines to the file with WriteFileSafely (safe_write.h), without a backup. Throws
// EFileError.
void SaveLinesToFile(const TextLines& lines, const std::string& path);
// Writes the document (UTF-8 text) in its stored form with WriteFileSafely, without a backup.
// Throws EFileError.
void SaveXmlToFile(std::string text, const std::string& path);
// The whole file as UTF-8 text, decoded by DecodeXmlDocument. Throws EFileError when it cannot be
// read, EXmlParserError when its encoding is unknown or its UTF-8 is broken.
std::string ReadXmlFile(const std::string& path);

}  // namespace dravelin
