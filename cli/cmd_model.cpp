// dravelin info / save-as / dump: what a pipeline needs to inspect, convert and compare models.
#include <iostream>
#include <memory>

#include "cli/application.h"
#include "cli/commands.h"
#include "cli/save_as.h"
#include "cli/with_model.h"
#include "core/files/model_dump.h"
#include "core/files/projekt_files.h"
#include "core/format/xml_parser.h"
#include "core/platform/datetime.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "core/project/submodel_ops.h"

namespace dravelin::cli {

namespace {

// Registers the commands that print, dump, convert, create and migrate a model. Each callback
// hands WithModel a body that works on the project it receives, and the body's result becomes the
// exit status. The commands that write a file end in SaveAs with their own SaveFlags, after the
// checks that can still refuse the work. Option values live in shared pointers, because the parser
// fills them and the callbacks read them after registration has returned.
std::string DateTimeText(TDateTime t) {
  return FormatXmlDate(t) + " " + FormatXmlTime(t);
}

void PrintInfo(TProjekt& p) {
  std::cout << "platform: " << p.IDSERVER << '\n';
  std::cout << "stamp:\n"
            << "  project: " << p.Stamp.PROJECT << '\n'
            << "  model: " << p.Stamp.MODEL << '\n'
            << "  author: " << p.Stamp.AUTHOR << '\n'
            << "  company: " << p.Stamp.COMPANY << '\n'
            << "  version: " << p.Stamp.VERSION << '\n'
            << "  created: " << DateTimeText(p.Stamp.CREATED) << '\n'
            << "  modified: " << DateTimeText(p.Stamp.MODIFIED) << '\n';
  std::cout << "lists:\n";
  // Goes through whatever AllLists returns, so a list added there shows up here without a change;
  // empty lists are printed with 0.
  for (const TListCleared* list : p.AllLists())
    std::cout << "  " << list->ClassName() << ": " << list->Count() << '\n';
}

}  // namespace

void RegisterModelCommands(CLI::App& app) {
  // The option is bound to the string itself, while the callback holds a copy of the pointer and
  // so reads the parsed value.
  auto file = std::make_shared<std::string>();
  CLI::App* info = app.add_subcommand(
      "info", "Print a model's platform, stamp and the number of objects per list");
  info->add_option("FILE", *file, "model file (.dmx: XML, anything else: binary)")->required();
  info->callback([file] {
    ExitStatus() = WithModel(*file, ModelUse::Read, [](TProjekt& p, std::string&, TGlobal&) {
      PrintInfo(p);
      return kOk;
    });
  });

  auto dump_file = std::make_shared<std::string>();
  CLI::App* dump = app.add_subcommand(
      "dump", "Print every property and every object of a model, one field per line, for diffs");
  dump->add_option("FILE", *dump_file, "model file")->required();
  dump->callback([dump_file] {
    ExitStatus() = WithModel(*dump_file, ModelUse::Read, [](TProjekt& p, std::string&, TGlobal&) {
      // The lines are printed in the order DumpModel returns them, so two dumps can be compared
      // line by line.
      for (const std::string& line : DumpModel(p)) std::cout << line << '\n';
      return kOk;
    });
  });

  auto in = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  CLI::App* save_as = app.add_subcommand(
      "save-as", "Convert a model between the XML and the binary form (chosen by extension)");
  save_as->add_option("IN", *in, "model file to read")->required();
  save_as->add_option("OUT", *out, "model file to write (.dmx: XML, anything else: binary)")
      ->required();
  auto save_as_flags = std::make_shared<SaveFlags>();
  save_as_flags->AddTo(*save_as);
  save_as->callback([in, out, save_as_flags] {
    // The inner lambda may capture by reference because it runs during this WithModel call; the
    // outer one runs later and has to hold the pointers by value.
    ExitStatus() = WithModel(*in, ModelUse::Read, [&](TProjekt& p, std::string& stage, TGlobal&) {
      SaveAs(p, *out, *save_as_flags, stage);
      return kOk;
    });
  });

  auto new_file = std::make_shared<std::string>();
  auto platform = std::make_shared<std::string>();
  CLI::App* create = app.add_subcommand("new", "Create an empty model for a platform");
  create->add_option("FILE", *new_file, "model file to create (.dmx: XML, anything else: binary)")
      ->required();
  create->add_option("--platform", *platform, "platform ID or name (see dravelin platforms)")
      ->required();
  auto new_flags = std::make_shared<SaveFlags>();
  new_flags->AddTo(*create);
  create->callback([new_file, platform, new_flags] {
    // The empty path stands for no input file, so the body starts from a fresh project.
    ExitStatus() = WithModel({}, ModelUse::Read, [&](TProjekt& p, std::string& stage,
                                                     TGlobal& global) {
      const TTyp_sady* set = FindPlatform(global.TypeSets, *platform);
      // Checked before the project is touched, so a mistyped platform creates no file.
      if (!set) {
        std::cerr << "dravelin: unknown platform \"" << *platform << "\" (see dravelin platforms)\n";
        return int{kUsage};
      }
      // The platform has to be set first, because the referential defaults applied next depend on
      // it.
      p.SetServer(set->ID);
      p.ApplyPlatformRiDefaults();
      EnsureMainSubmodel(p);
      // One reading of the clock serves both fields, so a new model has equal created and modified
      // times.
      p.Stamp.CREATED = p.Stamp.MODIFIED = Now();
      SaveAs(p, *new_file, *new_flags, stage);
      return int{kOk};
    });
  });

  auto model = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  // Mode 0 applies when --key-mode is not given.
  auto key_mode = std::make_shared<int>(0);
  CLI::App* migrate = app.add_subcommand(
      "migrate", "Derive every foreign-key copy of a model (key migration over every entity)");
  migrate->add_option("MODEL", *model, "model file")->required();
  migrate->add_option("-o,--output", *output, "write the result here instead of over MODEL");
  migrate->add_option("--key-mode", *key_mode,
                      "0: copies per relationship; 3: copies unified by source or by name")
      ->check(CLI::IsMember({0, 3}));
  auto migrate_flags = std::make_shared<SaveFlags>();
  migrate_flags->AddTo(*migrate);
  migrate->callback([model, output, key_mode, migrate_flags] {
    ExitStatus() = WithModel(*model, ModelUse::NeedsPlatform, [&](TProjekt& p, std::string& stage,
                                                                  TGlobal&) {
      // Set before the migration starts, as it selects how the copies are made; it replaces the
      // mode the loaded model had.
      p.KeyMigrationMode = static_cast<uint8_t>(*key_mode);
      // A stopped migration may leave the project half changed in memory, so the command returns
      // without saving it.
      if (!p.MigrateAllEntities()) {
        std::cerr << *model << ": key migration stopped; the model was not saved\n";
        return int{kIoError};
      }
      // Taken after the migration and before the save, so that the snapshots show the attributes
      // with their migrated keys.
      p.TakeAttributeSnapshots();
      // Without --output the target is the input path itself; the same save flags apply in both
      // cases.
      SaveAs(p, output->empty() ? *model : *output, *migrate_flags, stage);
      return int{kOk};
    });
  });
}

}  // namespace dravelin::cli
