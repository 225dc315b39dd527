// The dravelin command: everything a pipeline needs from a model, without a display.
#include <iostream>

#include "cli/commands.h"

namespace dravelin::cli {

int& ExitStatus() {
  // One variable serves the whole process: handlers write through the reference and main reads it
  // after parsing, so it stays kOk when no handler sets it.
  static int status = kOk;
  return status;
}

}  // namespace dravelin::cli

int main(int argc, char** argv) {
  using namespace dravelin::cli;
  CLI::App app{"Dravelin - database design tool"};
  app.set_version_flag("--version", std::string("dravelin ") + DRAVELIN_VERSION);
  // Zero subcommands must be allowed, or a bare call would be a parse error and never reach the
  // help text below.
  app.require_subcommand(0, 1);
  RegisterEvalCommands(app);
  RegisterPlatformCommands(app);
  RegisterModelCommands(app);
  RegisterCheckCommand(app);
  RegisterGenerateCommand(app);
  RegisterConvertCommand(app);
  RegisterCopyCommand(app);
  RegisterGalleryCommand(app);
  RegisterReverseCommand(app);
  RegisterLayoutCommand(app);
  RegisterRenderCommand(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 also throws for --help and --version; exit prints their text and returns 0, while its
    // other codes are folded into kUsage.
    const int code = app.exit(e);
    return code == 0 ? kOk : kUsage;
  }
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
    return kOk;
  }
  return ExitStatus();
}
