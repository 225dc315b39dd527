// dravelin reverse sqlite: a model rebuilt from the schema of a SQLite database file (opened
// read-only), written atomically at the end.
#include <memory>

#include "cli/cmd_reverse_shared.h"
#include "cli/commands.h"
#include "core/reverse/rev_catalogue.h"
#ifdef DRAVELIN_HAVE_SQLITE
#include "db/sqlite/sqlite_catalogue_reader.h"
#endif

namespace dravelin::cli {

namespace {

// The type set of SQLite 3.
constexpr int32_t kSqlitePlatform = 50;

// Follows the same path as the server commands but needs no login: the path in args.database both
// opens the file and names it in messages.
int RunReverseSqlite(const ReverseArgs& args) {
#ifndef DRAVELIN_HAVE_SQLITE
  (void)args;
  return MissingClient("sqlite", "SQLite library");
#else
  ReverseOptions options;
  // Stands unless --platform is given, which ReverseIntoModel applies before the file is opened.
  options.platform = kSqlitePlatform;
  if (const int status = ParseReverseOptions(args, options); status != kOk) return status;
  // Three of the seven steps belong to BuildAndWrite, so four are left for reading the schema.
  return ReverseIntoModel(args, options, args.database, 7,
                          [&](TProjekt& project, std::string& stage, Progress& progress) {
                            tRevCatalogue reader;
                            // A neutral catalogue does not know its origin, so the dialect is set
                            // before the model is built from it.
                            reader.Dialect = CatalogueDialect::SQLite;
                            int queries = 0;
                            {
                              // The block ends the reader's life before the model is built; the
                              // catalogue and the query count are what remains of it.
                              db::SqliteCatalogueReader source(args.database);
                              reader.Catalogue = source.Read([&](const char* part) {
                                progress.Step("reading " + std::string(part));
                              });
                              queries = source.QueryCount();
                            }
                            return BuildAndWrite(reader, queries, project, stage, args, options,
                                                 progress);
                          });
#endif
}

}  // namespace

void AddReverseSqlite(CLI::App& reverse) {
  auto args = std::make_shared<ReverseArgs>();
  CLI::App* sqlite = reverse.add_subcommand(
      "sqlite", "Read the schema of a SQLite database file (opened read-only)");
  sqlite->add_option("FILE", args->database, "the database file")->required();
  AddReverseOptions(*sqlite, *args, "platform ID or name of the model (default: 50, SQLite 3)");
  sqlite->callback([args] { ExitStatus() = RunReverseSqlite(*args); });
}

}  // namespace dravelin::cli
