// The type sets: TTyp_sady_predek holds what a shipped platform and a user's customisation of it
// share (templates, variables, user-defined property definitions); TTyp_sady is a shipped platform
// with its data types and name rules; TCustom_Typ_Sady is the user's customisation of one shipped
// platform, with the same ID and NAME and nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/typ.h"
#include "core/model/user_edit.h"
#include "core/platforms/template.h"

namespace dravelin {

class TTyp_sady_predek : public TBase2 {
 public:
  // The platform variables are the inherited VARIABLES (one "name value" per line) and VarList,
  // their parsed form (RebuildVariables).
  TTemplateList Templates{nullptr};
  TList_UserEdit UserEdits{nullptr};

  std::string XmlTag() const override { return "SERVER"; }
  // The base fields, then TEMPLATES, VARIABLES (one CDATA section) and USEREDITS.
  void WriteXmlFields(TextLines& lines) const override;
  // Reads the base fields, every TEMPLATES and USEREDITS list and VARIABLES; unknown elements are
  // skipped. Throws EConvertError on a non-numeric integer or a bad GUID.
  void ReadXml(const TXmlElement& element) override;

  // Parses VARIABLES into VarList (a later line of the same name wins).
  void RebuildVariables() { RefreshVars(); }
  // Sets LEVEL of all templates.
  void SetTemplateLevel(uint8_t level) { Templates.SetTemplateLevel(level); }
  // The first enabled template of that name (trimmed, letter case ignored), or nullptr.
  const TTemplate* FindTemplate(std::string_view name) const {
    return Templates.FindTemplate(name);
  }
  // The flag of that name in this set's own variables: false when absent; throws
  // std::runtime_error "Promenna %s neni Boolean" when its value is no integer.
  bool TypeSetFlag(std::string_view name) const { return VarList.GetBool(name); }
};

class TTyp_sady : public TTyp_sady_predek {
 public:
  uint16_t MAXLENGTHTABLENAME = 0;
  uint16_t MAXLENGTHCOLNAME = 0;  // also domains, alternate keys and constraint names
  uint16_t MAXLENGTHINDEXNAME = 0;
  std::string DEFAULTCHAR;        // one character: replaces runs of invalid characters in names
  std::string INVALIDCHARACTERS;  // characters not allowed in names
  TList_typ Types{nullptr};
  int32_t DEFAULTTYPEID = 0;  // type of new attributes; fallback of platform conversion
  // The first character is the template language's string delimiter for this platform.
  std::string DELIMCHARACTERSPARSER;
  std::string DELIMCHARACTERSSCRIPT;  // carried with the set only

  const char* ClassName() const override { return "TTyp_sady"; }
  // The shared fields, then TYPELIST and the name rules in the order of the definition file.
  void WriteXmlFields(TextLines& lines) const override;
  // The shared fields, TYPELIST and the name rules; DEFAULTCHAR keeps its first character only.
  void ReadXml(const TXmlElement& element) override;
};

class TCustom_Typ_Sady : public TTyp_sady_predek {
 public:
  const char* ClassName() const override { return "TCustom_Typ_Sady"; }
};

}  // namespace dravelin
