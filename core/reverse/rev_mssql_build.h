// The look-up tables one Run of the SQL Server reader joins its record lists through, so each
// join is a hash look-up rather than a scan. Catalogue IDs and column names are matched exactly.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/project/projekt.h"
#include "core/reverse/rev_mssql.h"

namespace dravelin {

struct TRevBdeMSSQL::Build {
  TProjekt& p;
  std::unordered_map<int32_t, tSpTable*> objects;                      // first of each ID
  std::unordered_map<int32_t, std::vector<tSpColumn*>> columns;        // by table ID, list order
  std::unordered_map<int32_t, const tSysType*> types;                  // first of each user type
  std::unordered_map<int32_t, std::vector<const tSysIndex*>> indexes;  // by table ID, list order
  std::unordered_map<std::string, int32_t> dictionary;  // item IDs by MatchKey of NAME, first
  std::unordered_map<int32_t, std::string> sources;     // pieces joined, by object
  std::unordered_map<int32_t, TEntita*> entities;       // selected tables by ID
  // per table ID: its attributes by column name (first of each name) and by column ID
  std::unordered_map<int32_t, std::unordered_map<std::string, TAtribut*>> attributes;
  std::map<std::pair<int32_t, int32_t>, TAtribut*> attribute_ids;

  Build(TProjekt& project, MssqlCatalogue& c);

  // The object of that ID, or nullptr.
  tSpTable* Object(int32_t id) const;
  // The entity made for that table, or nullptr.
  TEntita* Entity(int32_t table) const;
  // The table's attribute of that column name, or nullptr.
  TAtribut* Attribute(int32_t table, const std::string& column) const;
  // The object's source: its pieces in list order (empty when it has none).
  const std::string& Source(int32_t id) const;
};

// The model's name of a catalogue object: the name alone in the default schema dbo (or none),
// schema.name in any other, so objects of the same name in two schemas stay apart.
std::string MssqlModelName(const tSpTable& object);

// The name as compared with letter case and blanks ignored: lower case, without blanks.
std::string MatchKey(std::string_view name);

// Text with every CR LF line break made a line feed.
std::string UnixLineBreaks(std::string_view text);

}  // namespace dravelin
