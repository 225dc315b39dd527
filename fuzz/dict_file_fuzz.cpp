// Fuzz target of the dictionary file reader: any input, taken as the bytes of a dictionary file,
// either reads or stops with a parse, conversion or dictionary-file error. What it read, written
// again as a dictionary file, reads back to the same items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/files/dict_file.h"
#include "core/format/text_file.h"
#include "core/format/xml_encoding.h"
#include "core/format/xml_parser.h"
#include "core/platform/errors.h"

using namespace dravelin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DictFileContent content;
  try {
    std::string text(reinterpret_cast<const char*>(data), size);
    DecodeXmlDocument(text);
    content = ParseDictFile(std::move(text), "fuzz");
  } catch (const EXmlParserError&) {
    return 0;
  } catch (const EConvertError&) {
    return 0;
  } catch (const EDictFileError&) {
    return 0;
  }
  std::vector<const TDict_item*> items;
  for (const auto& item : content.items) items.push_back(item.get());
  const TextLines lines = DictFileLines(items, content.server_id);
  std::string stored = EncodeTextLines(lines);
  DecodeXmlDocument(stored);
  const DictFileContent reread = ParseDictFile(std::move(stored), "again");
  if (reread.server_id != content.server_id || reread.items.size() != content.items.size())
    std::abort();
  for (size_t i = 0; i < items.size(); ++i)
    if (!reread.items[i]->SameAs(*items[i])) std::abort();
  return 0;
}
