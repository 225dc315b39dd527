// The dictionary file: a model's domains kept apart from the model, so that another model (of the
// same platform or another one) can take them over. Lines of XML: "<DICTLIST>", the platform as
// "<SERVERID>id</SERVERID>", each domain's "DICT" element, "</DICTLIST>"; stored like the model's
// XML files (Windows-1250, or UTF-8 after a declaration).
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/dict_item.h"
#include "core/platform/text.h"

namespace dravelin {

class TProjekt;

// A file that parses as XML but is no dictionary file; the message names the file and the fault.
class EDictFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a dictionary file holds: the platform the domains were written for and the domains with
// the identifiers the file gives them.
struct DictFileContent {
  int32_t server_id = 0;
  std::vector<std::unique_ptr<TDict_item>> items;
};

// The lines of the dictionary file of the domains (in that order) on the platform server_id.
TextLines DictFileLines(const std::vector<const TDict_item*>& items, int32_t server_id);
// Writes DictFileLines to the file, which keeps its old content when this fails. Throws
// EFileError.
void SaveDictFile(const std::string& path, const std::vector<const TDict_item*>& items,
                  int32_t server_id);

// Reads the decoded text of a dictionary file: in its "DICTLIST" element, "SERVERID" names the
// platform and each "DICT" is one domain (other elements are skipped). Throws EXmlParserError on
// broken XML, EConvertError on a non-numeric number or a bad GUID, and EDictFileError (naming
// source) when there is no "DICTLIST" element or no "SERVERID" above 0.
DictFileContent ParseDictFile(std::string text, const std::string& source);
// ParseDictFile of the file's content; throws EFileError when it cannot be read, and what
// ReadXmlFile and ParseDictFile throw.
DictFileContent ReadDictFile(const std::string& path);

// Loaded domains made ready for the project's dictionary.
struct DictImport {
  std::vector<std::unique_ptr<TDict_item>> items;
  // Domains whose type the source platform does not have (or, when the file's platform is not
  // installed, every domain): they took the project's default type.
  int unknown_types = 0;
  bool platform_missing = false;  // the file's platform is not installed
};

// Gives each loaded domain a fresh identifier of the project's dictionary (its NextId) and moves
// its type onto the project's platform: from another platform by the platform conversion's rules
// for domains (same TRANSFORMCODE, else TRANSFORMTO, else the default type); on the same platform
// types stay, except one the platform does not have, which becomes the default type. A project
// without a platform (or without its default type) keeps the types as they are.
DictImport ImportDictItems(TProjekt& project, DictFileContent content);

}  // namespace dravelin
