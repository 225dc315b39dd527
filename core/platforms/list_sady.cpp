/*
 * Moves lists of type sets and their common templates between memory and the XML definition form.
 * ReadDefinitions rebuilds both from text and DefinitionsText writes them in the same structure,
 * with the file functions as thin wrappers. CompleteFrom then gives the user's list an entry for
 * each shipped set, so the shipped list has to be loaded before it is called.
 */
#include "core/platforms/list_sady.h"

#include "core/format/text_file.h"
#include "core/format/xml_parser.h"
#include "core/platform/dialogs.h"

namespace dravelin {

void tlist_sady_predek::LoadDefinitions(const std::string& path) {
  ReadDefinitions(ReadXmlFile(path), path);
}

void tlist_sady_predek::ReadDefinitions(std::string_view text, const std::string& source) {
  // Emptying comes before parsing, so a text that does not parse leaves nothing of the earlier
  // contents.
  ClearAll();
  TXmlParser parser;
  parser.Parse(text);
  const TXmlElement* servers = parser.Root().FindChild("SERVERS");
  if (!servers)
    throw EDefinitionFileError("Soubor \"" + source +
                               "\" není definiční soubor: chybí v něm element SERVERS");
  try {
    for (int i = 0; i < servers->ChildCount(); ++i) {
      const TXmlElement& child = servers->Child(i);
      if (child.kind() != XmlNodeKind::Element) continue;
      if (child.name() == "SERVER") {
        AddNew()->ReadXml(child);
      } else if (child.name() == "SYSTEM") {
        for (int j = 0; j < child.ChildCount(); ++j) {
          const TXmlElement& list = child.Child(j);
          if (list.kind() == XmlNodeKind::Element && list.name() == "TEMPLATES")
            CommonTemplates.ReadXmlList(list);
        }
      }
    }
  } catch (...) {
    // a half-read file would leave platforms with missing types or templates
    ClearAll();
    throw;
  }
  RecalcNextId();
}

std::string tlist_sady_predek::DefinitionsText() const {
  TextLines lines;
  lines.push_back("<SERVERS>");
  for (const TBase* set : items()) set->WriteXml(lines);
  // SYSTEM is left out when there are no common templates; reading accepts a text without it.
  if (CommonTemplates.Count() > 0) {
    lines.push_back("<SYSTEM>");
    CommonTemplates.WriteXmlList(lines);
    lines.push_back("</SYSTEM>");
  }
  lines.push_back("</SERVERS>");
  return JoinLines(lines, "\r\n") + "\r\n";
}

void tlist_sady_predek::SaveDefinitions(const std::string& path) const {
  SaveXmlToFile(DefinitionsText(), path);
}

void tlist_sady_predek::RebuildVariables() {
  for (TBase* set : items()) static_cast<TTyp_sady_predek*>(set)->RebuildVariables();
}

void tlist_sady_predek::ClearAll() {
  Clear();
  CommonTemplates.Clear();
}

TTyp_sady* tlist_sady::FindTypeSet(int32_t id) const {
  auto* set = static_cast<TTyp_sady*>(TListCleared::FindById(id));
  // The message does not stop the caller, which still has to deal with nullptr.
  if (!set) ShowError(kNoSuchTypeSet);
  return set;
}

void TCustomList_Sady::CompleteFrom(tlist_sady& shipped) {
  for (int i = 0; i < shipped.Count(); ++i) {
    TTyp_sady* set = shipped.Get(i);
    // Set before the search below, so that sets with an existing customisation get the level too.
    set->SetTemplateLevel(kLevelShippedPlatform);
    if (FindCustomTypeSet(set->ID)) continue;
    auto custom = std::make_unique<TCustom_Typ_Sady>();
    custom->ID = set->ID.value();
    custom->NAME = set->NAME;
    // Once appended, the entry is found by its ID, so a second call adds no duplicate.
    Append(std::move(custom));
  }
}

}  // namespace dravelin
