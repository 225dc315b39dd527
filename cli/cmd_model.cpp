// dravelin info / save-as / dump: what a pipeline needs to inspect, convert and compare models.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "core/persist/model_dump.h"
#include "core/persist/xml_parser.h"
#include "core/platform/datetime.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "core/project/projekt_files.h"

namespace dravelin::cli {

namespace {

// The message of a failure reading or writing a model, with the place of the fault.
std::string Describe(const std::exception& e) {
  if (const auto* tag = dynamic_cast<const EStreamTagError*>(&e))
    return std::string(tag->what()) + " (byte " + std::to_string(tag->offset()) + ")";
  if (const auto* xml = dynamic_cast<const EXmlParserError*>(&e))
    return std::string(xml->what()) + " (" + xml->where() + ")";
  return e.what();
}

// Runs body with a project; messages the core shows go to stderr; any failure is printed with
// the file it concerns and gives exit code 3.
template <class Body>
int WithModel(const std::string& path, Body body) {
  NonInteractiveDialogs dialogs(&std::cerr);
  ScopedDialogs scope(dialogs);
  TProjekt project;
  std::string stage = path;
  try {
    LoadModel(project, path);
    body(project, stage);
    return kOk;
  } catch (const std::exception& e) {
    std::cerr << stage << ": " << Describe(e) << '\n';
  }
  return kIoError;
}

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
  for (const TListCleared* list : p.AllLists())
    std::cout << "  " << list->ClassName() << ": " << list->Count() << '\n';
}

}  // namespace

void RegisterModelCommands(CLI::App& app) {
  auto file = std::make_shared<std::string>();
  CLI::App* info = app.add_subcommand(
      "info", "Print a model's platform, stamp and the number of objects per list");
  info->add_option("FILE", *file, "model file (.dmx: XML, anything else: binary)")->required();
  info->callback(
      [file] { ExitStatus() = WithModel(*file, [](TProjekt& p, std::string&) { PrintInfo(p); }); });

  auto dump_file = std::make_shared<std::string>();
  CLI::App* dump = app.add_subcommand(
      "dump", "Print every property and every object of a model, one field per line, for diffs");
  dump->add_option("FILE", *dump_file, "model file")->required();
  dump->callback([dump_file] {
    ExitStatus() = WithModel(*dump_file, [](TProjekt& p, std::string&) {
      for (const std::string& line : DumpModel(p)) std::cout << line << '\n';
    });
  });

  auto in = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  CLI::App* save_as = app.add_subcommand(
      "save-as", "Convert a model between the XML and the binary form (chosen by extension)");
  save_as->add_option("IN", *in, "model file to read")->required();
  save_as->add_option("OUT", *out, "model file to write (.dmx: XML, anything else: binary)")
      ->required();
  save_as->callback([in, out] {
    ExitStatus() = WithModel(*in, [out](TProjekt& p, std::string& stage) {
      stage = *out;
      p.SetLock(false);
      p.FileName = *out;
      p.Save(*out);
    });
  });
}

}  // namespace dravelin::cli
