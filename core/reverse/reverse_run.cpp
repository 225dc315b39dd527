// The headless reverse-engineering run.
#include "core/reverse/reverse_run.h"

#include <chrono>

#include "core/platform/text.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Pairs a keyword with the option it switches, as a pointer to member, so that Skip and
// SkipKeywords work from one table and cannot disagree.
struct SkipKeyword {
  const char* name;
  bool ReverseOptions::*with;
};
// A new switchable kind needs a row here; the order of the rows is the order in which SkipKeywords
// lists them.
constexpr SkipKeyword kSkips[] = {
    {"indexes", &ReverseOptions::with_indexes},
    {"triggers", &ReverseOptions::with_triggers},
    {"procedures", &ReverseOptions::with_procedures},
    {"views", &ReverseOptions::with_views},
    {"permissions", &ReverseOptions::with_permissions},
    {"collation", &ReverseOptions::with_collation},
    {"charset", &ReverseOptions::with_character_set},
};

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (SameText(n, name)) return true;
  return false;
}

}  // namespace

// Can only switch off: a repeated keyword changes nothing more, and an unknown one leaves the
// options as they were.
bool ReverseOptions::Skip(const std::string& keyword) {
  for (const SkipKeyword& k : kSkips)
    if (SameText(keyword, k.name)) {
      this->*(k.with) = false;
      return true;
    }
  return false;
}

std::string ReverseOptions::SkipKeywords() {
  std::string out;
  for (const SkipKeyword& k : kSkips) out += std::string(out.empty() ? "" : ",") + k.name;
  return out;
}

namespace {

// Ticks the tables (each with Name and Selected) by the options; answers the unknown names.
template <class Table>
std::vector<std::string> SelectListed(std::vector<Table>& tables, const ReverseOptions& options) {
  // A name missing from the catalogue is collected once for each time it is listed, so one that
  // stands in both lists is answered twice.
  std::vector<std::string> unknown;
  for (const std::vector<std::string>* names : {&options.tables, &options.exclude})
    for (const std::string& name : *names) {
      bool found = false;
      for (const Table& t : tables) found = found || SameText(t.Name, name);
      if (!found) unknown.push_back(name);
    }
  // Exclusion wins over inclusion: tables {A, B} with exclude {b} ticks A alone. Unknown names do
  // not stop the ticking, and since only an empty list means every table, a list made up of
  // unknown names ticks none. Earlier ticks are overwritten.
  for (Table& t : tables)
    t.Selected = (options.tables.empty() || Listed(options.tables, t.Name)) &&
                 !Listed(options.exclude, t.Name);
  return unknown;
}

}  // namespace

std::vector<std::string> SelectTables(InterbaseCatalogue& catalogue,
                                      const ReverseOptions& options) {
  return SelectListed(catalogue.Tables, options);
}

std::vector<std::string> SelectTables(DbCatalogue& catalogue, const ReverseOptions& options) {
  return SelectListed(catalogue.Tables, options);
}

// Does its own matching instead of using SelectListed because Objects also holds things that are
// not tables, and because a name may carry its owner. "Orders" ticks the table of that name under
// each owner, "dbo.Orders" only the one owned by dbo.
std::vector<std::string> SelectTables(MssqlCatalogue& catalogue, const ReverseOptions& options) {
  auto named = [](const std::vector<std::string>& names, const tSpTable& t) {
    return Listed(names, t.Name) || Listed(names, t.Owner + "." + t.Name);
  };
  std::vector<std::string> unknown;
  for (const std::vector<std::string>* names : {&options.tables, &options.exclude})
    for (const std::string& name : *names) {
      bool found = false;
      // The type test is part of the search, so the name of an object that is not a user table is
      // reported as unknown. The single name is wrapped in a list to reuse the same matching as
      // the ticking below.
      for (const tSpTable& t : catalogue.Objects)
        found = found || (t.ObjectType == "U" && named({name}, t));
      if (!found) unknown.push_back(name);
    }
  for (tSpTable& t : catalogue.Objects)
    t.Selected = t.ObjectType == "U" && (options.tables.empty() || named(options.tables, t)) &&
                 !named(options.exclude, t);
  return unknown;
}

// The platform and the reader's switches have to be in place before Run, which does the reading.
// The reader keeps the pointer to project afterwards, so project must outlive any further use of
// the reader.
void BuildReversedModel(tRevReader& reader, TProjekt& project, const ReverseOptions& options) {
  // A steady clock, so that a change of the system time during the run cannot distort the logged
  // duration.
  const auto started = std::chrono::steady_clock::now();
  project.SetServer(options.platform);
  reader.Project = &project;
  reader.WithCollation = options.with_collation;
  reader.WithCharacterSet = options.with_character_set;
  reader.WithIndexes = options.with_indexes;
  reader.WithTriggers = options.with_triggers;
  reader.WithProcedures = options.with_procedures;
  reader.WithViews = options.with_views;
  reader.WithPermissions = options.with_permissions;
  reader.Run();
  // the script of the model makes what was read: the statements of every kind of object taken
  for (bool TProjekt::*on : {&TProjekt::LTABLESGENER, &TProjekt::LPKGENER, &TProjekt::LALTERKEYGENER,
                             &TProjekt::LPKASCONSTRAINTGENER, &TProjekt::LFKASCONSTRAINTGENER,
                             &TProjekt::LDRIGENER, &TProjekt::LDOMAINSGENER,
                             &TProjekt::LSCRIPTBEFOREGENER})
    project.*on = true;
  // Set after Run, so these values hold whatever the earlier steps left in the switches. An object
  // kind that was skipped is also left out of the generated script.
  project.LINDEXESGENER = options.with_indexes;
  project.LTRIGGERSUSERGENER = options.with_triggers;
  project.LPROCEDURESGENER = options.with_procedures;
  project.LVIEWSGENER = options.with_views;
  for (bool TProjekt::*on : {&TProjekt::LROLESGENER, &TProjekt::LROLEPERMISSGENER,
                             &TProjekt::LUSERPERMISSGENER, &TProjekt::LUSERTOROLEGENER})
    project.*on = options.with_permissions;
  project.FONT.name = "Arial";
  project.FONT.size = 8;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started)
                      .count();
  // Tenths are cut, not rounded: 1290 ms gives 1290 / 1000 = 1 and 290 / 100 = 2, logged as "1.2
  // s".
  reader.Log("Done in " + std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s");
}

}  // namespace dravelin
