// dravelin reverse sqlserver: a model rebuilt from the catalogue of a SQL Server database reached
// through FreeTDS, or from a recorded catalogue file, written atomically at the end.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "cli/cmd_reverse_shared.h"
#include "cli/commands.h"
#include "core/reverse/mssql_module.h"
#include "core/reverse/rev_mssql.h"
#ifdef DRAVELIN_HAVE_SQLSERVER
#include "db/sqlserver/mssql_connection.h"
#endif

namespace dravelin::cli {

namespace {

// The type set of SQL Server.
constexpr int32_t kSqlServerPlatform = 20;

// The initial values hold when an option is absent, so a plain run goes to localhost, port 1433,
// and waits 10 seconds for the login.
struct SqlServerArgs : ReverseArgs {
  std::string host = "localhost", recorded;
  int port = 1433, login_timeout = 10;
};

// The model of the catalogue the module reads through runner.
int ReadAndBuild(MssqlQueryRunner& runner, TProjekt& project, std::string& stage,
                 const SqlServerArgs& args, const ReverseOptions& options, Progress& progress) {
  // The module works through runner and reader points to the module, so both must live until
  // BuildAndWrite returns.
  MssqlCatalogueModule module(runner);
  TRevBdeMSSQL reader;
  reader.Catalogue = &module;
  module.Load(reader.Lists,
              [&](const char* part) { progress.Step("reading " + std::string(part)); });
  // Objects holds more than tables, so only those of type "U", SQL Server's code for a user table,
  // are counted. Each comparison adds 1 or 0: the types U, V, U give 2. The number serves the
  // progress text only.
  size_t tables = 0;
  for (const tSpTable& object : reader.Lists.Objects) tables += object.ObjectType == "U";
  // Calls the overload that takes the unknown names and the table count, because this reader keeps
  // its tables in Lists and not in a Catalogue.Tables.
  return BuildAndWrite(reader, SelectTables(reader.Lists, options), tables, module.QueryCount(),
                       project, stage, args, options, progress);
}

// A recorded catalogue instead of a server: what the queries returned, kept in a file.
int ReverseRecorded(const SqlServerArgs& args, ReverseOptions& options) {
  // One step for each query, plus the three of BuildAndWrite.
  return ReverseIntoModel(args, options, args.recorded, kMssqlQueryCount + 3,
                          [&](TProjekt& project, std::string& stage, Progress& progress) {
                            // Opened in binary so that the recorded bytes reach the runner
                            // unchanged.
                            std::ifstream in(args.recorded, std::ios::binary);
                            if (!in) {
                              std::cerr << "dravelin: cannot read " << args.recorded << '\n';
                              return int{kUsage};
                            }
                            std::ostringstream text;
                            text << in.rdbuf();
                            MssqlRecordedRunner runner(text.str());
                            return ReadAndBuild(runner, project, stage, args, options, progress);
                          });
}

int RunReverseSqlServer(const SqlServerArgs& args) {
  ReverseOptions options;
  options.platform = kSqlServerPlatform;
  if (const int status = ParseReverseOptions(args, options); status != kOk) return status;
  // Comes before the check for the client library, so a recorded catalogue can be used in a build
  // without FreeTDS. No password is looked for on this path.
  if (!args.recorded.empty()) return ReverseRecorded(args, options);
#ifndef DRAVELIN_HAVE_SQLSERVER
  return MissingClient("sqlserver", "FreeTDS client");
#else
  // The parser cannot require DATABASE, since --recorded does without it, so it is checked here.
  if (args.database.empty()) {
    std::cerr << "dravelin: reverse sqlserver needs the database name (or --recorded FILE)\n";
    return kUsage;
  }
  db::SqlServerLogin login;
  login.host = args.host;
  login.port = args.port;
  login.user = args.user;
  login.database = args.database;
  login.login_timeout = args.login_timeout;
  // The file comes first, then the variable, then the prompt. A variable that is set but empty
  // still prevents the prompt.
  if (!args.password_file.empty()) {
    if (!ReadPasswordFile(args.password_file, login.password)) return kUsage;
  } else if (const char* password = std::getenv("SQLCMDPASSWORD")) {
    login.password = password;
  } else {
    // Asked before ReverseIntoModel starts, so the prompt does not mix with the progress bar.
    AskPassword(login.password);
  }
  return ReverseIntoModel(
      args, options, args.database, kMssqlQueryCount + 3,
      [&](TProjekt& project, std::string& stage, Progress& progress) {
        // Connecting inside the callback means that --platform has been checked by then. The
        // connection stays open until the model is written, because ReadAndBuild uses it as its
        // runner.
        auto connection = std::make_unique<db::MssqlConnection>(login);
        // The password is overwritten as soon as the connection exists; login must not be used
        // again.
        login.password.assign(login.password.size(), '\0');
        return ReadAndBuild(*connection, project, stage, args, options, progress);
      });
#endif
}

}  // namespace

void AddReverseSqlServer(CLI::App& reverse) {
  auto args = std::make_shared<SqlServerArgs>();
  CLI::App* mssql = reverse.add_subcommand(
      "sqlserver",
      "Read the catalogue of a SQL Server database through FreeTDS (password from "
      "SQLCMDPASSWORD, --password-file or a prompt), or a recorded catalogue with --recorded");
  mssql->add_option("DATABASE", args->database, "the database name");
  mssql->add_option("--host", args->host, "the server's host name or address (default localhost)");
  mssql->add_option("--port", args->port, "the server's TCP port (default 1433)")
      ->check(CLI::Range(1, 65535));
  mssql->add_option("-u,--user", args->user, "the login name");
  mssql->add_option("--password-file", args->password_file, "file whose first line is the password");
  mssql->add_option("--login-timeout", args->login_timeout,
                    "seconds to wait for the server to answer the login (default 10)")
      ->check(CLI::Range(1, 600));
  // The exclusion looks at options given on the command line, so the defaults for host, port and
  // timeout do not clash with --recorded.
  mssql->add_option("--recorded", args->recorded,
                    "read the catalogue from a file of recorded query rows instead of a server")
      ->excludes("--host", "--port", "--user", "--password-file", "--login-timeout");
  AddReverseOptions(*mssql, *args, "platform ID or name of the model (default: 20, SQL Server)");
  mssql->callback([args] { ExitStatus() = RunReverseSqlServer(*args); });
}

}  // namespace dravelin::cli
