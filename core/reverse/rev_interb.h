// tRevInterb: rebuilds a model from the catalogue of a Firebird/InterBase database. The catalogue
// is first read into record lists (InterbaseCatalogue::Load); the caller ticks the tables to take
// (Selected) and the kinds of object to include, then Run builds the model into a project.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/reverse/catalogue.h"
#include "core/reverse/rev_reader.h"

namespace dravelin {

class tRevInterb : public tRevReader {
 public:
  // The record lists; Run sets nothing in them but the Entity links of the tables.
  InterbaseCatalogue Catalogue;

  // Empties the record lists.
  void Clear() { Catalogue.Clear(); }
  // Builds the model of the selected tables into Project: domains, entities with their
  // attributes and keys, indexes, relationships from foreign keys, roles, users and permissions,
  // and the script texts of exceptions, generators, checks, triggers, procedures and views; then
  // key migration and a grid layout of the entities. Throws std::logic_error without a Project.
  void Run() override;

 private:
  struct Build;  // the look-up tables of one run
  void RunDomains(Build& b);
  void RunEntities(Build& b);
  void RunPrimaryKeys(Build& b);
  void RunIndexes(Build& b);
  void RunExceptions(Build& b);
  void RunUniqueAndChecks(Build& b);
  void RunForeignKeys(Build& b);
  void RunTriggers(Build& b);
  void RunGenerators(Build& b);
  void RunProcedures(Build& b);
  void RunViews(Build& b);
  void RunPermissions(Build& b);
  void RunLayout(Build& b);
  // The check constraint's source as an Alter table statement in its table's TRIGGERUSER.
  void AddCheckConstraint(Build& b, const tRelation_Constraint& constraint);
};

}  // namespace dravelin
