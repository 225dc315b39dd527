// The subcommands of the dravelin program. Each Register* adds its subcommands to the app; the
// handler sets the exit code through the returned status.
#pragma once

#include <CLI/CLI.hpp>

namespace dravelin::cli {

// Exit codes of the program.
enum ExitCode : int { kOk = 0, kCheckErrors = 1, kUsage = 2, kIoError = 3 };

// Where a subcommand's handler leaves its exit code.
int& ExitStatus();

// eval EXPRESSION and expand FILE|-: the template language without a model.
void RegisterEvalCommands(CLI::App& app);
// info FILE, dump FILE and save-as IN OUT: read, list and convert model files.
void RegisterModelCommands(CLI::App& app);

// generate MODEL: the DDL script of a model (cmd_generate.cpp).
void RegisterGenerateCommand(CLI::App& app);

// check MODEL: the model check's report (cmd_check.cpp).
void RegisterCheckCommand(CLI::App& app);

// convert MODEL --platform P -o OUT: a model moved to another platform (cmd_convert.cpp).
void RegisterConvertCommand(CLI::App& app);

// copy SOURCE --tables ... --into TARGET: tables copied between models (cmd_copy.cpp).
void RegisterCopyCommand(CLI::App& app);

// gallery list|show|add|insert|remove: the gallery of model fragments (cmd_gallery.cpp).
void RegisterGalleryCommand(CLI::App& app);

// reverse firebird DATABASE -o MODEL: a model from a database catalogue (cmd_reverse.cpp).
void RegisterReverseCommand(CLI::App& app);

// layout MODEL [--submodel NAME|ID] -o OUT: a submodel laid out automatically (cmd_layout.cpp).
void RegisterLayoutCommand(CLI::App& app);

// render MODEL -o FILE: a diagram drawn to PNG, SVG or PDF (cmd_render.cpp).
void RegisterRenderCommand(CLI::App& app);

// "platforms" and "types PLATFORM" (cmd_platforms.cpp).
void RegisterPlatformCommands(CLI::App& app);

}  // namespace dravelin::cli
