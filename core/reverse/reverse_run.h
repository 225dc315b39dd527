// The headless run of a reverse engineering, as the log-in dialog and the command line drive it:
// the catalogue read once from its source, the tables chosen, the kinds of object switched, the
// model built into a new project on the chosen platform.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/reverse/db_catalogue.h"
#include "core/reverse/mssql_catalogue.h"
#include "core/reverse/rev_interb.h"

namespace dravelin {

struct ReverseOptions {
  int32_t platform = 80;  // the type set of the new project (10 or 80)
  // Tables to take (names as stored, letter case ignored); empty: every table.
  std::vector<std::string> tables;
  // Tables to leave out.
  std::vector<std::string> exclude;
  bool with_collation = true, with_character_set = true, with_indexes = true, with_triggers = true,
       with_procedures = true, with_views = true, with_permissions = true;

  // Switches off a kind of object by its keyword (indexes, triggers, procedures, views,
  // permissions, collation, charset); false for an unknown keyword.
  bool Skip(const std::string& keyword);
  // The keywords Skip knows, comma-separated.
  static std::string SkipKeywords();
};

// Ticks the catalogue's tables by the options; answers the names in options.tables and
// options.exclude that name no table (empty when all were found).
std::vector<std::string> SelectTables(InterbaseCatalogue& catalogue, const ReverseOptions& options);
// The same for a neutral catalogue (tables matched by name, whatever their schema).
std::vector<std::string> SelectTables(DbCatalogue& catalogue, const ReverseOptions& options);
// The same for a SQL Server catalogue: only user tables, each matched by its name or by
// schema.name; every other object stays unselected.
std::vector<std::string> SelectTables(MssqlCatalogue& catalogue, const ReverseOptions& options);

// Builds the model of the loaded catalogue into project: its platform set (SetServer), the
// reader's switches copied from the options, Run, the generation switches of the kinds of object
// taken turned on (so the model's script makes what was read), the diagram font Arial 8, and a
// last log line with the time taken. The caller has selected the tables.
void BuildReversedModel(tRevReader& reader, TProjekt& project, const ReverseOptions& options);

}  // namespace dravelin
