/*
 * Keeps an ordered list of named values stored as text and converts them to their type on reading.
 * The vector owns the variables and fixes their order, while by_name_ maps each normalized name to
 * a position in it, so both must change together. Additions go through Append, and lookups by name
 * go through IndexOfVar.
 */
#include "core/model/variables.h"

#include <stdexcept>

namespace dravelin {

namespace {
// Used for storing and for searching alike, so " Abc " and "ABC" reach the same variable.
std::string Key(std::string_view name) { return UpperCase(Trim(name)); }
}  // namespace

bool TVariable::AsBool() const {
  int32_t v = 0;
  if (!TryStrToInt(value, v)) throw std::runtime_error(FormatMsg("Promenna %s neni Boolean", {name}));
  return v != 0;
}

int32_t TVariable::AsInt() const {
  int32_t v = 0;
  if (!TryStrToInt(value, v)) throw std::runtime_error(FormatMsg("Promenna %s neni numeric", {name}));
  return v;
}

std::string TVariable::AsLine() const { return name + " " + value; }

int TListVars::IndexOfVar(std::string_view name) const {
  auto it = by_name_.find(Key(name));
  return it == by_name_.end() ? -1 : it->second;
}

const TVariable* TListVars::FindVar(std::string_view name) const {
  const int i = IndexOfVar(name);
  return i < 0 ? nullptr : items_[i].get();
}

// Does not look for the name itself; SetText, SetBool and AddCopies do so first. For a name
// already mapped, emplace keeps the earlier position.
void TListVars::Append(VarType type, std::string_view name, std::string value, int32_t id) {
  items_.push_back(std::make_unique<TVariable>(id, type, std::string(name), std::move(value)));
  // The position is the size less one, so the item must be pushed first.
  by_name_.emplace(Key(name), static_cast<int>(items_.size()) - 1);
}

void TListVars::AddText(std::string_view name, std::string value) {
  Append(VarType::Text, name, std::move(value), ++next_id_);
}

void TListVars::AddBool(std::string_view name, bool b) {
  Append(VarType::Bool, name, b ? "1" : "0", ++next_id_);
}

// The value is not checked against the type that stays: non-numeric text put in a Bool variable
// makes a later AsBool throw.
void TListVars::SetText(std::string_view name, std::string value) {
  const int i = IndexOfVar(name);
  if (i >= 0)
    items_[i]->value = std::move(value);
  else
    AddText(name, std::move(value));
}

void TListVars::SetBool(std::string_view name, bool b) {
  const int i = IndexOfVar(name);
  if (i >= 0)
    items_[i]->value = b ? "1" : "0";
  else
    AddBool(name, b);
}

std::optional<std::string> TListVars::GetText(std::string_view name) const {
  const TVariable* v = FindVar(name);
  if (!v) return std::nullopt;
  return v->value;
}

bool TListVars::GetBool(std::string_view name) const {
  const TVariable* v = FindVar(name);
  return v && v->AsBool();
}

bool TListVars::GetBoolFound(std::string_view name, bool& found) const {
  const TVariable* v = FindVar(name);
  found = v != nullptr;
  return v && v->AsBool();
}

bool TListVars::GetVariant(std::string_view name, Variant& out) const {
  const TVariable* v = FindVar(name);
  if (!v) return false;
  // The stored type, not the look of the value, selects the conversion.
  switch (v->type) {
    case VarType::Text:
      out = Variant(v->value);
      break;
    case VarType::Bool:
      out = Variant(v->AsBool());
      break;
    case VarType::Int:
      out = Variant(v->AsInt());
      break;
  }
  return true;
}

// The line "SIZE  10 cm" sets SIZE to "10 cm". A repeated name overwrites the earlier value.
void TListVars::LoadLines(const TextLines& lines) {
  for (const std::string& raw : lines) {
    const std::string line = Trim(raw);
    const size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    SetText(line.substr(0, space), Trim(line.substr(space + 1)));
  }
}

void TListVars::SaveLines(TextLines& lines) const {
  lines.clear();
  for (const auto& v : items_) lines.push_back(v->AsLine());
}

void TListVars::AddCopies(const TListVars& other) {
  for (const auto& v : other.items_) {
    if (IndexOfVar(v->name) >= 0) continue;  // names stay unique within a list
    Append(v->type, v->name, v->value, v->id);
    // Copies keep their ids, so the counter is raised past them: after copying id 5 into a list at
    // 2, the next new variable gets 6.
    if (v->id > next_id_) next_id_ = v->id;
  }
}

// Both containers are emptied together, as positions left in by_name_ would point past the end of
// items_.
void TListVars::Clear() {
  items_.clear();
  by_name_.clear();
}

int32_t TListVars::DispIdOf(std::string_view name) const {
  const TVariable* v = FindVar(name);
  return v ? 2000 + v->id : -1;
}

// Reverses DispIdOf: 2003 selects id 3. The value is then read through its name, so GetVariant
// does the conversion and may throw.
bool TListVars::GetByDispId(int32_t dispid, Variant& out) const {
  for (const auto& v : items_)
    if (v->id == dispid - 2000) return GetVariant(v->name, out);
  return false;
}

}  // namespace dravelin
