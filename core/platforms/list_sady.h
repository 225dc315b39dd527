// The lists of type sets as the definition files hold them: tlist_sady_predek reads and writes the
// "SERVERS" form and owns the common templates; tlist_sady holds the shipped platforms
// (Dravelin.TS2), TCustomList_Sady the user's customisations of them (Dravelin.TU2).
#pragma once

#include <stdexcept>
#include <string>

#include "core/model/list_cleared.h"
#include "core/platforms/typ_sady.h"

namespace dravelin {

// A definition file that parses but is not one (its document has no "SERVERS" element).
class EDefinitionFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class tlist_sady_predek : public TListCleared {
 public:
  tlist_sady_predek() : TListCleared(nullptr) {}

  // The common templates (the SYSTEM section of the file).
  TTemplateList CommonTemplates{nullptr};

  std::string ListTag() const override { return "SERVERS"; }
  TTyp_sady_predek* Get(int index) const {
    return static_cast<TTyp_sady_predek*>(TListCleared::Get(index));
  }
  TTyp_sady_predek* FindById(int32_t id) const {
    return static_cast<TTyp_sady_predek*>(TListCleared::FindById(id));
  }

  // Replaces the list and the common templates with the contents of the definition file at path.
  // Throws EFileError when the file cannot be read, EXmlParserError when it is no XML of our
  // dialect, EDefinitionFileError when it has no "SERVERS" element and EConvertError on a
  // non-numeric integer or a bad GUID; after any failure the list and the common templates are
  // empty.
  void LoadDefinitions(const std::string& path);
  // Writes the list in the "SERVERS" form, one element per line, to path (the previous file stays
  // intact when this fails). Throws EFileError.
  void SaveDefinitions(const std::string& path) const;
  // The "SERVERS" form as text, lines ended by CR LF.
  std::string DefinitionsText() const;
  // Reads the "SERVERS" form from text; throws and cleans up as LoadDefinitions does (source
  // names the text in the message of EDefinitionFileError).
  void ReadDefinitions(std::string_view text, const std::string& source);
  // RebuildVariables of every type set.
  void RebuildVariables();
  // Empties the list and the common templates.
  void ClearAll();
};

// The error a model on a platform that is not among the type sets gets.
inline constexpr const char* kNoSuchTypeSet = "Tahle sada neexistuje";

class tlist_sady : public tlist_sady_predek {
 public:
  const char* ClassName() const override { return "tlist_sady"; }
  std::unique_ptr<TBase> CreateItem() const override { return std::make_unique<TTyp_sady>(); }
  TTyp_sady* Get(int index) const { return static_cast<TTyp_sady*>(TListCleared::Get(index)); }
  // The type set of that ID; shows the error "Tahle sada neexistuje" and returns nullptr when
  // there is none.
  TTyp_sady* FindTypeSet(int32_t id) const;
};

class TCustomList_Sady : public tlist_sady_predek {
 public:
  const char* ClassName() const override { return "TCustomList_Sady"; }
  std::unique_ptr<TBase> CreateItem() const override {
    return std::make_unique<TCustom_Typ_Sady>();
  }
  TCustom_Typ_Sady* Get(int index) const {
    return static_cast<TCustom_Typ_Sady*>(TListCleared::Get(index));
  }
  // The customisation of that ID, or nullptr (silently).
  TCustom_Typ_Sady* FindCustomTypeSet(int32_t id) const {
    return static_cast<TCustom_Typ_Sady*>(TListCleared::FindById(id));
  }
  // For each shipped type set in list order: its templates get LEVEL 2, and when this list has no
  // customisation of its ID, an empty one with its ID and NAME is appended.
  void CompleteFrom(tlist_sady& shipped);
};

}  // namespace dravelin
