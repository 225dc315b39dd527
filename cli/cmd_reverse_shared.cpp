// The pieces the reverse commands share.
#include "cli/cmd_reverse_shared.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "cli/application.h"
#include "cli/commands.h"
#include "cli/diagram_choice.h"
#include "cli/with_model.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"
#include "layout/layout_submodel.h"

namespace dravelin::cli {

namespace {

// Comma-separated values of repeated options as one list.
std::vector<std::string> Words(const std::vector<std::string>& values) {
  // Commas become line breaks so that SplitLines can cut the value; blank pieces are dropped. The
  // values "a, b,,c" and "d" give a, b, c, d. A name that holds a comma cannot be passed this way.
  std::vector<std::string> out;
  for (const std::string& value : values)
    for (const std::string& word : SplitLines(ReplaceAllNoCase(value, ",", "\n")))
      if (!Trim(word).empty()) out.push_back(Trim(word));
  return out;
}

}  // namespace

Progress::Progress(int steps) : steps_(steps), terminal_(isatty(STDERR_FILENO)) {}

// Ends the line of the bar, so that later output starts on a fresh one.
Progress::~Progress() {
  if (terminal_ && done_ > 0) std::cerr << '\n';
}

void Progress::Step(const std::string& what) {
  ++done_;
  if (!terminal_) {
    std::cerr << "[" << done_ << "/" << steps_ << "] " << what << '\n';
    return;
  }
  // Multiplying before dividing keeps the integer fraction: step 3 of 12 fills 30 * 3 / 12 = 7
  // places. The min holds the bar at 30 if more steps come than announced, as a negative count of
  // blanks would break the string. steps_ must not be 0.
  const int width = 30, filled = width * std::min(done_, steps_) / steps_;
  // The carriage return goes back over the old bar, and the escape sequence erases what a longer
  // earlier text left behind.
  std::cerr << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] " << what
            << "\033[K" << std::flush;
}

void AddReverseOptions(CLI::App& command, ReverseArgs& args, const std::string& platform_help) {
  command.add_option("--platform", args.platform, platform_help);
  // Kept so that --exclude can name it: the parser refuses the two together.
  auto* tables =
      command.add_option("--tables", args.tables, "tables to take (comma-separated; default: all)");
  command.add_option("--exclude", args.exclude, "tables to leave out (comma-separated)")
      ->excludes(tables);
  command.add_option("--skip", args.skips,
                     "kinds to leave out (comma-separated): " + ReverseOptions::SkipKeywords());
  command.add_flag("-v,--verbose", args.verbose, "print the reader's log on stderr");
  command.add_option("-o,--output", args.output, "model file (.dmx: XML, anything else: binary)")
      ->required();
  args.save.AddTo(command);
}

int ParseReverseOptions(const ReverseArgs& args, ReverseOptions& options) {
  for (const std::string& word : Words(args.skips))
    if (!options.Skip(word)) {
      std::cerr << "dravelin: unknown --skip keyword \"" << word
                << "\"; use one or more of: " << ReverseOptions::SkipKeywords() << '\n';
      return kUsage;
    }
  // Only split here; whether the names exist is known once the catalogue is read, and
  // BuildAndWrite reports it.
  options.tables = Words(args.tables);
  options.exclude = Words(args.exclude);
  return kOk;
}

bool ChoosePlatform(const ReverseArgs& args, const TGlobal& global, ReverseOptions& options) {
  // Without --platform the command's own default in options stands.
  if (args.platform.empty()) return true;
  const TTyp_sady* set = FindPlatform(global.TypeSets, args.platform);
  if (!set) {
    std::cerr << "dravelin: unknown platform \"" << args.platform
              << "\" (see dravelin platforms)\n";
    return false;
  }
  options.platform = set->ID;
  return true;
}

int MissingClient(const char* command, const char* library) {
  std::cerr << "dravelin: reverse " << command << " needs the build with the " << library
            << " (cmake -DDRAVELIN_DB=ON)\n";
  return kUsage;
}

int ReverseIntoModel(const ReverseArgs& args, ReverseOptions& options, const std::string& stage,
                     int steps,
                     const std::function<int(TProjekt&, std::string&, Progress&)>& read) {
  return WithModel("", ModelUse::Read, [&](TProjekt& project, std::string& at, TGlobal& global) {
    at = stage;
    // Needs the type sets of the opened session, so it runs here, yet before read: an unknown
    // platform ends the run before the database is contacted.
    if (!ChoosePlatform(args, global, options)) return int{kUsage};
    Progress progress(steps);
    return read(project, at, progress);
  });
}

int BuildAndWrite(tRevReader& reader, const std::vector<std::string>& unknown, size_t tables,
                  int queries, TProjekt& project, std::string& stage, const ReverseArgs& args,
                  const ReverseOptions& options, Progress& progress) {
  // Names the first unknown table only, and stops before anything is built or written.
  if (!unknown.empty()) {
    std::cerr << "dravelin: the database has no table " << unknown.front() << '\n';
    return kUsage;
  }
  if (args.verbose) reader.OnLog = [](const std::string& line) { std::cerr << line << '\n'; };
  progress.Step("building the model of " + std::to_string(tables) + " tables (catalogue read in " +
                std::to_string(queries) + " queries)");
  BuildReversedModel(reader, project, options);
  // the reader's grid is the starting placement; the layout replaces it when it succeeds
  progress.Step("laying out the diagram");
  // A failed layout is only a warning here, and the model is still written.
  const LayoutResult laid_out = LayoutSubmodel(project, 0, LayoutMeasure());
  if (!laid_out.ok)
    std::cerr << "dravelin: " << laid_out.error << "; the tables keep their places on a grid\n";
  progress.Step("writing " + args.output);
  SaveAs(project, args.output, args.save, stage);
  return kOk;
}

bool ReadPasswordFile(const std::string& file, std::string& password) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "dravelin: cannot read the password file " << file << '\n';
    return false;
  }
  // getline removes the line feed but not the CR of a CRLF file, so "abc\r\n" needs the next line
  // to become "abc". An empty file gives an empty password and still answers true.
  std::getline(in, password);
  if (!password.empty() && password.back() == '\r') password.pop_back();
  return true;
}

void AskPassword(std::string& password) {
  if (!isatty(STDIN_FILENO)) return;  // no one to ask
  // Talking to the terminal directly keeps the prompt out of redirected output.
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY);
  if (tty < 0) return;
  termios old{};
  // If the terminal's settings cannot be read, they are neither changed nor restored.
  const bool echo_off = tcgetattr(tty, &old) == 0;
  if (echo_off) {
    // Works on a copy, because old is needed to bring the echo back.
    termios quiet = old;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(tty, TCSAFLUSH, &quiet);
  }
  const char prompt[] = "Password: ";
  // The minus 1 leaves out the terminating null of the array.
  [[maybe_unused]] ssize_t written = write(tty, prompt, sizeof prompt - 1);
  // Read byte by byte up to the line feed, the end of input or an error. The bytes are appended,
  // so the caller passes an empty password.
  char ch;
  while (read(tty, &ch, 1) == 1 && ch != '\n') password += ch;
  if (echo_off) tcsetattr(tty, TCSAFLUSH, &old);
  // The Enter key was not echoed, so the line break is written here.
  written = write(tty, "\n", 1);
  close(tty);
}

}  // namespace dravelin::cli
