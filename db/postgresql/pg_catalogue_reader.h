// The catalogue of a PostgreSQL database read through libpq into the neutral form: the tables,
// views, triggers, routines and grants of the user's schemas, in a fixed number of queries over
// pg_catalog, however many tables the database holds.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "core/reverse/db_catalogue.h"

namespace dravelin::db {

// A connection or query error, with the server's or libpq's own message.
class EPostgresError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A connection the server refused only for want of a password.
class EPostgresNeedsPassword : public EPostgresError {
 public:
  using EPostgresError::EPostgresError;
};

class PgCatalogueReader {
 public:
  // Connects with a libpq connection string (or URI), the password (when not empty) added
  // beside it; without one libpq takes PGPASSWORD or the password file as usual. Connection
  // attempts time out after 10 s unless the string says otherwise. Throws EPostgresError, or
  // EPostgresNeedsPassword when the server asks for a password and none was found.
  PgCatalogueReader(const std::string& conninfo, const std::string& password);
  ~PgCatalogueReader();
  PgCatalogueReader(const PgCatalogueReader&) = delete;
  PgCatalogueReader& operator=(const PgCatalogueReader&) = delete;

  // Tables of the user's schemas (not pg_catalog, information_schema, pg_toast or temporary
  // ones) with their columns, keys, checks, foreign keys and indexes; views, triggers,
  // functions and procedures as CREATE statements; roles that hold grants, and the grants on
  // tables, views and routines. Objects of the schema public have an empty Schema. progress
  // (when set) receives the name of each part as it is read. Throws EPostgresError.
  DbCatalogue Read(const std::function<void(const char*)>& progress = {});
  // How many queries the reader has sent.
  int QueryCount() const { return queries_; }

 private:
  struct Conn;
  Conn* conn_;
  int queries_ = 0;
};

}  // namespace dravelin::db
