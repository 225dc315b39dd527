// TTyp: one data type of a platform — its physical name, its length and decimals rules and the
// platform-independent code through which platform conversion finds its counterparts; TList_typ:
// the platform's list of data types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/typed_list.h"

namespace dravelin {

class TTyp : public TBase {
 public:
  std::string PHNAME;     // the type as written in scripts; also its display name
  bool LLENGTH = false;   // written with a length
  bool LDECIMAL = false;  // written with decimal places
  int32_t MAXLENGTH = 0, MINLENGTH = 0, DEFAULTLENGTH = 0;
  int32_t MAXDECIMAL = 0, MINDECIMAL = 0, DEFAULTDECIMAL = 0;
  std::string TRANSFORMCODE;  // platform-independent code; equal codes correspond
  // Fallback correspondences: "code[,length[,decimals]]" entries separated by ";".
  std::string TRANSFORMTO;
  int32_t EXPORTTO = 0, EXPORTTOLENGTH = 0, EXPORTTODECIMAL = 0;
  int32_t ODBCTYPE = 0, BDETYPE = 0;
  // Scratch values of editors; never stored.
  int32_t WorkLength = 0, WorkDecimals = 0;

  const char* ClassName() const override { return "TTyp"; }
  // A type is valid only with a NAME that is not blank.
  bool IsValid() const override;
  void Assign(const TBase& source) override;
  bool SameAs(const TBase& other) const override;
  // The base fields, then the type's fields in the order of the definition file.
  void WriteXmlFields(TextLines& lines) const override;
  // Reads what WriteXmlFields writes; throws EConvertError on a non-numeric integer.
  void ReadXml(const TXmlElement& element) override;
  std::string XmlTag() const override { return "TYPE"; }
  std::string GetPhysicalName() const override { return PHNAME; }

  // NAME, then "(length" when it takes a length, ",decimals" when it takes decimals, ")".
  std::string TypeText(int32_t length, int32_t decimals) const;
  // The same built on PHNAME.
  std::string PhysicalTypeText(int32_t length, int32_t decimals) const;
  // False with the reasons (one per line: "Delka minimalne N", "Delka maximalne N",
  // "Decim. minimalne N", "Decim. maximalne N") when a length or decimals the type takes lies
  // outside its range; true with an empty message otherwise.
  bool CheckLengthDecimals(int32_t length, int32_t decimals, std::string& message) const;
  // Brings length into MINLENGTH..MAXLENGTH and decimals into MINDECIMAL..MAXDECIMAL (first down
  // to the maximum, then up to the minimum, so a minimum above the maximum wins).
  void ClampLengthDecimals(int32_t& length, int32_t& decimals) const;
  // The length and decimals TRANSFORMTO gives for code (which callers pass upper-case): -1 for a
  // value the matching entry does not give or gives as no integer; a later matching entry with
  // parameters overrides, a match without parameters ends the scan. No match leaves both as
  // they were.
  void TransformParams(std::string_view code, int32_t& length, int32_t& decimals) const;

  const DispatchTable& GetDispatchTable() const override;
};

class TList_typ : public TTypedList<TTyp> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_typ"; }
  std::string ListTag() const override { return "TYPELIST"; }

  // The numeric fields AddType sets.
  struct Limits {
    bool LLENGTH = false, LDECIMAL = false;
    int32_t MAXLENGTH = 0, MINLENGTH = 0, DEFAULTLENGTH = 0;
    int32_t MAXDECIMAL = 0, MINDECIMAL = 0, DEFAULTDECIMAL = 0;
  };
  // Appends a new type with the given ID, NAME (also its PHNAME) and limits.
  TTyp* AddType(int32_t id, std::string_view name, const Limits& limits);

  // The type's own CheckLengthDecimals; false with "Validace typu, chybne pid - %d" when no type
  // has that ID.
  bool ValidateType(int32_t type_id, int32_t length, int32_t decimals, std::string& message) const;
  // The first type whose TRANSFORMCODE equals code (both trimmed and upper-cased), or nullptr.
  TTyp* FindTypeByCode(std::string_view code) const;
  // For each ";"-separated entry of codes in turn (trimmed, upper-cased, empty ones dropped):
  // FindTypeByCode of its part before the first ","; the first hit, or nullptr.
  TTyp* FindTypeByCodes(std::string_view codes) const;
};

// A new type for a column or domain: its ID, default length and default decimals.
void ApplyTypeDefaults(const TTyp& type, int32_t& idtype, int32_t& length, int32_t& decimals);
// Moves a column or domain to another type: a length (decimals) the old type took stays,
// clamped into the new type's range; otherwise the new type's default is taken.
void ChangeType(const TTyp& old_type, const TTyp& new_type, int32_t& idtype, int32_t& length,
                int32_t& decimals);

// The ";"-separated entries of a code list, trimmed and upper-cased, empty ones dropped.
std::vector<std::string> SplitCodeList(std::string_view codes);

}  // namespace dravelin
