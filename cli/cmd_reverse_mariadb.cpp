// dravelin reverse mariadb: a model rebuilt from the catalogue of a MariaDB database,
// written atomically at the end.
#include <cstdlib>
#include <memory>

#include "cli/cmd_reverse_shared.h"
#include "cli/commands.h"
#ifdef DRAVELIN_HAVE_MARIADB
#include "db/mariadb/mariadb_catalogue_reader.h"
#endif

namespace dravelin::cli {

namespace {

// The type set of MySQL 8 and MariaDB 10.6 and later.
constexpr int32_t kMysqlPlatform = 40;

// Derives from ReverseArgs so that the shared functions accept it. A port of 0 means that --port
// was not given.
struct MariadbArgs : ReverseArgs {
  std::string host;
  unsigned port = 0;
};

#ifdef DRAVELIN_HAVE_MARIADB
// The value of the environment variable, empty when unset.
std::string Env(const char* name) {
  // getenv answers null for an unset variable, and a std::string must not be built from null.
  const char* value = std::getenv(name);
  return value ? value : "";
}
#endif

int RunReverseMariadb(const MariadbArgs& args) {
#ifndef DRAVELIN_HAVE_MARIADB
  (void)args;
  return MissingClient("mariadb", "MariaDB client");
#else
  ReverseOptions options;
  // The default must be set before ReverseIntoModel, which replaces it only when --platform is
  // given.
  options.platform = kMysqlPlatform;
  if (const int status = ParseReverseOptions(args, options); status != kOk) return status;
  // The variable is read first and the file second, so the first line of --password-file replaces
  // MYSQL_PWD when both are given.
  std::string password = Env("MYSQL_PWD");
  if (!args.password_file.empty() && !ReadPasswordFile(args.password_file, password)) return kUsage;
  db::MariadbAddress address;
  address.host = args.host.empty() ? Env("MYSQL_HOST") : args.host;
  // atoi gives 0 for an empty text, so the port stays 0 when neither source names one. With
  // MYSQL_TCP_PORT=3307 and no --port it is 3307; --port 3310 would win over it.
  address.port = args.port ? args.port : unsigned(std::atoi(Env("MYSQL_TCP_PORT").c_str()));
  address.user = args.user;
  address.database = args.database;
  // BuildAndWrite takes three of the 12 steps, leaving nine for the parts of the catalogue.
  return ReverseIntoModel(
      args, options, args.database.empty() ? "the database" : "the database " + args.database, 12,
      [&](TProjekt& project, std::string& stage, Progress& progress) {
        // the terminal is asked only when the server refuses the connection without one
        return ReadServerCatalogue<db::MariadbCatalogueReader, db::EMariadbNeedsPassword>(
            CatalogueDialect::MySQL,
            [&](const std::string& given) {
              // May run twice: first with the password found above, then with the one typed on the
              // terminal.
              return std::make_unique<db::MariadbCatalogueReader>(address, given);
            },
            password, project, stage, args, options, progress);
      });
#endif
}

}  // namespace

void AddReverseMariadb(CLI::App& reverse) {
  auto args = std::make_shared<MariadbArgs>();
  CLI::App* m = reverse.add_subcommand(
      "mariadb",
      "Read the catalogue of a MariaDB database (password from MYSQL_PWD, "
      "--password-file or a prompt)");
  m->add_option("DATABASE", args->database, "name of the database")->required();
  m->add_option("--host", args->host,
                "server host (default: MYSQL_HOST, else localhost through the local socket)");
  m->add_option("--port", args->port, "TCP port (default: MYSQL_TCP_PORT, else 3306)");
  m->add_option("--user", args->user, "user name (default: the login name)");
  m->add_option("--password-file", args->password_file, "file whose first line is the password");
  AddReverseOptions(*m, *args, "platform ID or name of the model (default: 40, MySQL 8 / MariaDB)");
  m->callback([args] { ExitStatus() = RunReverseMariadb(*args); });
}

}  // namespace dravelin::cli
