#include "db/sqlserver/mssql_connection.h"

#include <sybdb.h>
#include <sybfront.h>

#include <cerrno>
#include <mutex>

namespace dravelin::db {

namespace {

// What the library reported since the last call began: DB-Library reports through process-wide
// handlers, not through the calls' results.
std::string& Reported() {
  static std::string text;
  return text;
}

void Report(const char* text) {
  if (!text || !*text) return;
  std::string& reported = Reported();
  if (reported.find(text) != std::string::npos) return;
  if (!reported.empty()) reported += "; ";
  reported += text;
}

// Every library error ends the call that met it: a timeout is not waited out again. The
// system's text is kept when it says more than "success" or "in progress".
int OnError(DBPROCESS*, int, int, int os_error, char* text, char* os_text) {
  Report(text);
  if (os_error > 0 && os_error != EINPROGRESS) Report(os_text);
  return INT_CANCEL;
}

// Server messages above the informational ones ("changed database context") are errors.
int OnMessage(DBPROCESS*, DBINT, int, int severity, char* text, char*, char*, int) {
  if (severity > 10) Report(text);
  return 0;
}

void InitLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (dbinit() == FAIL) throw ESqlServerError("the SQL Server client library did not start");
    dberrhandle(OnError);
    dbmsghandle(OnMessage);
  });
}

[[noreturn]] void Fail(const std::string& what) {
  std::string message = what;
  if (!Reported().empty()) message += ": " + Reported();
  Reported().clear();
  throw ESqlServerError(message);
}

// A column's value as text: character data as the library converted it to UTF-8, anything else
// through the library's own conversion.
std::string ColumnText(DBPROCESS* proc, int column) {
  const BYTE* data = dbdata(proc, column);
  const DBINT length = dbdatlen(proc, column);
  if (!data || length <= 0) return {};
  const int type = dbcoltype(proc, column);
  if (type == SYBCHAR || type == SYBVARCHAR || type == SYBTEXT)
    return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
  char text[128];
  const DBINT converted = dbconvert(proc, type, data, length, SYBCHAR,
                                    reinterpret_cast<BYTE*>(text), sizeof text);
  return converted > 0 ? std::string(text, static_cast<size_t>(converted)) : std::string();
}

}  // namespace

MssqlConnection::MssqlConnection(const SqlServerLogin& login) {
  if (login.host.empty() || login.host.find_first_of(":\\") != std::string::npos)
    throw ESqlServerError("the host name \"" + login.host + "\" is not a plain host name");
  InitLibrary();
  Reported().clear();
  LOGINREC* record = dblogin();
  if (!record) Fail("cannot make a login record");
  DBSETLUSER(record, login.user.c_str());
  DBSETLPWD(record, login.password.c_str());
  DBSETLAPP(record, "dravelin");
  DBSETLCHARSET(record, "UTF-8");
  DBSETLVERSION(record, DBVERSION_74);
  if (!login.database.empty()) DBSETLDBNAME(record, login.database.c_str());
  dbsetlogintime(login.login_timeout);
  dbsettime(login.query_timeout);
  const std::string server = login.host + ":" + std::to_string(login.port);
  proc_ = dbopen(record, server.c_str());
  dbloginfree(record);
  if (!proc_) Fail("cannot connect to " + server);
  // long sources (views, procedures) come whole, not cut at the library's default text size
  Execute("SET TEXTSIZE 2147483647", nullptr);
}

MssqlConnection::~MssqlConnection() {
  if (proc_) dbclose(proc_);
}

std::vector<MssqlRow> MssqlConnection::Run(MssqlQuery query) {
  std::vector<MssqlRow> rows;
  Execute(MssqlQueryText(query), &rows);
  return rows;
}

void MssqlConnection::Execute(const char* text, std::vector<MssqlRow>* rows) {
  Reported().clear();
  if (dbcmd(proc_, text) == FAIL || dbsqlexec(proc_) == FAIL) Fail("the query failed");
  RETCODE result;
  while ((result = dbresults(proc_)) == SUCCEED) {
    const int columns = dbnumcols(proc_);
    STATUS row;
    while ((row = dbnextrow(proc_)) != NO_MORE_ROWS) {
      if (row == FAIL) Fail("reading the rows failed");
      if (!rows || row != REG_ROW) continue;
      MssqlRow& values = rows->emplace_back();
      values.reserve(static_cast<size_t>(columns));
      for (int c = 1; c <= columns; ++c) values.push_back(ColumnText(proc_, c));
    }
  }
  if (result == FAIL) Fail("the query failed");
}

}  // namespace dravelin::db
