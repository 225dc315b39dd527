// What the `dravelin reverse <server>` commands share: their options, the progress display, and
// the model built and written once a reader has its catalogue.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/save_as.h"
#include "core/reverse/rev_catalogue.h"
#include "core/reverse/reverse_run.h"

namespace dravelin {
class TGlobal;
}

namespace dravelin::cli {

struct ReverseArgs {
  std::string database, user, password_file, platform, output;
  std::vector<std::string> tables, exclude, skips;
  bool verbose = false;
  SaveFlags save;
};

// Progress on stderr: a bar rewritten in place on a terminal, one line per step otherwise.
class Progress {
 public:
  explicit Progress(int steps);
  ~Progress();
  void Step(const std::string& what);

 private:
  int steps_, done_ = 0;
  bool terminal_;
};

// Adds the options every reverse command has: --platform (its help text given), --tables or
// --exclude, --skip, -v, -o and the save flags.
void AddReverseOptions(CLI::App& command, ReverseArgs& args, const std::string& platform_help);

// The run's options from the arguments: the skipped kinds and the chosen tables. Answers kUsage
// (the message printed) for an unknown --skip keyword, else kOk.
int ParseReverseOptions(const ReverseArgs& args, ReverseOptions& options);

// Sets options.platform from --platform when given; answers false (the message printed) when no
// type set has that ID or name.
bool ChoosePlatform(const ReverseArgs& args, const TGlobal& global, ReverseOptions& options);

// The message and status of a build without the command's database client library.
int MissingClient(const char* command, const char* library);

// The part of every reverse command around its reading: a new project, --platform over the
// default in options, the progress display of steps steps, stage naming the database in
// messages; then read, which reads the catalogue and answers BuildAndWrite's status.
int ReverseIntoModel(const ReverseArgs& args, ReverseOptions& options, const std::string& stage,
                     int steps, const std::function<int(TProjekt&, std::string&, Progress&)>& read);

// The end of every reverse command once the catalogue is read and its tables ticked (unknown:
// the names of --tables and --exclude that name no table): the model built into project and
// written to the output. Answers the exit status.
int BuildAndWrite(tRevReader& reader, const std::vector<std::string>& unknown, size_t tables,
                  int queries, TProjekt& project, std::string& stage, const ReverseArgs& args,
                  const ReverseOptions& options, Progress& progress);
// The same for a reader whose catalogue was read with queries queries: its tables ticked by
// options first.
template <class Reader>
int BuildAndWrite(Reader& reader, int queries, TProjekt& project, std::string& stage,
                  const ReverseArgs& args, const ReverseOptions& options, Progress& progress) {
  return BuildAndWrite(reader, SelectTables(reader.Catalogue, options),
                       reader.Catalogue.Tables.size(), queries, project, stage, args, options,
                       progress);
}

// The first line of the file as the password (a trailing CR dropped); false, the message
// printed, when the file cannot be read.
bool ReadPasswordFile(const std::string& file, std::string& password);
// Asks for the password on the terminal without echo when the program runs interactively;
// leaves it empty otherwise.
void AskPassword(std::string& password);

// Reads a server's catalogue into a neutral catalogue of the dialect and builds the model from it.
// connect(password) makes the server's reader (Source, with Read(progress) and QueryCount()) and
// throws NeedsPassword when the server wants a password and the one given is empty: the terminal
// is asked then, and connect tried once more. The password is wiped once connected.
template <class Source, class NeedsPassword, class Connect>
int ReadServerCatalogue(CatalogueDialect dialect, const Connect& connect, std::string& password,
                        TProjekt& project, std::string& stage, const ReverseArgs& args,
                        const ReverseOptions& options, Progress& progress) {
  tRevCatalogue reader;
  reader.Dialect = dialect;
  int queries = 0;
  {
    std::unique_ptr<Source> source;
    try {
      source = connect(password);
    } catch (const NeedsPassword&) {
      if (!password.empty()) throw;
      AskPassword(password);
      if (password.empty()) throw;
      source = connect(password);
    }
    password.assign(password.size(), '\0');
    reader.Catalogue =
        source->Read([&](const char* part) { progress.Step("reading " + std::string(part)); });
    queries = source->QueryCount();
  }
  return BuildAndWrite(reader, queries, project, stage, args, options, progress);
}

// Add `reverse sqlite`, `postgresql`, `sqlserver` and `mariadb` to the reverse command.
void AddReverseSqlite(CLI::App& reverse);
void AddReversePostgresql(CLI::App& reverse);
void AddReverseSqlServer(CLI::App& reverse);
void AddReverseMariadb(CLI::App& reverse);

}  // namespace dravelin::cli
