/*
 * Turns free text into names a database platform accepts, and checks names typed by the user, by
 * the rules stored in the type set. Normalising replaces bad characters and then cuts to the set's
 * limit; validating changes nothing and answers with a message. Both compare whole UTF-8
 * characters, so an accented letter counts as one.
 */
#include "core/platforms/name_rules.h"

#include <algorithm>
#include <vector>

#include "core/platform/dialogs.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"

namespace dravelin {

namespace {

// The text split into its UTF-8 characters (an invalid byte is a character of its own).
std::vector<std::string_view> Characters(std::string_view s) {
  // The pieces are views into s, so the text behind s must outlive the result.
  std::vector<std::string_view> chars;
  for (size_t i = 0; i < s.size();) {
    const size_t n = Utf8Left(s.substr(i), 1).size();
    // At least one byte is taken in each round, which guarantees that the loop ends.
    const size_t len = n == 0 ? 1 : n;
    chars.push_back(s.substr(i, len));
    i += len;
  }
  return chars;
}

// A set of characters split once, so that each name asks it without splitting it again.
class CharacterSet {
 public:
  // Keeps views and no copy: the text given here must live as long as the set.
  explicit CharacterSet(std::string_view set) : chars_(Characters(set)) {}
  bool Contains(std::string_view ch) const {
    return std::find(chars_.begin(), chars_.end(), ch) != chars_.end();
  }

 private:
  std::vector<std::string_view> chars_;
};

}  // namespace

std::string NormalizeName(std::string_view name, std::string_view invalid, std::string_view fill) {
  // The space and the fill count as bad besides the invalid characters, so existing fills merge
  // with their neighbours. With "-" invalid and "_" as fill, " a - b_" loses its outer bad
  // characters and the run " - " becomes one "_", giving "a_b". The text is a named variable
  // because the set below holds views into it.
  const std::string bad_text = std::string(invalid) + " " + std::string(fill);
  const CharacterSet bad(bad_text);
  const std::vector<std::string_view> chars = Characters(name);
  // Bad characters at both ends are dropped without a fill; a name made of nothing else becomes
  // empty.
  size_t begin = 0, end = chars.size();
  while (begin < end && bad.Contains(chars[begin])) ++begin;
  while (end > begin && bad.Contains(chars[end - 1])) --end;
  std::string out;
  for (size_t i = begin; i < end;) {
    if (!bad.Contains(chars[i])) {
      out += chars[i++];
      continue;
    }
    // One fill stands for the whole run; with an empty fill the run just disappears.
    out += fill;
    while (i < end && bad.Contains(chars[i])) ++i;
  }
  return out;
}

namespace {

std::string NormalizeCut(const TTyp_sady& set, std::string_view name, size_t limit) {
  // The cut comes last because replacing changes the length. The limit counts characters, not
  // bytes.
  return Utf8Left(NormalizeName(name, set.INVALIDCHARACTERS, set.DEFAULTCHAR), limit);
}

bool Validate(const TTyp_sady& set, std::string_view name, std::string& message,
              std::string_view pattern) {
  const bool valid = NameIsValid(set, name);
  // A valid name clears message, so text from an earlier check does not linger.
  message = valid ? std::string() : FormatMsg(pattern, {name});
  return valid;
}

}  // namespace

std::string NormalizeTableName(const TTyp_sady& set, std::string_view name) {
  return NormalizeCut(set, name, set.MAXLENGTHTABLENAME);
}
std::string NormalizeColumnName(const TTyp_sady& set, std::string_view name) {
  return NormalizeCut(set, name, set.MAXLENGTHCOLNAME);
}
// Dictionary and alternate key names share the column name limit.
std::string NormalizeDictName(const TTyp_sady& set, std::string_view name) {
  return NormalizeCut(set, name, set.MAXLENGTHCOLNAME);
}
std::string NormalizeAlterKeyName(const TTyp_sady& set, std::string_view name) {
  return NormalizeCut(set, name, set.MAXLENGTHCOLNAME);
}
std::string NormalizeIndexName(const TTyp_sady& set, std::string_view name) {
  return NormalizeCut(set, name, set.MAXLENGTHINDEXNAME);
}

bool NameIsValid(const TTyp_sady& set, std::string_view name) {
  // Blanks around the name are not held against it. A space inside is refused only if the set
  // lists it as invalid, and an empty name passes, having no character to test.
  const std::string trimmed = Trim(name);  // the characters below are views into it
  const CharacterSet invalid(set.INVALIDCHARACTERS);
  for (std::string_view c : Characters(trimmed))
    if (invalid.Contains(c)) return false;
  return true;
}

bool ValidateTableName(const TTyp_sady& set, std::string_view name, std::string& message) {
  return Validate(set, name, message, "Špatný název tabulky \"%s\"");
}
bool ValidateAttributeName(const TTyp_sady& set, std::string_view name, std::string& message) {
  return Validate(set, name, message, "Špatný název atributu \"%s\"");
}
bool ValidateUserName(const TTyp_sady& set, std::string_view name, std::string& message) {
  return Validate(set, name, message, "Špatný název uživatele \"%s\"");
}
bool ValidateIndexName(const TTyp_sady& set, std::string_view name, std::string& message) {
  return Validate(set, name, message, "Spatny nazev indexu \"%s\"");
}
bool ValidateUniqueName(const TTyp_sady& set, std::string_view name, std::string& message) {
  // This pattern has no placeholder, so the name does not appear in the message.
  return Validate(set, name, message, "Špatný název Unique");
}

bool ValidateUserNameShow(const TTyp_sady& set, std::string_view name) {
  std::string message;
  const bool valid = ValidateUserName(set, name, message);
  if (!valid) ShowError(message);
  return valid;
}

}  // namespace dravelin
