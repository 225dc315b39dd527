// dravelin reverse postgresql: a model rebuilt from the catalogue of a PostgreSQL database,
// written atomically at the end.
#include <memory>

#include "cli/cmd_reverse_shared.h"
#include "cli/commands.h"
#ifdef DRAVELIN_HAVE_POSTGRESQL
#include "db/postgresql/pg_catalogue_reader.h"
#endif

namespace dravelin::cli {

namespace {

// The type set of PostgreSQL 13 and later.
constexpr int32_t kPostgresqlPlatform = 30;

int RunReversePostgresql(const ReverseArgs& args) {
#ifndef DRAVELIN_HAVE_POSTGRESQL
  (void)args;
  return MissingClient("postgresql", "PostgreSQL client");
#else
  ReverseOptions options;
  options.platform = kPostgresqlPlatform;
  if (const int status = ParseReverseOptions(args, options); status != kOk) return status;
  std::string password;
  if (!args.password_file.empty() && !ReadPasswordFile(args.password_file, password)) return kUsage;
  // messages name "the database": the connection string may hold what is not to be shown
  return ReverseIntoModel(
      args, options, "the database", 9,
      [&](TProjekt& project, std::string& stage, Progress& progress) {
        // libpq finds PGPASSWORD or the password file itself; the terminal is asked only when
        // the server wants a password none of them gave
        return ReadServerCatalogue<db::PgCatalogueReader, db::EPostgresNeedsPassword>(
            CatalogueDialect::PostgreSQL,
            [&](const std::string& given) {
              return std::make_unique<db::PgCatalogueReader>(args.database, given);
            },
            password, project, stage, args, options, progress);
      });
#endif
}

}  // namespace

void AddReversePostgresql(CLI::App& reverse) {
  auto args = std::make_shared<ReverseArgs>();
  CLI::App* pg = reverse.add_subcommand(
      "postgresql",
      "Read the catalogue of a PostgreSQL database (password from PGPASSWORD, the password "
      "file of libpq, --password-file or a prompt)");
  pg->add_option("CONNINFO", args->database,
                 "a libpq connection string (\"host=h port=p dbname=d user=u\") or URI; "
                 "PGHOST, PGPORT, PGUSER, PGDATABASE fill what it leaves out")
      ->required();
  pg->add_option("--password-file", args->password_file, "file whose first line is the password");
  AddReverseOptions(*pg, *args, "platform ID or name of the model (default: 30, PostgreSQL 13)");
  pg->callback([args] { ExitStatus() = RunReversePostgresql(*args); });
}

}  // namespace dravelin::cli
