// Fuzzes the neutral catalogue's builder with catalogue records: each input line is one record,
// "K|field|field|…", K a letter naming its kind (T table, C column, P primary key, U unique key,
// K check, F foreign key, I index, V view, R trigger, S routine, O role, G grant); the records
// of a table follow its T line. Lists inside a field are comma-separated; an index column
// starting with "=" is an expression, one ending in "~" descends. The model is built onto a
// small type set with every switch on; a catalogue the builder refuses must leave it empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/project/projekt.h"
#include "core/reverse/rev_catalogue.h"
#include "fuzz/tagged_records.h"

namespace {

using namespace dravelin;

using Fields = RecordFields;

void Add(DbCatalogue& c, char kind, const Fields& r) {
  if (kind == 'T') {
    DbTable& t = c.Tables.emplace_back();
    t.Schema = r.S(0);
    t.Name = r.S(1);
    t.Selected = r.S(2) != "0";
    return;
  }
  if (kind == 'V') return c.Views.push_back({r.S(0), r.S(1), "", r.S(2)});
  if (kind == 'R') return c.Triggers.push_back({r.S(0), r.S(1), r.S(2), r.S(3)});
  if (kind == 'S') return c.Routines.push_back({r.S(0), r.S(1), "", r.S(2)});
  if (kind == 'O') return c.Roles.push_back(r.S(0));
  if (kind == 'G') return c.Grants.push_back({r.S(0), r.S(1), r.S(2), r.S(3), r.B(4)});
  if (c.Tables.empty()) return;
  DbTable& t = c.Tables.back();
  switch (kind) {
    case 'C': {
      DbColumn& col = t.Columns.emplace_back();
      col.Name = r.S(0);
      col.Type = r.S(1);
      col.Length = r.I(2);
      col.Precision = r.I(3);
      col.Scale = r.I(4);
      col.NotNull = r.B(5);
      col.Default = r.S(6);
      col.Identity = r.B(7);
      col.Generated = r.S(8);
      col.Collation = r.S(9);
      break;
    }
    case 'P':
      t.PrimaryKey = {r.S(0), r.L(1)};
      break;
    case 'U':
      t.Uniques.push_back({r.S(0), r.L(1)});
      break;
    case 'K':
      t.Checks.push_back({r.S(0), r.S(1)});
      break;
    case 'F':
      t.ForeignKeys.push_back({r.S(0), r.L(1), r.S(2), r.S(3), r.L(4), r.S(5), r.S(6)});
      break;
    case 'I': {
      DbIndex& index = t.Indexes.emplace_back();
      index.Name = r.S(0);
      index.Unique = r.B(1);
      for (std::string term : r.L(2)) {
        DbIndexColumn& col = index.Columns.emplace_back();
        col.Descending = !term.empty() && term.back() == '~';
        if (col.Descending) term.pop_back();
        if (!term.empty() && term[0] == '=')
          col.Expression = term.substr(1);
        else
          col.Name = term;
      }
      index.Where = r.S(3);
      break;
    }
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DbCatalogue catalogue;
  ForEachTaggedRecord(data, size,
                      [&](char tag, const Fields& row) { Add(catalogue, tag, row); });
  TList_typ types{nullptr};
  types.AddType(10, "CHARACTER", {true, false, 1000, 1, 10, 0, 0, 0});
  types.AddType(40, "INTEGER", {});
  types.AddType(47, "Integer rowid", {});
  types.AddType(90, "DECIMAL", {true, true, 38, 1, 18, 38, 0, 0});
  TProjekt project;
  project.IDSERVER = 50;
  project.Types = &types;
  tRevCatalogue reader;
  reader.Catalogue = std::move(catalogue);
  reader.Dialect = CatalogueDialect(size % 3);  // SQLite, PostgreSQL, MySQL
  reader.Project = &project;
  try {
    reader.Run();
  } catch (const ECatalogueError&) {
    if (project.Entities.Count() != 0 || project.Attributes.Count() != 0) std::abort();
  }
  return 0;
}
