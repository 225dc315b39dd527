// dravelin render: a diagram of a model drawn to a PNG image, an SVG document or PDF pages, by the
// same drawing the desktop program shows.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/diagram_choice.h"
#include "cli/with_model.h"
#ifdef DRAVELIN_HAVE_RENDER
#include "layout/layout_submodel.h"
#include "render/diagram_picture.h"
#include "render/gui_session.h"
#include "render/picture_file.h"
#endif

namespace dravelin::cli {

namespace {

// Turns the command-line values into one picture file. The callback of the render command hands
// the filled RenderArgs to RunRender, which first checks what needs no model, then opens the model
// through WithModel and resolves the names to a DiagramChoice. WritePicture encodes that diagram
// in memory and saves the bytes last, so an earlier failure leaves the output alone. The int
// passed back through these calls becomes ExitStatus(). A build without DRAVELIN_HAVE_RENDER
// registers the same command, but its RunRender prints a message and answers kUsage.
struct RenderArgs {
  std::string model, submodel, dfd, output;
  int32_t zoom = 100;
  bool single_page = false;
  bool layout = false;
};

#ifdef DRAVELIN_HAVE_RENDER

// Writes the picture of the chosen diagram in the output's format; the file is replaced only
// when the whole picture was made.
int WritePicture(const TProjekt& project, const render::DiagramChoice& which,
                 render::PictureFormat format, const RenderArgs& args) {
  render::DiagramPicture picture(project, which);
  const render::PictureFile made =
      render::EncodePicture(picture, format, args.zoom, args.single_page, project.FileName);
  // Empty bytes are the sign of failure. too_large then picks the status: kIoError for an encoder
  // failure, kUsage for a picture too big, since another --zoom or format can cure that.
  if (made.bytes.isEmpty()) {
    if (!made.too_large) {
      std::cerr << "dravelin: " << args.output << ": the picture could not be encoded\n";
      return kIoError;
    }
    std::cerr << "dravelin: the picture at " << args.zoom << " % is larger than an image can be";
    // The hint is given only for a positive largest_zoom; RunRender would refuse --zoom 0.
    if (made.largest_zoom > 0)
      std::cerr << "; --zoom " << made.largest_zoom << " or less fits, or write an SVG or PDF file";
    std::cerr << '\n';
    return kUsage;
  }
  if (format == render::PictureFormat::Pdf)
    std::cerr << args.output << ": " << made.pages << (made.pages == 1 ? " page\n" : " pages\n");
  // SaveFileBytes answers an error text, and an empty one means the file was saved.
  if (const QString error = render::SaveFileBytes(QString::fromStdString(args.output), made.bytes);
      !error.isEmpty()) {
    std::cerr << args.output << ": " << error.toStdString() << '\n';
    return kIoError;
  }
  return kOk;
}

int RunRender(const RenderArgs& args) {
  const auto format = render::PictureFormatOf(args.output);
  if (!format) {
    std::cerr << "dravelin: the output must end in .png, .svg or .pdf: " << args.output << '\n';
    return kUsage;
  }
  if (args.layout && !args.dfd.empty()) {
    std::cerr << "dravelin: --layout lays out submodels, not data-flow levels\n";
    return kUsage;
  }
  // Both ends are allowed, and the range is checked for PDF output as well.
  if (args.zoom < 1 || args.zoom > 1000) {
    std::cerr << "dravelin: --zoom must be between 1 and 1000 (percent)\n";
    return kUsage;
  }
  // Qt is started only after the argument checks, so a usage error costs nothing, and before the
  // layout measure and the picture are made.
  render::EnsureGuiApplication();
  return WithModel(args.model, ModelUse::Read, [&](TProjekt& project, std::string&, TGlobal&) {
    render::DiagramChoice which;
    // --dfd is looked at first, so a --submodel given with it has no effect.
    if (!args.dfd.empty()) {
      which.dfd_level = FindDataFlowLevel(project, args.dfd);
      if (!which.dfd_level) {
        std::cerr << args.model << ": no process \"" << args.dfd
                  << "\" (a process ID or name, or top)\n";
        // The returns of a lambda must agree in type, and WritePicture answers int, so the status
        // is converted here.
        return int{kUsage};
      }
    } else if (const auto submodel = FindSubmodel(project, args.submodel)) {
      which.submodel = *submodel;
    } else {
      std::cerr << args.model << ": no submodel \"" << args.submodel << "\"\n";
      return int{kUsage};
    }
    // the picture only: the model file is not written
    if (args.layout && !which.dfd_level) {
      // The layout changes the project in memory, so it must run before WritePicture draws from
      // it.
      const LayoutResult laid_out = LayoutSubmodel(project, which.submodel, LayoutMeasure());
      if (!laid_out.ok) {
        std::cerr << args.model << ": " << laid_out.error << "; nothing was written\n";
        return int{kIoError};
      }
    }
    return WritePicture(project, which, *format, args);
  });
}

#else

int RunRender(const RenderArgs&) {
  std::cerr << "dravelin: render needs the build with Qt (configure with -DDRAVELIN_GUI=ON)\n";
  return kUsage;
}

#endif

}  // namespace

void RegisterRenderCommand(CLI::App& app) {
  // The options store into this object and the callback runs after this function has returned, so
  // the callback's shared pointer keeps it alive.
  auto args = std::make_shared<RenderArgs>();
  CLI::App* render = app.add_subcommand(
      "render", "Draw a diagram of a model to a PNG image, an SVG document or PDF pages");
  render->add_option("MODEL", args->model, "model file (it is not changed)")->required();
  render->add_option("--submodel", args->submodel, "submodel name or ID (default: the main one)");
  render->add_option("--dfd", args->dfd,
                     "a data-flow level instead: the process ID or name whose decomposition it "
                     "is, or top");
  render->add_option("-o,--output", args->output, "picture file: .png, .svg or .pdf")->required();
  render->add_option("--zoom", args->zoom, "zoom in percent for PNG and SVG (default 100)");
  render->add_flag("--single-page", args->single_page,
                   "PDF: the whole diagram on one page instead of the printed pages");
  render->add_flag("--layout", args->layout,
                   "lay the submodel out automatically first (the picture only; the model file "
                   "is not changed)");
  render->callback([args] { ExitStatus() = RunRender(*args); });
}

}  // namespace dravelin::cli
