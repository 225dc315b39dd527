// What the desktop program holds apart from its windows: the platforms, loaded once, and the
// models the user has open, each read from its file with the history of its changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/files/glob.h"
#include "core/project/prevod_sady.h"
#include "core/project/projekt.h"
#include "gui/model_history.h"

namespace dravelin::gui {

// How a model is named in titles and questions: its file's name, or "untitled" before it has one.
std::string DisplayName(const TProjekt& project);

class Workspace {
 public:
  // Reads the settings and the shipped type sets.
  Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // True when the definition file with the type sets could not be read.
  bool PlatformsMissing() const { return global_.DefinitionsMissing; }
  // Reads the model file into a new project, kept until Close. Throws what reading the file
  // throws (a damaged file, one another program holds locked); nothing is kept then.
  TProjekt& Open(const std::string& path);
  // A new empty model on the platform of that type set ID, with its main submodel; it has no
  // file until saved.
  TProjekt& New(int32_t platform);
  // Keeps a model made in memory (a converted copy) as open; it has no file until saved.
  TProjekt& Adopt(std::unique_ptr<TProjekt> project);
  // Converts a copy of the project to another platform (RunConversion); the copy is not kept
  // until Adopt. Throws what RunConversion throws.
  ConversionResult Convert(const TProjekt& project, const ConversionOptions& options);
  // The shipped type sets, in the definition file's order.
  const tlist_sady& TypeSets() const { return global_.TypeSets; }
  // The program's own model clipboard, shared by all open models.
  TSchranka& Clipboard() { return global_.Clipboard; }

  // The gallery of model fragments, one for the program.
  TGalerie& Gallery() { return global_.Gallery; }
  // Reads the gallery from the user's gallery file (a damaged one is reported and kept aside),
  // or, when file is given, from that file, which it is then saved to (a missing file is an
  // empty gallery; a damaged one is reported and nothing is read).
  void LoadGallery(const std::string& file = {});
  // The gallery differs from its file.
  void GalleryChanged() { gallery_changed_ = true; }
  // Writes the gallery to its file when it changed (atomically: a failed write leaves the old
  // file as it was); a failure is reported through the core's message boxes and false answered.
  bool SaveGallery();
  const std::string& GalleryFile() const { return global_.GalleryFile; }

  // The platforms (type sets) by ID and name, in the definition file's order.
  std::vector<std::pair<int32_t, std::string>> Platforms() const;
  // Where the type sets were read from (templates may read files beside it).
  const std::string& DefinitionsFile() const { return global_.TypeSetsFile; }
  // The model files opened lately, the most recent first (at most five).
  const std::vector<std::string>& RecentFiles() const { return recent_.items; }
  // Puts the file at the top of the recent files and saves the list in the user's settings; a
  // list that cannot be saved stays for this session.
  void RememberFile(const std::string& path);
  // A value of the desktop program's own in the user's settings (section "Desktop"), "" when
  // absent; writing saves the user's settings file and answers false when it cannot be written.
  std::string ReadDesktopValue(const std::string& name) const;
  bool WriteDesktopValue(const std::string& name, const std::string& value);

  // The program's settings.
  const TGlobal& settings() const { return global_; }
  // The "printcolor" setting: diagrams print in colour.
  bool PrintColor() const { return global_.printcolor; }
  // Forgets the project (and releases its file).
  void Close(const TProjekt& project);
  std::vector<TProjekt*> Projects() const;

  // The project changed: its new state is kept for Undo.
  void Changed(TProjekt& project);
  // The project was saved to its file.
  void Saved(TProjekt& project);
  bool CanUndo(const TProjekt& project) const;
  bool CanRedo(const TProjekt& project) const;
  // Replaces the project by its state before the last change (Undo) or after the last change
  // undone (Redo): a fresh project takes over its file and its lock, swap(old, fresh) lets the
  // windows move to it, then the old one is freed. Answers the fresh project, or nullptr when
  // there is no such state.
  using Swap = std::function<void(TProjekt& old, TProjekt& fresh)>;
  TProjekt* Undo(TProjekt& project, const Swap& swap);
  TProjekt* Redo(TProjekt& project, const Swap& swap);

 private:
  struct OpenModel {
    std::unique_ptr<TProjekt> project;
    std::unique_ptr<ModelHistory> history;
  };
  OpenModel* Find(const TProjekt& project);
  const OpenModel* Find(const TProjekt& project) const;
  TProjekt* Step(TProjekt& project, bool (ModelHistory::*step)(TProjekt&), const Swap& swap);

  TGlobal global_;
  THistoryStringList recent_;
  std::vector<OpenModel> models_;
  bool gallery_changed_ = false;
};

}  // namespace dravelin::gui
