/*
 * Joins lines into one text, encodes it and hands it to the safe file write, with reading as the
 * reverse path.
 */
#include "core/format/text_file.h"

#include <utility>

#include "core/format/xml_encoding.h"
#include "core/platform/huge_pages.h"
#include "core/platform/safe_write.h"

namespace dravelin {

void TextLinesBuilder::Append(const TextLines& lines) {
  // Counts from the text already held, plus two bytes per line ending: "ab" and "c" add 7.
  size_t size = text_.size();
  for (const std::string& l : lines) size += l.size() + 2;
  ReserveWithHugePages(text_, size);
  for (const std::string& l : lines) {
    text_ += l;
    text_ += "\r\n";
  }
}

std::string TextLinesBuilder::Finish() {
  // Encoding waits for the whole text, because a single character outside Windows-1250 changes the
  // form of the entire document.
  EncodeXmlDocument(text_);
  return std::exchange(text_, std::string());
}

std::string EncodeTextLines(const TextLines& lines) {
  TextLinesBuilder text;
  text.Append(lines);
  return text.Finish();
}

void SaveLinesToFile(const TextLines& lines, const std::string& path) {
  WriteFileSafely(path, EncodeTextLines(lines));
}

void SaveXmlToFile(std::string text, const std::string& path) {
  EncodeXmlDocument(text);
  WriteFileSafely(path, text);
}

std::string ReadXmlFile(const std::string& path) {
  std::string text = ReadWholeFile(path);
  DecodeXmlDocument(text);
  return text;
}

}  // namespace dravelin
