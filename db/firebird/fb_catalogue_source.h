// The catalogue of a Firebird database read through the client library: one fixed query per
// catalogue table, so a database of ten thousand tables takes as many round trips as one of ten.
#pragma once

#include "core/reverse/catalogue.h"
#include "db/firebird/fb_connection.h"

namespace dravelin::db {

class FirebirdCatalogueSource : public CatalogueSource {
 public:
  // Connects (see FbConnection); throws EFirebirdError with the server's text.
  explicit FirebirdCatalogueSource(const FirebirdLogin& login) : connection_(login) {}

  // Each answers the user objects of its catalogue table (system objects left out); throws
  // EFirebirdError when the server refuses the query.
  std::vector<RelationRow> Relations() override;
  std::vector<tRelation_Fields> RelationFields() override;
  std::vector<tFields2> Fields() override;
  std::vector<tRelation_Constraint> RelationConstraints() override;
  std::vector<tRef_Constraint> RefConstraints() override;
  std::vector<tIndex_Segment> IndexSegments() override;
  std::vector<tIndice> Indices() override;
  std::vector<tTriggerRev> Triggers() override;
  std::vector<tGeneratorRev> Generators() override;
  std::vector<tExceptionRev> Exceptions() override;
  std::vector<tCollation> Collations() override;
  std::vector<tCheck_Constraint> CheckConstraints() override;
  std::vector<tProcedureRev> Procedures() override;
  std::vector<tProcedure_Parameter> ProcedureParameters() override;
  std::vector<TRole> Roles() override;
  std::vector<TUser_Privileges> Privileges() override;

  // The SQL dialect of the database (1 or 3).
  int Dialect() const { return connection_.Dialect(); }
  // How many queries the source has sent (one per list read).
  int QueryCount() const { return queries_; }

 private:
  template <class Row, class Fill>
  std::vector<Row> Read(const char* sql, Fill fill);

  FbConnection connection_;
  int queries_ = 0;
};

}  // namespace dravelin::db
