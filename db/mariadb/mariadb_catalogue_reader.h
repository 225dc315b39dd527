// The catalogue of a MariaDB database read through libmariadb into the neutral form:
// the tables, views, triggers, routines and grants of one database, in a fixed number of queries
// over information_schema, however many tables the database holds.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "core/reverse/db_catalogue.h"

namespace dravelin::db {

// A connection or query error, with the server's or libmariadb's own message.
class EMariadbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A connection the server refused (access denied) when no password was given.
class EMariadbNeedsPassword : public EMariadbError {
 public:
  using EMariadbError::EMariadbError;
};

// Where and as whom to connect. An empty host is "localhost" (the server's local socket), port 0
// the client's default port, an empty user the login name.
struct MariadbAddress {
  std::string host, user, database;
  unsigned port = 0;
};

class MariadbCatalogueReader {
 public:
  // Connects to the database with the password (none when empty), in utf8mb4. Connecting times
  // out after 10 s, reading and writing after 60 s. Throws EMariadbError (also for an empty
  // database name), or EMariadbNeedsPassword when access is denied and no password was given.
  MariadbCatalogueReader(const MariadbAddress& address, const std::string& password);
  ~MariadbCatalogueReader();
  MariadbCatalogueReader(const MariadbCatalogueReader&) = delete;
  MariadbCatalogueReader& operator=(const MariadbCatalogueReader&) = delete;

  // The base tables of the database with their columns, primary keys, unique constraints,
  // checks, foreign keys and indexes (not those behind a key, nor the ones the server made for a
  // foreign key); views, triggers, procedures and functions as CREATE statements; the roles
  // that hold grants, the grants on tables, views and procedures, and the memberships of those
  // roles (as far as the user may read them). Every object has an empty Schema; a foreign key
  // to another database keeps that database as ParentSchema. progress (when set) receives the
  // name of each part as it is read. Throws EMariadbError.
  DbCatalogue Read(const std::function<void(const char*)>& progress = {});
  // How many queries the reader has sent.
  int QueryCount() const { return queries_; }

 private:
  struct Conn;
  Conn* conn_;
  int queries_ = 0;
};

}  // namespace dravelin::db
