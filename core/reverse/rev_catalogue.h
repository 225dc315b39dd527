// tRevCatalogue: builds a model from a neutral catalogue (DbCatalogue), whichever server a reader
// filled it from. The caller ticks the tables to take (Selected), picks the dialect whose type
// names the catalogue reports and the kinds of object to include, then Run builds the model into
// a project on the chosen platform.
#pragma once

#include <stdexcept>
#include <string>

#include "core/reverse/db_catalogue.h"
#include "core/reverse/reported_types.h"
#include "core/reverse/rev_reader.h"

namespace dravelin {

// A catalogue no server gives: Run refuses it before it changes the project.
class ECatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class tRevCatalogue : public tRevReader {
 public:
  DbCatalogue Catalogue;
  CatalogueDialect Dialect = CatalogueDialect::SQLite;

  // Builds the selected tables into Project: entities named schema.table (the table alone when
  // the schema is empty) with their columns, primary keys, unique columns and alternate keys,
  // checks, indexes and relationships from foreign keys (key migration carries the parent's key
  // columns; a foreign key it cannot carry is logged and left out), then views, triggers and
  // routines as script texts, roles, users and permissions, and a grid layout of the entities;
  // the project's referential integrity is declarative throughout, as the database's keys are.
  // First checks the whole catalogue and throws ECatalogueError, with the project untouched,
  // when a table or column has an empty name, two selected tables or two columns of a table
  // share a name, or a foreign key's two column lists differ in length. Throws std::logic_error
  // without a Project.
  void Run() override;

 private:
  struct Build;  // the look-up tables of one run
  void Check() const;
  void RunEntities(Build& b);
  void RunKeys(Build& b);
  void RunChecks(Build& b);
  void RunIndexes(Build& b);
  void RunForeignKeys(Build& b);
  void RunScripts(Build& b);
  void RunPermissions(Build& b);
};

}  // namespace dravelin
