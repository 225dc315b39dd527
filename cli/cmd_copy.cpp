// dravelin copy: tables (with their columns, keys, indexes and the relationships among them) copied
// from one model into another, their types converted when the platforms differ.
#include <memory>

#include "cli/commands.h"
#include "cli/fragments.h"
#include "cli/with_model.h"
#include "core/project/copy_selection.h"
#include "core/project/schranka.h"

namespace dravelin::cli {

namespace {

struct CopyArgs {
  std::string source;
  std::vector<std::string> tables;
  bool with_related = false;
  PasteArgs paste;
};

// Works in two steps joined by global.Clipboard: the chosen tables of the source are copied into
// it, then pasted into the model file that args.paste describes. The source stays open meanwhile,
// because the paste runs inside its callback.
int RunCopy(const CopyArgs& args) {
  return WithModel(args.source, ModelUse::Read,
                   [&](TProjekt& source, std::string& stage, TGlobal& global) {
                     std::vector<int32_t> entities;
                     // Has to come first, as it turns the names into the entity ids the later
                     // steps work on; if it fails, nothing is copied or pasted.
                     if (!FindTables(source, args.tables, entities)) return int{kUsage};
                     // Replaces the list with the widened one before the copy, so the added tables
                     // travel in the same clipboard content.
                     if (args.with_related) entities = WithKeyParents(source, entities);
                     CopyEntities(global.Clipboard, source, entities);
                     // The paste's own status becomes the exit status of the command.
                     return PasteIntoModelFile(global.Clipboard, args.paste, global, stage);
                   });
}

}  // namespace

void RegisterCopyCommand(CLI::App& app) {
  auto args = std::make_shared<CopyArgs>();
  CLI::App* copy = app.add_subcommand(
      "copy",
      "Copy tables with their columns, keys, indexes and the relationships among them "
      "from one model into another");
  copy->add_option("SOURCE", args->source, "model file to copy from (it is not changed)")
      ->required();
  copy->add_option("--tables", args->tables, "tables to copy, by name (comma-separated)")
      ->required();
  copy->add_flag("--with-related", args->with_related,
                 "also copy every table the chosen ones take foreign keys from, so that they stay "
                 "foreign keys");
  args->paste.AddTo(*copy);
  // Holds args by shared pointer, since the options, those of the paste included, write into it
  // after this function has returned.
  copy->callback([args] { ExitStatus() = RunCopy(*args); });
}

}  // namespace dravelin::cli
