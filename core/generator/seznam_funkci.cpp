/*
 * Maps names from templates to function and macro entries through a list and two hash indexes, one
 * for each kind. Add and Find build their keys with the same helper, so storing and searching cut
 * and fold names identically. The built-in table is made once and shared as a constant; a tsablona
 * copies it and lets its host add entries to the copy.
 */
#include "core/generator/seznam_funkci.h"

namespace dravelin {

namespace {

constexpr size_t kNameLength = 15;

// Only a-z are folded: the table's names are ASCII and the key must not depend on the locale.
std::string Key(std::string_view name) {
  // The cut counts bytes, and bytes outside a-z pass through unchanged. "templatefromfile" becomes
  // "TEMPLATEFROMFIL", the key of code 510.
  std::string key(name.substr(0, kNameLength));
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

seznam_funkci MakeBuiltin() {
  constexpr auto F = FunctionKind::kFunction;
  constexpr auto M = FunctionKind::kMacro;
  struct Row {
    const char* name;
    // For functions this number repeats the constant of the same function in namespace fn, so the
    // two lists must change together.
    uint16_t code;
    FunctionKind kind;
    uint8_t arity;
  };
  // The order matters: it decides which of two entries with the same 15 characters is found.
  static const Row rows[] = {
      {"ROUND", 1, F, 2},
      {"TRUNC", 2, F, 2},
      {"ROUNDUP", 3, F, 2},
      {"RND", 4, F, 0},
      {"RAND", 5, F, 1},
      {"MIN", 6, F, 2},
      {"MAX", 7, F, 2},
      {"SQR", 8, F, 1},
      {"SQRT", 9, F, 1},
      {"EXP", 10, F, 1},
      {"DPH", 11, F, 2},
      {"RDPH", 12, F, 2},
      {"DIV", 13, F, 2},
      {"MOD", 14, F, 2},
      {"SIN", 15, F, 1},
      {"COS", 16, F, 1},
      {"TAN", 17, F, 1},
      {"COTAN", 18, F, 1},
      {"ARCSIN", 19, F, 1},
      {"ARCCOS", 20, F, 1},
      {"ARCTAN", 21, F, 1},
      {"ARCCOTAN", 22, F, 1},
      {"ABS", 23, F, 1},
      {"INT", 24, F, 1},
      {"FAKT", 25, F, 1},
      {"PI", 26, F, 0},
      {"LN", 27, F, 1},
      {"UPPER", 100, F, 1},
      {"LOWER", 101, F, 1},
      {"COPY", 102, F, 3},
      {"DELETE", 103, F, 3},
      {"INSERT", 104, F, 3},
      {"LENGTH", 105, F, 1},
      {"POS", 106, F, 2},
      {"INTTOSTR", 107, F, 1},
      {"STRTOINT", 108, F, 1},
      {"SHOWMESSAGE", 109, F, 1},
      {"SP", 110, F, 1},
      {"EMPTY", 111, F, 1},
      {"YESNO", 112, F, 1},
      {"TRIM", 113, F, 1},
      {"IF", 301, F, 3},
      {"TRUE", 302, F, 0},
      {"FALSE", 303, F, 0},
      {"FORCOL", 400, M, 5},
      {"FORPKCOL", 401, M, 5},
      {"FORINDEX", 402, M, 5},
      {"FORINDEXCOL", 403, M, 5},
      {"FORTABLE", 404, M, 5},
      {"FORCHILD", 405, M, 5},
      {"FORPARENT", 406, M, 5},
      {"FORRELPK", 407, M, 5},
      {"FORPFKCOL", 408, M, 5},
      {"FORDICT", 409, M, 5},
      {"EVALCHECK2", 410, M, 1},
      {"SETFLAG", 411, M, 1},
      {"FORTRIGGER", 412, M, 5},
      {"FORprocedure", 413, M, 5},
      {"FORVIEW", 414, M, 5},
      {"FORALTERKEY", 415, M, 5},
      {"IFF", 416, M, 3},
      {"FORTRIGGERR", 417, M, 5},
      {"FORPROCEDURER", 418, M, 5},
      {"FORVIEWR", 419, M, 5},
      {"FORROLE", 420, M, 5},
      {"FORUSER", 421, M, 5},
      {"PERMISSTABLEROL", 422, M, 1},
      {"PERMISSTABLEUSE", 423, M, 1},
      {"PERMISSPROCEDUR", 424, M, 1},
      {"PERMISSPROCEDUR", 425, M, 1},
      {"PERMISSVIEWROLE", 426, M, 1},
      {"PERMISSVIEWUSER", 427, M, 1},
      {"USERROLEUSER", 428, M, 1},
      {"MACRO", 450, M, 1},
      {"MACRO2", 451, M, 1},
      {"TEMPLATE", 460, M, 1},
      {"TEMPLATE2", 470, M, 1},
      {"VARIABLE", 480, M, 1},
      {"TEMPLATETOFILE", 490, M, 2},
      {"INCLUDEFROMFILE", 500, M, 1},
      {"TEMPLATEFROMFIL", 510, M, 2},
  };
  seznam_funkci table;
  // Rows go through Add like host entries, so mixed-case names such as "FORprocedure" are folded
  // in the key but keep their spelling in the entry. Of the two PERMISSPROCEDUR rows, a search
  // returns the one with code 424.
  for (const Row& r : rows) table.Add(r.name, r.code, r.kind, r.arity);
  return table;
}

}  // namespace

void seznam_funkci::Add(std::string_view name, uint16_t code, FunctionKind kind, uint8_t arity) {
  // The new entry may reallocate the vector, so pointers returned earlier by FindFunction or
  // FindMacro must not be kept across an Add.
  entries_.push_back({std::string(name.substr(0, kNameLength)), code, kind, arity});
  auto& index = kind == FunctionKind::kFunction ? functions_ : macros_;
  // try_emplace leaves an existing key alone, so a host function named "ABS" does not replace the
  // built-in one. Positions are stored instead of pointers, so they stay right when the vector
  // grows or the table is copied.
  index.try_emplace(Key(name), entries_.size() - 1);
}

const FunctionEntry* seznam_funkci::Find(std::string_view name, FunctionKind kind) const {
  // The kinds are searched separately, so a function and a macro may share a name without hiding
  // each other.
  const auto& index = kind == FunctionKind::kFunction ? functions_ : macros_;
  const auto it = index.find(Key(name));
  return it == index.end() ? nullptr : &entries_[it->second];
}

const FunctionEntry* seznam_funkci::FindFunction(std::string_view name) const {
  return Find(name, FunctionKind::kFunction);
}

const FunctionEntry* seznam_funkci::FindMacro(std::string_view name) const {
  return Find(name, FunctionKind::kMacro);
}

const seznam_funkci& seznam_funkci::Builtin() {
  // Built on the first call; C++ guarantees that a local static is initialised once even when
  // threads call together.
  static const seznam_funkci table = MakeBuiltin();
  return table;
}

}  // namespace dravelin
