/*
 * Writes domains to dictionary XML, reads them back and fits them to a project. Reading only
 * checks the file's structure and keeps its identifiers and types; ImportDictItems then replaces
 * the identifiers and adapts the types. The imported domains are handed back to the caller and are
 * not added to the project's dictionary here.
 */
#include "core/files/dict_file.h"

#include "core/format/text_file.h"
#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"
#include "core/platforms/list_sady.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"
#include "core/project/type_route.h"

namespace dravelin {

namespace {

// Shared by the writer and the parser, so both use the same element name.
constexpr const char* kServerTag = "SERVERID";

}  // namespace

TextLines DictFileLines(const std::vector<const TDict_item*>& items, int32_t server_id) {
  TextLines lines{"<DICTLIST>", "<" + std::string(kServerTag) + ">" + std::to_string(server_id) +
                                    "</" + kServerTag + ">"};
  for (const TDict_item* item : items) item->WriteXml(lines);
  lines.push_back("</DICTLIST>");
  return lines;
}

void SaveDictFile(const std::string& path, const std::vector<const TDict_item*>& items,
                  int32_t server_id) {
  SaveLinesToFile(DictFileLines(items, server_id), path);
}

DictFileContent ParseDictFile(std::string text, const std::string& source) {
  TXmlParser parser;
  parser.Parse(std::move(text));
  const TXmlElement* list = parser.Root().FindChild("DICTLIST");
  if (!list) throw EDictFileError("Soubor " + source + " není slovník (chybí element DICTLIST)");
  DictFileContent content;
  for (int i = 0; i < list->ChildCount(); ++i) {
    const TXmlElement& child = list->Child(i);
    if (child.kind() != XmlNodeKind::Element) continue;
    if (child.name() == kServerTag) {
      content.server_id = child.IntValue();
    } else if (child.name() == "DICT") {
      auto item = std::make_unique<TDict_item>();
      item->ReadXml(child);
      content.items.push_back(std::move(item));
    }
  }
  // server_id starts at 0, so a missing element is refused just like a zero or negative number.
  if (content.server_id <= 0)
    throw EDictFileError("Soubor " + source + " neuvádí platformu slovníku (SERVERID)");
  return content;
}

DictFileContent ReadDictFile(const std::string& path) {
  return ParseDictFile(ReadXmlFile(path), path);
}

DictImport ImportDictItems(TProjekt& project, DictFileContent content) {
  DictImport result;
  const TTyp_sady* target = project.TypeSet;
  // Null without a type set or without its default type; both branches below are then skipped, and
  // the domains only get new identifiers. A non-null fallback also means that target can be
  // dereferenced.
  const TTyp* fallback = target ? target->Types.FindById(target->DEFAULTTYPEID) : nullptr;
  if (fallback && content.server_id != project.IDSERVER) {
    const tlist_sady* sets = project.TypeSets();
    const auto* source =
        sets ? dynamic_cast<const TTyp_sady*>(sets->FindById(content.server_id)) : nullptr;
    // Import goes on without the source set: the routes are built with a null source, and the flag
    // tells the caller.
    result.platform_missing = source == nullptr;
    TypeRoutes routes(source, *target, *fallback);
    for (auto& item : content.items)
      result.unknown_types += routes.Move(*item).kind == TypeRoute::Unknown;
  } else if (fallback) {
    // Same platform: a type found in the target set is left alone, and only a missing one is
    // replaced and counted.
    for (auto& item : content.items)
      if (!target->Types.FindById(item->IDTYPE)) {
        item->ApplyTypeDefaults(*fallback);
        ++result.unknown_types;
      }
  }
  // The file's identifiers belong to another model and could clash with those in this dictionary.
  for (auto& item : content.items) item->ID = project.Dictionary.NextId();
  result.items = std::move(content.items);
  return result;
}

}  // namespace dravelin
