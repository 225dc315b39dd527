// The catalogue of a SQLite database file read through libsqlite3 into the neutral form: the
// file opened read-only, the schema table and the pragma table functions joined in four fixed
// queries, however many tables the database holds.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "core/reverse/db_catalogue.h"

namespace dravelin::db {

// A database error, with SQLite's own message.
class ESqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteCatalogueReader {
 public:
  // Opens the file read-only (never creating it); throws ESqliteError when it cannot be opened
  // or is not a database.
  explicit SqliteCatalogueReader(const std::string& path);
  ~SqliteCatalogueReader();
  SqliteCatalogueReader(const SqliteCatalogueReader&) = delete;
  SqliteCatalogueReader& operator=(const SqliteCatalogueReader&) = delete;

  // The user's tables (with their columns, keys, checks, foreign keys and indexes), views and
  // triggers; SQLite has no schemas, routines, roles or grants. progress (when set) receives the
  // name of each part as it is read. Throws ESqliteError when a query fails.
  DbCatalogue Read(const std::function<void(const char*)>& progress = {});
  // How many queries the reader has run.
  int QueryCount() const { return queries_; }

 private:
  struct Db;
  Db* db_;
  int queries_ = 0;
};

}  // namespace dravelin::db
