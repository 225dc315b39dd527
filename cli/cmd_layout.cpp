// dravelin layout: a model whose submodel was laid out automatically, saved as a new file.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/save_as.h"
#include "cli/with_model.h"
#include "cli/diagram_choice.h"
#include "layout/layout_submodel.h"

namespace dravelin::cli {

namespace {

// Finds one submodel, lays out its diagram in the loaded project and writes the result to the
// output path. RunLayout does this inside WithModel, and each step runs only if the one before
// succeeded, so an unknown submodel or a failed layout returns before SaveAs.
struct LayoutArgs {
  std::string model, submodel, output;
  SaveFlags save;
};

int RunLayout(const LayoutArgs& args) {
  return WithModel(
      args.model, ModelUse::Read, [&](TProjekt& project, std::string& stage, TGlobal&) {
        // Without --submodel the text is empty, and FindSubmodel is still called with it.
        const auto submodel = FindSubmodel(project, args.submodel);
        if (!submodel) {
          std::cerr << "dravelin: the model has no submodel \"" << args.submodel << "\"\n";
          return int{kUsage};
        }
        // Changes the project in memory; only the SaveAs below puts the new layout into a file.
        const LayoutResult result = LayoutSubmodel(project, *submodel, LayoutMeasure());
        if (!result.ok) {
          std::cerr << args.model << ": " << result.error << "; nothing was written\n";
          return int{kIoError};
        }
        SaveAs(project, args.output, args.save, stage);
        return int{kOk};
      });
}

}  // namespace

void RegisterLayoutCommand(CLI::App& app) {
  // The callback's copy keeps the parsed values alive after this function returns.
  auto args = std::make_shared<LayoutArgs>();
  CLI::App* layout = app.add_subcommand(
      "layout", "Lay out a submodel's diagram automatically and save the model as a new file");
  layout->add_option("MODEL", args->model, "model file to lay out (it is not changed)")->required();
  layout->add_option("--submodel", args->submodel,
                     "submodel NAME or ID to lay out (default: the main submodel)");
  layout
      ->add_option("-o,--output", args->output,
                   "laid-out model file (.dmx: XML, anything else: binary)")
      ->required();
  args->save.AddTo(*layout);
  layout->callback([args] { ExitStatus() = RunLayout(*args); });
}

}  // namespace dravelin::cli
