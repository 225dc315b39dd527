// The main window's commands on a whole model: a new model, the model check, the generated
// script with its dialog, the conversion to another platform, and the export of a diagram.
#include <QFileInfo>
#include <QInputDialog>
#include <QTabWidget>

#include "core/generator/calc.h"
#include "core/generator/generation_run.h"
#include "core/generator/run_check.h"
#include "core/platform/calc_error.h"
#include "core/platform/dialogs.h"
#include "core/project/model_check.h"
#include "core/project/projekt.h"
#include "gui/conversion_dialog.h"
#include "gui/diagram_view.h"
#include "gui/generation_dialog.h"
#include "gui/main_window.h"
#include "gui/script_view.h"
#include "render/picture_file.h"

namespace dravelin::gui {

namespace {

// A report's lines as the text of a script window.
QString ReportText(const TextLines& lines) {
  QString text;
  for (const std::string& line : lines) text += QString::fromStdString(line) + "\n";
  return text;
}

}  // namespace

// Names and platforms are filled in the same order, so a name's position in the one is the
// platform's position in the other. Cancelling leaves chosen false. With no platforms the name is
// not in the list, and the contains test keeps the -1 of indexOf from becoming an index.
void MainWindow::ChoosePlatformAndCreate() {
  const auto platforms = workspace_.Platforms();
  QStringList names;
  for (const auto& platform : platforms) names << QString::fromStdString(platform.second);
  bool chosen = false;
  const QString name = QInputDialog::getItem(this, tr("New Model"), tr("Database platform:"), names,
                                             0, false, &chosen);
  if (chosen && names.contains(name))
    newModel(platforms[static_cast<size_t>(names.indexOf(name))].first);
}

// The tree is rebuilt first, so the new project is already listed when its diagram opens. The
// empty choice asks for the default diagram.
void MainWindow::newModel(int32_t platform) {
  TProjekt& project = workspace_.New(platform);
  RefreshTree();
  showDiagram(&project, {});
}

// The view is made without a parent because addTab gives it to the tab widget, which then owns it.
// The pointer returned is good only while that tab's page exists.
ScriptView* MainWindow::ShowScript(const QString& title, const QString& text, bool read_only) {
  auto* view = new ScriptView(text, read_only);
  tabs_->setCurrentIndex(tabs_->addTab(view, title));
  return view;
}

// One check feeds two outputs: the findings are only counted for the log line, while the window
// shows the project's CheckMessages, which are therefore read after CheckModel has run.
void MainWindow::checkModel() {
  TProjekt* project = CurrentProject();
  if (!project) return;
  std::vector<CheckFinding> findings;
  CheckModel(*project, {}, &findings);
  log(tr("Checked %1: %2 errors, %3 warnings.")
          .arg(QString::fromStdString(DisplayName(*project)))
          .arg(CountFindings(findings, CheckSeverity::Error))
          .arg(CountFindings(findings, CheckSeverity::Warning)));
  ShowScript(tr("Check – %1").arg(QString::fromStdString(DisplayName(*project))),
             ReportText(project->CheckMessages), true);
}

// Answers null when no script window was opened: there is no current project, the user cancelled
// after the model check, or generation threw and the error was shown. The tab is added only once
// the whole script exists, so a failure leaves no half-filled window.
ScriptView* MainWindow::generateScript() {
  TProjekt* project = CurrentProject();
  if (!project) return nullptr;
  std::string script;
  try {
    RunSettings settings = SettingsFromProject(*project);
    settings.file_access = ModelTemplateAccess(project->FileName, workspace_.DefinitionsFile());
    settings.check = ModelCheckBeforeRun({});
    Tgenerator generator(*project);
    script = GenerateScript(*project, generator, settings);
  } catch (const EGenerationCancelled&) {
    return nullptr;  // the user chose not to generate a model with errors
  } catch (const std::exception& e) {
    CurrentDialogs().Show(DialogKind::Error, e.what(), DialogButtons::Ok);
    return nullptr;
  }
  // The last extension gives way to .sql: "orders.abc" becomes "orders.sql" and "orders" becomes
  // "orders.sql". A dot in first place does not count as an extension, so ".abc" becomes
  // ".abc.sql".
  QString name = QString::fromStdString(DisplayName(*project));
  name = name.left(name.lastIndexOf('.') > 0 ? name.lastIndexOf('.') : name.size()) + ".sql";
  return ShowScript(name, QString::fromStdString(script), false);
}

void MainWindow::openGenerationDialog() {
  TProjekt* project = CurrentProject();
  if (!project) return;
  const TGlobal& settings = workspace_.settings();
  GenerationEnvironment environment{
      .default_file = settings.filescript,
      .file_access = ModelTemplateAccess(project->FileName, workspace_.DefinitionsFile()),
      .diagnostic_check = settings.beta,
      .edit = settings.edit,
      .extedit = settings.extedit};
  // The dialog's construction is inside the try as well as exec, so an exception from either ends
  // in an error box.
  try {
    GenerationDialog dialog(*project, std::move(environment), this);
    // Settings can be stored while the dialog is still open, so the project is marked as changed
    // at the signal, not after exec returns.
    connect(&dialog, &GenerationDialog::settingsStored, this, [this, project] {
      workspace_.Changed(*project);
      RefreshTitles();
    });
    dialog.exec();
  } catch (const std::exception& e) {
    CurrentDialogs().Show(DialogKind::Error, e.what(), DialogButtons::Ok);
  }
}

// The dialog does not convert by itself: it calls back into convertModel with the chosen options
// and learns from the returned bool whether a converted model was opened.
void MainWindow::ChooseAndConvert() {
  const TProjekt* project = CurrentProject();
  if (!project) return;
  ConversionDialog dialog(
      workspace_.TypeSets(), project->IDSERVER,
      [this](const ConversionOptions& options) { return convertModel(options); }, this);
  dialog.exec();
}

// Converts into a separate project and leaves the current one as the source. A failure comes
// either as an exception or as a refusal text in the result; both are shown and answered with
// false before anything is adopted.
bool MainWindow::convertModel(const ConversionOptions& options) {
  const TProjekt* project = CurrentProject();
  if (!project) return false;
  ConversionResult result;
  try {
    result = workspace_.Convert(*project, options);
  } catch (const std::exception& e) {
    CurrentDialogs().Show(DialogKind::Error, e.what(), DialogButtons::Ok);
    return false;
  }
  if (!result.refusal.empty()) {
    CurrentDialogs().Show(DialogKind::Error, result.refusal, DialogButtons::Ok);
    return false;
  }
  const QString source = QString::fromStdString(DisplayName(*project));
  // Only the project is moved out of the result here; its summary and report are still read below.
  TProjekt& copy = workspace_.Adopt(std::move(result.project));
  RefreshTree();
  showDiagram(&copy, {});
  // types without a counterpart took the default type: the report names them
  if (options.show_report || result.summary.unknown_source_types > 0)
    ShowScript(tr("Conversion – %1").arg(source), ReportText(result.report), true);
  return true;
}

// An empty problem text stands for success all the way through: each stage either fills it or
// leaves it empty, and the one error box at the end puts the file name in front of it.
bool MainWindow::exportDiagram(const QString& path) {
  const DiagramView* diagram = currentDiagram();
  if (!diagram) return false;
  const auto format = render::PictureFormatOf(path.toStdString());
  std::string problem;
  if (!format) {
    problem = "the file name must end in .png, .svg or .pdf";
  } else {
    render::DiagramPicture picture(diagram->project(), diagram->choice());
    const render::PictureFile made = render::EncodePicture(picture, *format, diagram->zoom(), false,
                                                           DisplayName(diagram->project()));
    // The size is tested before the empty bytes, so a picture that is too large is reported with
    // the largest zoom that fits and not as a plain encoding failure.
    if (made.too_large)
      problem = "the picture at " + std::to_string(diagram->zoom()) +
                " % is larger than an image can be; zoom out (" +
                std::to_string(made.largest_zoom) + " % fits) or export SVG or PDF";
    else if (made.bytes.isEmpty())
      problem = "the picture could not be encoded";
    else
      problem = render::SaveFileBytes(path, made.bytes).toStdString();
  }
  if (problem.empty()) {
    log(tr("Exported the diagram to %1.").arg(path));
    return true;
  }
  CurrentDialogs().Show(DialogKind::Error,
                        QFileInfo(path).fileName().toStdString() + ": " + problem,
                        DialogButtons::Ok);
  return false;
}

}  // namespace dravelin::gui
