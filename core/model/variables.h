// Named typed variables: the capability flags of platforms, the project's variables and the
// values of user-defined properties on model objects. Stored as text lines "name value".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/platform/text.h"
#include "core/platform/variant.h"

namespace dravelin {

enum class VarType : uint8_t { Text = 0, Bool = 1, Int = 2 };

class TVariable {
 public:
  TVariable(int32_t id, VarType type, std::string name, std::string value)
      : id(id), type(type), value(std::move(value)), name(std::move(name)) {}

  int32_t id;
  VarType type;
  std::string value;  // booleans "1"/"0", integers in decimal
  std::string name;

  const std::string& AsText() const { return value; }
  // The value as a decimal integer, true when not 0; throws std::runtime_error
  // "Promenna %s neni Boolean" when it is no integer.
  bool AsBool() const;
  // The value as a decimal integer; throws std::runtime_error "Promenna %s neni numeric".
  int32_t AsInt() const;
  // "name value".
  std::string AsLine() const;
};

// An ordered list of variables with unique names (compared ignoring letter case and surrounding
// blanks); ids are given from 1 in the order of creation and never change while the list lives.
class TListVars {
 public:
  TListVars() = default;
  TListVars(const TListVars&) = delete;
  TListVars& operator=(const TListVars&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  const TVariable& Get(int index) const { return *items_[index]; }

  // Position of the variable of that name, or -1.
  int IndexOfVar(std::string_view name) const;
  bool HasVar(std::string_view name) const { return IndexOfVar(name) >= 0; }
  // The variable of that name, or nullptr.
  const TVariable* FindVar(std::string_view name) const;

  void AddText(std::string_view name, std::string value);
  void AddBool(std::string_view name, bool b);
  // Changes the value of the variable of that name (its type stays) or adds a text variable.
  void SetText(std::string_view name, std::string value);
  // Sets the variable of that name to "1"/"0" (its type stays) or adds a boolean variable.
  void SetBool(std::string_view name, bool b);
  // The value, or nullopt when there is no such variable.
  std::optional<std::string> GetText(std::string_view name) const;
  // AsBool of the variable; false when there is none (throws as AsBool does).
  bool GetBool(std::string_view name) const;
  // AsBool of the variable and whether it exists.
  bool GetBoolFound(std::string_view name, bool& found) const;
  // The variable as a variant of its type; leaves the variant unchanged and answers false when
  // there is no such variable (throws as AsBool/AsInt do).
  bool GetVariant(std::string_view name, Variant& out) const;

  // SetText for each line of the text form "name value" (split at the first space of the trimmed
  // line, the value trimmed); lines without a space are skipped.
  void LoadLines(const TextLines& lines);
  // Replaces the lines with AsLine of every variable, in list order.
  void SaveLines(TextLines& lines) const;
  // Appends a copy (id, type, value, name) of every variable of the other list.
  void AddCopies(const TListVars& other);
  // Empties the list; ids go on from where they were.
  void Clear();

  // 2000 + id of the variable of that name, or -1.
  int32_t DispIdOf(std::string_view name) const;
  // GetVariant of the variable whose id is dispid - 2000; false when there is none.
  bool GetByDispId(int32_t dispid, Variant& out) const;

 private:
  void Append(VarType type, std::string_view name, std::string value, int32_t id);

  std::vector<std::unique_ptr<TVariable>> items_;
  std::unordered_map<std::string, int> by_name_;
  int32_t next_id_ = 0;
};

}  // namespace dravelin
