// dravelin reverse firebird: a model rebuilt from the catalogue of a Firebird database (a server
// database or a database file opened by the embedded engine), written atomically at the end.
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli/cmd_reverse_shared.h"
#include "cli/commands.h"
#ifdef DRAVELIN_HAVE_FIREBIRD
#include "db/firebird/fb_catalogue_source.h"
#endif

namespace dravelin::cli {

namespace {

#ifdef DRAVELIN_HAVE_FIREBIRD
// The password from ISC_PASSWORD, else the first line of the file, else asked on the terminal
// without echo when the program runs interactively; empty otherwise (the embedded engine needs
// none).
bool ReadPassword(const ReverseArgs& args, std::string& password) {
  // A variable that is set but empty still counts: the password is then empty, the file is not
  // read and nothing is asked.
  if (const char* env = std::getenv("ISC_PASSWORD")) {
    password = env;
    return true;
  }
  if (!args.password_file.empty()) return ReadPasswordFile(args.password_file, password);
  // An empty result is no failure here; only an unreadable password file makes this function
  // answer false.
  AskPassword(password);
  return true;
}
#endif

// Settles the options and the login first, then reads the catalogue inside ReverseIntoModel, whose
// callback works on these locals by reference.
int RunReverse(const ReverseArgs& args) {
#ifndef DRAVELIN_HAVE_FIREBIRD
  (void)args;
  return MissingClient("firebird", "Firebird client");
#else
  ReverseOptions options;
  // Done before the password is fetched, so an unknown --skip keyword ends the run without a
  // prompt.
  if (const int status = ParseReverseOptions(args, options); status != kOk) return status;
  db::FirebirdLogin login{args.database, args.user, ""};
  if (login.user.empty())
    if (const char* env = std::getenv("ISC_USER")) login.user = env;
  if (!ReadPassword(args, login.password)) return kUsage;
  // Of the 19 steps BuildAndWrite takes three (building, layout, writing), which leaves 16 for the
  // lists that Load reports.
  return ReverseIntoModel(args, options, args.database, 19,
                          [&](TProjekt& project, std::string& stage, Progress& progress) {
                            tRevInterb reader;
                            int queries = 0;
                            {
                              // The source lives only in this block, so it is gone before the
                              // model is built.
                              db::FirebirdCatalogueSource source(login);
                              // Overwrites the password with zeros once the source is constructed;
                              // login cannot be used to connect again after this.
                              login.password.assign(login.password.size(), '\0');
                              // ReverseIntoModel has already applied --platform, so the dialect
                              // may decide only when that option is absent. A dialect-1 database
                              // then gets platform 10. This must come before BuildAndWrite, which
                              // reads options.
                              if (args.platform.empty() && source.Dialect() == 1)
                                options.platform = 10;
                              reader.Catalogue.Load(source, [&](const char* list) {
                                progress.Step("reading " + std::string(list));
                              });
                              // Taken here because source does not outlive the block.
                              queries = source.QueryCount();
                            }
                            return BuildAndWrite(reader, queries, project, stage, args, options,
                                                 progress);
                          });
#endif
}

}  // namespace

void RegisterReverseCommand(CLI::App& app) {
  auto args = std::make_shared<ReverseArgs>();
  CLI::App* reverse = app.add_subcommand("reverse", "Rebuild a model from an existing database");
  // One server subcommand must be named; reverse alone is a usage error of the parser.
  reverse->require_subcommand(1);
  CLI::App* firebird = reverse->add_subcommand(
      "firebird",
      "Read the catalogue of a Firebird database (password from ISC_PASSWORD, "
      "--password-file or a prompt)");
  firebird
      ->add_option("DATABASE", args->database,
                   "host[/port]:path of a server database, or the path of a database file for "
                   "the embedded engine")
      ->required();
  firebird->add_option("--user", args->user, "user name (default: ISC_USER)");
  firebird->add_option("--password-file", args->password_file,
                       "file whose first line is the password");
  AddReverseOptions(*firebird, *args,
                    "platform ID or name of the model (default: 80, or 10 for a dialect-1 "
                    "database)");
  firebird->callback([args] { ExitStatus() = RunReverse(*args); });
  // The other servers add their own subcommands, each with an argument object of its own.
  AddReverseSqlite(*reverse);
  AddReversePostgresql(*reverse);
  AddReverseSqlServer(*reverse);
  AddReverseMariadb(*reverse);
}

}  // namespace dravelin::cli
