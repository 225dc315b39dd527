// A SQL Server connection through FreeTDS's DB-Library that runs the fixed catalogue queries: the
// query runner of the SQL Server catalogue module. One connection at a time per process (the
// library's error handlers are process-wide).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/reverse/mssql_catalogue.h"

struct tds_dblib_dbprocess;

namespace dravelin::db {

// A connection or query error, with the server's or the client library's own message.
class ESqlServerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SqlServerLogin {
  std::string host = "localhost";
  int port = 1433;
  std::string user, database, password;
  int login_timeout = 10;   // seconds to connect and log in
  int query_timeout = 300;  // seconds a query may run
};

class MssqlConnection : public MssqlQueryRunner {
 public:
  // Connects to host:port (TDS 7.4, UTF-8 texts) and opens the database, both names sent in the
  // login record rather than in SQL. Throws ESqlServerError when the host is empty or holds a
  // ':' or '\\', when nothing answers within the login timeout, when the peer does not speak
  // the protocol, or when the server refuses the login or the database.
  explicit MssqlConnection(const SqlServerLogin& login);
  ~MssqlConnection() override;
  MssqlConnection(const MssqlConnection&) = delete;
  MssqlConnection& operator=(const MssqlConnection&) = delete;

  // The rows of the fixed query, every column converted to text. Throws ESqlServerError.
  std::vector<MssqlRow> Run(MssqlQuery query) override;

 private:
  // Sends the text as one batch and reads its rows (none kept when rows is null).
  void Execute(const char* text, std::vector<MssqlRow>* rows);
  tds_dblib_dbprocess* proc_ = nullptr;
};

}  // namespace dravelin::db
