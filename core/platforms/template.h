// TTemplate: a named script template (of a platform, of a model or of a single object), and
// TTemplateList, the list that holds the templates of one place.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/typed_list.h"

namespace dravelin {

// Where a template belongs; resolution searches from the highest level down.
enum TemplateLevel : uint8_t {
  kLevelShippedSystem = 0,    // common templates of the shipped definition file
  kLevelUserSystem = 1,       // common templates of the user definition file
  kLevelShippedPlatform = 2,  // templates of a shipped platform
  kLevelUserPlatform = 3,     // templates of the user's customisation of a platform
  kLevelProject = 4,          // templates of the project
  kLevelObject = 5,           // templates of the project attached to one object (IDPARENT)
  kLevelAll = 6,              // asks resolution to search every level
};

class TTemplate : public TBase2 {
 public:
  TextLines VALUE;  // the template's lines
  bool ENABLED = true;
  uint8_t LEVEL = 0;
  int32_t IDPARENT = 0;  // level 5: the model object the template is attached to

  const char* ClassName() const override { return "TTemplate"; }
  void Assign(const TBase& source) override;
  bool SameAs(const TBase& other) const override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  // 1003 IDPARENT, 1000 VALUE, 1001 ENABLED, 1002 LEVEL.
  void ReadTaggedField(TStreamReader& stream, uint16_t tag) override;
  // The base fields, then ENABLED, LEVEL, IDPARENT and VALUE (one CDATA section).
  void WriteXmlFields(TextLines& lines) const override;
  // Reads what WriteXmlFields writes; throws EConvertError on a non-numeric integer.
  void ReadXml(const TXmlElement& element) override;
  std::string XmlTag() const override { return "TEMPLATE"; }

  // True when the template is enabled and its NAME equals name, both trimmed, letter case ignored.
  bool Matches(std::string_view name) const;

 protected:
  void WriteOwnTagged(TStreamWriter& stream) const override;
};

class TTemplateList : public TTypedList<TTemplate> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TTemplateList"; }
  std::string ListTag() const override { return "TEMPLATES"; }
  // A new enabled template with the next ID and the default template name, appended.
  TTemplate* AddNew() override;

  // The first enabled template whose NAME matches (trimmed, letter case ignored), or nullptr.
  const TTemplate* FindTemplate(std::string_view name) const;
  // Sets LEVEL of every template.
  void SetTemplateLevel(uint8_t level);
};

}  // namespace dravelin
