// The look-up tables one Run of the catalogue builder joins the neutral catalogue through. Names
// are matched exactly, as the server reports them.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/project/projekt.h"
#include "core/reverse/rev_catalogue.h"

namespace dravelin {

struct tRevCatalogue::Build {
  TProjekt& p;
  // per table of the catalogue (same order): its entity, nullptr when not selected
  std::vector<TEntita*> entities;
  // per table: its attributes by column name
  std::vector<std::unordered_map<std::string, TAtribut*>> columns;
  // every table's index by (schema, name)
  std::map<std::pair<std::string, std::string>, size_t> tables;

  Build(TProjekt& project, const DbCatalogue& c);

  // The attribute of the table's column of that name, or nullptr.
  TAtribut* Column(size_t table, const std::string& name) const;
  // The index of the table of that schema and name, or -1.
  ptrdiff_t Table(const std::string& schema, const std::string& name) const;
  // The entity of the table of that schema and name, or nullptr (also when not selected).
  TEntita* Entity(const std::string& schema, const std::string& name) const;
};

// The model's name of a table: schema.name, or the name alone when the schema is empty.
std::string QualifiedName(const std::string& schema, const std::string& name);

}  // namespace dravelin
