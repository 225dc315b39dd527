// The platform's rules for object names: normalisation of generated names against its invalid
// characters, fill character and length limits, and the validators the editors call.
#pragma once

#include <string>
#include <string_view>

namespace dravelin {

class TTyp_sady;

// The characters of invalid, the space and fill are "bad": bad characters at the front are
// dropped, every run of bad characters inside becomes one fill character, and bad characters at
// the end are dropped. Works on whole UTF-8 characters; an empty fill drops the runs.
std::string NormalizeName(std::string_view name, std::string_view invalid, std::string_view fill);

// NormalizeName with the platform's INVALIDCHARACTERS and DEFAULTCHAR, then cut to the platform's
// limit in characters (the cut may leave a fill character at the end).
std::string NormalizeTableName(const TTyp_sady& set, std::string_view name);   // MAXLENGTHTABLENAME
std::string NormalizeColumnName(const TTyp_sady& set, std::string_view name);  // MAXLENGTHCOLNAME
std::string NormalizeDictName(const TTyp_sady& set, std::string_view name);    // MAXLENGTHCOLNAME
std::string NormalizeAlterKeyName(const TTyp_sady& set, std::string_view name);  // MAXLENGTHCOLNAME
std::string NormalizeIndexName(const TTyp_sady& set, std::string_view name);  // MAXLENGTHINDEXNAME

// True when no character of the trimmed name is one of the platform's INVALIDCHARACTERS (the
// space is allowed unless listed).
bool NameIsValid(const TTyp_sady& set, std::string_view name);

// Each answers NameIsValid; when invalid, message names the fault, otherwise it is emptied.
bool ValidateTableName(const TTyp_sady& set, std::string_view name, std::string& message);
bool ValidateAttributeName(const TTyp_sady& set, std::string_view name, std::string& message);
bool ValidateUserName(const TTyp_sady& set, std::string_view name, std::string& message);
bool ValidateIndexName(const TTyp_sady& set, std::string_view name, std::string& message);
bool ValidateUniqueName(const TTyp_sady& set, std::string_view name, std::string& message);
// ValidateUserName that shows its message in an error box and answers only the validity.
bool ValidateUserNameShow(const TTyp_sady& set, std::string_view name);

}  // namespace dravelin
