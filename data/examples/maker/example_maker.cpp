// example_maker orders|focused --platform ID -o FILE [--definitions FILE]
// Writes an example model for one platform (".dmx": XML, anything else: binary). The output is
// the same on every run: the clock is fixed and every GUID comes from a fixed seed.
#include <CLI/CLI.hpp>

#include <iostream>

#include "core/files/glob.h"
#include "core/platform/datetime.h"
#include "core/platform/dialogs.h"
#include "core/platform/random.h"
#include "core/platforms/list_sady.h"
#include "core/project/submodel_ops.h"
#include "data/examples/maker/example_models.h"

namespace {

using namespace dravelin;

// The moment every example model was made and last changed: 1 March 2024, 09:30.
TDateTime FixedMoment() {
  TDateTime date = 0, time = 0;
  TryEncodeDate(2024, 3, 1, date);
  TryEncodeTime(9, 30, 0, 0, time);
  return ComposeDateTime(date, time);
}

int Make(const std::string& which, int32_t platform, const std::string& output,
         const std::string& definitions) {
  NonInteractiveDialogs dialogs(&std::cerr);
  ScopedDialogs scope(dialogs);
  SetClock(FixedMoment);
  GlobalRandom().Seed(20240301u);  // the diagram places loose flow ends at random
  // the shipped definitions only, without the user's settings, so that every machine makes the
  // same model
  TGlobal global;
  global.filedef = definitions;
  global.LoadTypeSets();
  if (global.DefinitionsMissing) {
    std::cerr << "example_maker: no platforms in \"" << definitions << "\"\n";
    return 2;
  }
  TProjekt project(&global.Models, ProjectDefaults{});
  project.SetServer(platform);
  if (!project.TypeSet) {
    std::cerr << "example_maker: unknown platform " << platform << '\n';
    return 2;
  }
  EnsureMainSubmodel(project);
  project.Stamp.CREATED = project.Stamp.MODIFIED = FixedMoment();
  examples::ExampleBuilder builder(project);
  builder.EnableGeneration();
  if (which == "orders")
    examples::BuildOrdersModel(builder);
  else
    examples::BuildFocusedModel(builder);
  builder.Finish();
  examples::AssignFixedGuids(project, 20240301u + static_cast<uint64_t>(platform));
  project.MakeBackup = false;
  project.FileName = output;
  project.Save(output);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes an example model of Dravelin for a platform"};
  std::string which, output;
  std::string definitions = std::string(DRAVELIN_SOURCE_DATA_DIR) + "/Dravelin.TS2";
  int32_t platform = 0;
  app.add_option("MODEL", which, "orders or focused")
      ->required()
      ->check(CLI::IsMember({"orders", "focused"}));
  app.add_option("--platform", platform, "platform ID (see dravelin platforms)")->required();
  app.add_option("-o,--output", output, "model file (.dmx: XML, anything else: binary)")
      ->required();
  app.add_option("--definitions", definitions, "definition file instead of the shipped one");
  CLI11_PARSE(app, argc, argv);
  try {
    return Make(which, platform, output, definitions);
  } catch (const std::exception& e) {
    std::cerr << "example_maker: " << e.what() << '\n';
  }
  return 3;
}
