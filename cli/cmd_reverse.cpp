// dravelin reverse firebird: a model rebuilt from the catalogue of a Firebird database (a server
// database or a database file opened by the embedded engine), written atomically at the end.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "cli/application.h"
#include "cli/commands.h"
#include "cli/diagram_choice.h"
#include "cli/save_as.h"
#include "cli/with_model.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/reverse/reverse_run.h"
#include "layout/layout_submodel.h"
#ifdef DRAVELIN_HAVE_FIREBIRD
#include "db/firebird/fb_catalogue_source.h"
#endif

namespace dravelin::cli {

namespace {

struct ReverseArgs {
  std::string database, user, password_file, platform, output;
  std::vector<std::string> tables, exclude, skips;
  bool verbose = false;
  SaveFlags save;
};

// Comma-separated values of repeated options as one list.
std::vector<std::string> Words(const std::vector<std::string>& values) {
  std::vector<std::string> out;
  for (const std::string& value : values)
    for (const std::string& word : SplitLines(ReplaceAllNoCase(value, ",", "\n")))
      if (!Trim(word).empty()) out.push_back(Trim(word));
  return out;
}

// The password from ISC_PASSWORD, else the first line of the file, else asked on the terminal
// without echo when the program runs interactively; empty otherwise (the embedded engine needs
// none).
bool ReadPassword(const ReverseArgs& args, std::string& password) {
  if (const char* env = std::getenv("ISC_PASSWORD")) {
    password = env;
    return true;
  }
  if (!args.password_file.empty()) {
    std::ifstream in(args.password_file);
    if (!in) {
      std::cerr << "dravelin: cannot read the password file " << args.password_file << '\n';
      return false;
    }
    std::getline(in, password);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return true;
  }
  if (!isatty(STDIN_FILENO)) return true;  // no one to ask
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY);
  if (tty < 0) return true;
  termios old{};
  const bool echo_off = tcgetattr(tty, &old) == 0;
  if (echo_off) {
    termios quiet = old;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(tty, TCSAFLUSH, &quiet);
  }
  const char prompt[] = "Password: ";
  [[maybe_unused]] ssize_t written = write(tty, prompt, sizeof prompt - 1);
  char ch;
  while (read(tty, &ch, 1) == 1 && ch != '\n') password += ch;
  if (echo_off) tcsetattr(tty, TCSAFLUSH, &old);
  written = write(tty, "\n", 1);
  close(tty);
  return true;
}

// Progress on stderr: a bar rewritten in place on a terminal, one line per step otherwise.
class Progress {
 public:
  explicit Progress(int steps) : steps_(steps), terminal_(isatty(STDERR_FILENO)) {}
  ~Progress() {
    if (terminal_ && done_ > 0) std::cerr << '\n';
  }
  void Step(const std::string& what) {
    ++done_;
    if (!terminal_) {
      std::cerr << "[" << done_ << "/" << steps_ << "] " << what << '\n';
      return;
    }
    const int width = 30, filled = width * done_ / steps_;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] "
              << what << "\033[K" << std::flush;
  }

 private:
  int steps_, done_ = 0;
  bool terminal_;
};

int RunReverse(const ReverseArgs& args) {
#ifndef DRAVELIN_HAVE_FIREBIRD
  std::cerr << "dravelin: reverse firebird needs the build with the Firebird client "
               "(cmake -DDRAVELIN_DB=ON)\n";
  (void)args;
  return kUsage;
#else
  ReverseOptions options;
  for (const std::string& word : Words(args.skips))
    if (!options.Skip(word)) {
      std::cerr << "dravelin: unknown --skip keyword \"" << word
                << "\"; use one or more of: " << ReverseOptions::SkipKeywords() << '\n';
      return kUsage;
    }
  options.tables = Words(args.tables);
  options.exclude = Words(args.exclude);
  db::FirebirdLogin login{args.database, args.user, ""};
  if (login.user.empty())
    if (const char* env = std::getenv("ISC_USER")) login.user = env;
  if (!ReadPassword(args, login.password)) return kUsage;
  return WithModel("", ModelUse::Read, [&](TProjekt& project, std::string& stage, TGlobal& global) {
    stage = args.database;
    if (!args.platform.empty()) {
      const TTyp_sady* set = FindPlatform(global.TypeSets, args.platform);
      if (!set) {
        std::cerr << "dravelin: unknown platform \"" << args.platform
                  << "\" (see dravelin platforms)\n";
        return int{kUsage};
      }
      options.platform = set->ID;
    }
    Progress progress(19);
    tRevInterb reader;
    int queries = 0;
    {
      db::FirebirdCatalogueSource source(login);
      login.password.assign(login.password.size(), '\0');
      if (args.platform.empty() && source.Dialect() == 1) options.platform = 10;
      reader.Catalogue.Load(
          source, [&](const char* list) { progress.Step("reading " + std::string(list)); });
      queries = source.QueryCount();
    }
    const std::vector<std::string> unknown = SelectTables(reader.Catalogue, options);
    if (!unknown.empty()) {
      std::cerr << "dravelin: the database has no table " << unknown.front() << '\n';
      return int{kUsage};
    }
    if (args.verbose) reader.OnLog = [](const std::string& line) { std::cerr << line << '\n'; };
    progress.Step("building the model of " + std::to_string(reader.Catalogue.Tables.size()) +
                  " tables (catalogue read in " + std::to_string(queries) + " queries)");
    BuildReversedModel(reader, project, options);
    // the reader's grid is the starting placement; the layout replaces it when it succeeds
    progress.Step("laying out the diagram");
    const LayoutResult laid_out = LayoutSubmodel(project, 0, LayoutMeasure());
    if (!laid_out.ok)
      std::cerr << "dravelin: " << laid_out.error << "; the tables keep their places on a grid\n";
    progress.Step("writing " + args.output);
    SaveAs(project, args.output, args.save, stage);
    return int{kOk};
  });
#endif
}

}  // namespace

void RegisterReverseCommand(CLI::App& app) {
  auto args = std::make_shared<ReverseArgs>();
  CLI::App* reverse = app.add_subcommand("reverse", "Rebuild a model from an existing database");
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
  firebird->add_option("--platform", args->platform,
                       "platform ID or name of the model (default: 80, or 10 for a dialect-1 "
                       "database)");
  auto* tables = firebird->add_option("--tables", args->tables,
                                      "tables to take (comma-separated; default: all)");
  firebird->add_option("--exclude", args->exclude, "tables to leave out (comma-separated)")
      ->excludes(tables);
  firebird->add_option("--skip", args->skips,
                       "kinds to leave out (comma-separated): " + ReverseOptions::SkipKeywords());
  firebird->add_flag("-v,--verbose", args->verbose, "print the reader's log on stderr");
  firebird->add_option("-o,--output", args->output, "model file (.dmx: XML, anything else: binary)")
      ->required();
  args->save.AddTo(*firebird);
  firebird->callback([args] { ExitStatus() = RunReverse(*args); });
}

}  // namespace dravelin::cli
