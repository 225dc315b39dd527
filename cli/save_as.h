// How the commands that write a model save it: the flags that allow a risky save and the save
// under a new name, so every command replaces files the same way.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "core/project/projekt.h"

namespace dravelin::cli {

// What the user allows a command's save: by default it refuses a read-only file and a binary
// file that would cut texts.
struct SaveFlags {
  bool replace_read_only = false;
  bool allow_truncation = false;

  // Adds --replace-read-only and --allow-truncation to the command.
  void AddTo(CLI::App& command);
};

// Saves the project under file (the lock follows the file); stage becomes the file, so a failure
// is reported against it. Throws what TProjekt::Save throws.
void SaveAs(TProjekt& p, const std::string& file, const SaveFlags& flags, std::string& stage);

}  // namespace dravelin::cli
