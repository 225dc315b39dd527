// A connection to a Firebird database through the client library: a server database
// ("host[/port]:path") or a database file opened by the embedded engine (a plain path), read in
// one read-only transaction with fixed query texts. The client library's types stay inside the
// implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace dravelin::db {

// A failure of the client library or the server; the message carries the server's own text.
class EFirebirdError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a connection needs. The password is only held in memory for the attachment.
struct FirebirdLogin {
  std::string database;  // "host[/port]:path", or a file path for the embedded engine
  std::string user;
  std::string password;
};

// One row of a query's result as the caller reads it; the columns are counted from 0.
class FbRow {
 public:
  virtual ~FbRow() = default;
  // The column as text (a text blob read whole); empty when NULL.
  virtual std::string Text(int column) const = 0;
  // The column as a whole number; fallback when NULL.
  virtual int32_t Int(int column, int32_t fallback = 0) const = 0;
  // True when the column is NULL.
  virtual bool IsNull(int column) const = 0;
};

class FbConnection {
 public:
  // Attaches (character set UTF8) and starts a read-only transaction. Throws EFirebirdError with
  // the server's text when either fails.
  explicit FbConnection(const FirebirdLogin& login);
  // Ends the transaction and detaches; errors on the way out are ignored.
  ~FbConnection();
  FbConnection(const FbConnection&) = delete;
  FbConnection& operator=(const FbConnection&) = delete;

  // Runs the fixed query text and calls on_row for each row in order. Throws EFirebirdError
  // (naming the query's first words) when the server refuses it.
  void Query(const char* sql, const std::function<void(const FbRow&)>& on_row);

  // The SQL dialect of the database (1 or 3).
  int Dialect() const;

  struct Impl;  // the client library's handles (the implementation's rows reach them too)

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin::db
