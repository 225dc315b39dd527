// Fuzzes the Firebird catalogue reader with catalogue rows: each input line is one row,
// "LIST|field|field|…" (LIST a letter a…p naming the catalogue table, numbers in decimal), read
// through the catalogue source interface and built into a model, with every switch on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/project/projekt.h"
#include "core/reverse/rev_interb.h"
#include "fuzz/tagged_records.h"

namespace {

using namespace dravelin;

using RowFields = RecordFields;

// Serves the input's rows through the CatalogueSource interface. Each override passes Make its
// list number, which is the tag letter's distance from 'a': Relations reads list 0 (letter a),
// Privileges list 15 (letter p). Renumbering a list without changing the letters would send
// existing inputs to a different table.
struct FuzzSource : CatalogueSource {
  std::vector<RowFields> rows[16];
  // Appends an empty Row for each record of the list and lets fill set it in place, so the result
  // keeps input order and a list without records gives an empty vector. The stored records stay
  // untouched, so a repeated call gives the same rows. list must be 0 to 15, since nothing here
  // checks it.
  template <class Row, class Fill>
  std::vector<Row> Make(int list, Fill fill) {
    std::vector<Row> out;
    for (const RowFields& r : rows[list]) fill(r, out.emplace_back());
    return out;
  }
  std::vector<RelationRow> Relations() override {
    return Make<RelationRow>(0, [](const RowFields& r, RelationRow& o) {
      o = {r.I(0), r.S(1), r.S(2)};
    });
  }
  std::vector<tRelation_Fields> RelationFields() override {
    return Make<tRelation_Fields>(1, [](const RowFields& r, tRelation_Fields& o) {
      o = {r.S(0), r.S(1), r.S(2), r.I(3), r.I(4), r.S(5), r.I(6)};
    });
  }
  std::vector<tFields2> Fields() override {
    return Make<tFields2>(2, [](const RowFields& r, tFields2& o) {
      // Four texts come first, then ten integers, fields 4 to 13.
      o = {r.S(0), r.S(1), r.S(2), r.S(3),  r.I(4),  r.I(5),  r.I(6),
           r.I(7), r.I(8), r.I(9), r.I(10), r.I(11), r.I(12), r.I(13)};
    });
  }
  std::vector<tRelation_Constraint> RelationConstraints() override {
    return Make<tRelation_Constraint>(3, [](const RowFields& r, tRelation_Constraint& o) {
      o = {r.S(0), r.S(1), r.S(2), r.S(3)};
    });
  }
  std::vector<tRef_Constraint> RefConstraints() override {
    return Make<tRef_Constraint>(4, [](const RowFields& r, tRef_Constraint& o) {
      o = {r.S(0), r.S(1), r.S(2), r.S(3)};
    });
  }
  std::vector<tIndex_Segment> IndexSegments() override {
    return Make<tIndex_Segment>(5, [](const RowFields& r, tIndex_Segment& o) {
      o = {r.S(0), r.S(1), r.I(2)};
    });
  }
  std::vector<tIndice> Indices() override {
    return Make<tIndice>(6, [](const RowFields& r, tIndice& o) {
      o = {r.S(0), r.S(1), r.I(2), r.I(3), r.I(4), r.S(5)};
    });
  }
  std::vector<tTriggerRev> Triggers() override {
    return Make<tTriggerRev>(7, [](const RowFields& r, tTriggerRev& o) {
      o = {r.S(0), r.S(1), r.I(2), r.I(3), r.S(4)};
    });
  }
  std::vector<tGeneratorRev> Generators() override {
    return Make<tGeneratorRev>(8, [](const RowFields& r, tGeneratorRev& o) {
      o = {r.S(0), r.I(1)};
    });
  }
  std::vector<tExceptionRev> Exceptions() override {
    return Make<tExceptionRev>(9, [](const RowFields& r, tExceptionRev& o) {
      o = {r.S(0), r.I(1), r.S(2)};
    });
  }
  std::vector<tCollation> Collations() override {
    return Make<tCollation>(10, [](const RowFields& r, tCollation& o) {
      o = {r.I(0), r.I(1), r.S(2), r.S(3)};
    });
  }
  std::vector<tCheck_Constraint> CheckConstraints() override {
    return Make<tCheck_Constraint>(11, [](const RowFields& r, tCheck_Constraint& o) {
      o = {r.S(0), r.S(1)};
    });
  }
  std::vector<tProcedureRev> Procedures() override {
    return Make<tProcedureRev>(12, [](const RowFields& r, tProcedureRev& o) {
      o = {r.S(0), r.I(1), r.I(2), r.S(3)};
    });
  }
  std::vector<tProcedure_Parameter> ProcedureParameters() override {
    return Make<tProcedure_Parameter>(13, [](const RowFields& r, tProcedure_Parameter& o) {
      o = {r.S(0), r.S(1), r.I(2), r.I(3), r.S(4)};
    });
  }
  std::vector<TRole> Roles() override {
    return Make<TRole>(14, [](const RowFields& r, TRole& o) { o = {r.S(0), r.S(1)}; });
  }
  std::vector<TUser_Privileges> Privileges() override {
    return Make<TUser_Privileges>(15, [](const RowFields& r, TUser_Privileges& o) {
      o = {r.S(0), r.S(1), r.S(2), r.I(3), r.S(4), r.S(5), r.I(6), r.I(7)};
    });
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSource source;
  ForEachTaggedRecord(data, size, [&](char tag, RowFields row) {
    // The range check keeps the index within the sixteen lists: 'c' gives 2, the list Fields
    // reads, and 'p' gives 15, the last. Records with another tag are dropped.
    if (tag >= 'a' && tag <= 'p') source.rows[tag - 'a'].push_back(std::move(row));
  });
  TProjekt project;
  // The parity of the input's length picks the server, so both values are reached without spending
  // a byte on the choice: 41 bytes give 80, 42 give 10.
  project.IDSERVER = size % 2 ? 80 : 10;
  tRevInterb reader;
  reader.Catalogue.Load(source);
  // The reader holds only a pointer; project is declared before it and so is destroyed after it.
  reader.Project = &project;
  // No exception is caught here, so one that leaves Load or Run ends the process and counts as a
  // finding.
  reader.Run();
  return 0;
}
