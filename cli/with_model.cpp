/*
 * Loads a command's model and words its failures. During loading a filter sits in front of the
 * current dialogs and holds back the unknown-platform box, which is then printed once as a warning
 * or an error, depending on the command's use of the model.
 */
#include "cli/with_model.h"


#include "core/format/stream.h"
#include "core/format/xml_parser.h"

namespace dravelin::cli {

// The types that carry a position or a refusal reason are tried first; anything else falls through
// to its plain what() text.
std::string Describe(const std::exception& e) {
  if (const auto* tag = dynamic_cast<const EStreamTagError*>(&e))
    return std::string(tag->what()) + " (byte " + std::to_string(tag->offset()) + ")";
  if (const auto* xml = dynamic_cast<const EXmlParserError*>(&e))
    return std::string(xml->what()) + " (" + xml->where() + ")";
  if (const auto* refused = dynamic_cast<const ESaveRefused*>(&e)) {
    const bool read_only = refused->reason() == ESaveRefused::Reason::ReadOnly;
    return std::string(refused->what()) + "\nnothing was written; " +
           (read_only ? "--replace-read-only" : "--allow-truncation") + " allows it";
  }
  return e.what();
}

namespace {

// Passes every box on, but holds back the one that says the model's platform is unknown.
class UnknownPlatformFilter : public Dialogs {
 public:
  explicit UnknownPlatformFilter(Dialogs& next) : next_(next) {}
  DialogResult Show(DialogKind kind, const std::string& message, DialogButtons buttons) override {
    // Both the kind and the exact text must match, so other errors still reach the next dialogs.
    if (kind == DialogKind::Error && message == kNoSuchTypeSet) {
      held = true;
      return DialogResult::Ok;
    }
    return next_.Show(kind, message, buttons);
  }
  bool held = false;

 private:
  Dialogs& next_;
};

}  // namespace

bool LoadCommandModel(TProjekt& project, const std::string& path, ModelUse use) {
  // CurrentDialogs must be read before the scope below installs the filter, or the filter would
  // pass boxes on to itself.
  UnknownPlatformFilter filter(CurrentDialogs());
  {
    ScopedDialogs scope(filter);
    LoadModel(project, path);
  }
  // Reached only when LoadModel did not throw; its exceptions pass straight to the caller.
  if (!filter.held) return true;
  const bool fatal = use == ModelUse::NeedsPlatform;
  std::cerr << path << ": " << (fatal ? "error" : "warning") << ": " << kNoSuchTypeSet
            << " (platform " << project.IDSERVER << ", see dravelin platforms)\n";
  // With ModelUse::Read the model stays usable after the warning, so the result is true.
  return !fatal;
}

GeneratorFileAccess TemplateFileAccess(const std::string& model, const TGlobal& global) {
  return ModelTemplateAccess(model, global.TypeSetsFile);
}

}  // namespace dravelin::cli
