// TRevBdeMSSQL: rebuilds a model from the catalogue of a SQL Server database. The catalogue module
// first fills the record lists; the caller ticks the user tables to take (Selected) and the kinds
// of object to include, then Run builds the model into a project, asking the module for each
// table's primary key, index columns and foreign keys as it goes.
#pragma once

#include "core/reverse/mssql_catalogue.h"
#include "core/reverse/rev_reader.h"

namespace dravelin {

class TEntita;

class TRevBdeMSSQL : public tRevReader {
 public:
  // The record lists; Run sets the Entity and Attribute links and fills the run lists.
  MssqlCatalogue Lists;
  // Answers the on-demand requests of Run; set by the caller, not owned.
  Tdma* Catalogue = nullptr;

  // Builds the model of the selected tables into Project: entities with their columns (types
  // from the type map, user-defined types as dictionary items, identity), primary keys,
  // indexes, unique and check constraints and defaults, relationships from foreign keys (a
  // foreign key key migration cannot express stays as a relationship without migration and is
  // logged between rows of asterisks), triggers, procedures and views as script texts, users,
  // roles, memberships and permissions. Throws std::logic_error without a Project or a
  // Catalogue; what the module throws propagates.
  void Run() override;

 private:
  struct Build;
  void RunTables(Build& b);
  void RunColumns(Build& b, const tSpTable& table, TEntita& entity);
  void RunPrimaryKey(Build& b, const tSpTable& table, TEntita& entity);
  void RunIndexes(Build& b, const tSpTable& table, TEntita& entity);
  void RunConstraints(Build& b);
  void RunForeignKeys(Build& b);
  void RunSourceObjects(Build& b);
  void RunPermissions(Build& b);
};

}  // namespace dravelin
