/*
 * Owns the open projects, each paired with its ModelHistory, and the global settings, type sets
 * and gallery they share. Open and New build a project and hand it to Adopt, which starts its
 * history; Changed and Saved then report to that history, and Close drops both. Projects are
 * identified by address, and a call for one that is not held does nothing. Undo and Redo go
 * through Step, which puts a fresh object in the old one's place, so references to the old project
 * end there.
 */
#include "gui/workspace.h"

#include <algorithm>
#include <filesystem>

#include "core/files/projekt_files.h"
#include "core/platform/dialogs.h"
#include "core/platform/text_file.h"
#include "core/platforms/typ_sady.h"
#include "core/project/submodel_ops.h"

namespace dravelin::gui {

// For example, "/models/shop.x" is shown as "shop.x".
std::string DisplayName(const TProjekt& project) {
  if (project.FileName.empty()) return "untitled";
  return std::filesystem::path(project.FileName).filename().string();
}

Workspace::Workspace() {
  global_.ReadSettings();
  global_.LoadTypeSets();
  global_.ReadRecent(recent_);
}

void Workspace::RememberFile(const std::string& path) {
  // an entry already listed moves to the top
  std::erase_if(recent_.items, [&](const std::string& item) { return item == path; });
  // Entries are compared as plain strings, so another spelling of the same path counts as a
  // different file.
  TGlobal::AddRecent(recent_, path);
  try {
    global_.WriteRecent(recent_);
  } catch (const EFileError&) {
    // the list is only a convenience: it stays for this session
  }
}

std::string Workspace::ReadDesktopValue(const std::string& name) const {
  return global_.Store().ReadText(SettingsHive::User, "Desktop", name, "");
}

bool Workspace::WriteDesktopValue(const std::string& name, const std::string& value) {
  SettingsStore& store = global_.Store();
  // The value is in the store before the save, and a failed save does not take it back.
  store.WriteText(SettingsHive::User, "Desktop", name, value);
  try {
    store.Save(SettingsHive::User);
    return true;
  } catch (const EFileError&) {
    return false;
  }
}

TProjekt& Workspace::Open(const std::string& path) {
  // The project gets the address of global_.Models, so global_ must outlive it; being declared
  // before models_, it is destroyed after them. If LoadModel throws, this local pointer frees the
  // project.
  auto project = std::make_unique<TProjekt>(&global_.Models, global_.MakeProjectDefaults());
  LoadModel(*project, path);
  return Adopt(std::move(project));
}

TProjekt& Workspace::New(int32_t platform) {
  auto project = std::make_unique<TProjekt>(&global_.Models, global_.MakeProjectDefaults());
  project->SetServer(platform);
  // Done before Adopt, so the main submodel belongs to the state the history starts from.
  EnsureMainSubmodel(*project);
  return Adopt(std::move(project));
}

TProjekt& Workspace::Adopt(std::unique_ptr<TProjekt> project) {
  auto history = std::make_unique<ModelHistory>(*project);
  models_.push_back({std::move(project), std::move(history)});
  // The reference is to the heap object, so it survives growth of models_, but not Close or a
  // successful Undo or Redo.
  return *models_.back().project;
}

ConversionResult Workspace::Convert(const TProjekt& project, const ConversionOptions& options) {
  return RunConversion(project, global_.Models, options);
}

void Workspace::LoadGallery(const std::string& file) {
  gallery_changed_ = false;
  if (file.empty()) {
    global_.LoadGallery();
    return;
  }
  global_.Gallery.Clear();
  // Set before the existence check, so that a missing file's name is kept for the later save.
  global_.GalleryFile = file;
  if (!std::filesystem::exists(file)) return;
  try {
    global_.Gallery.LoadGallery(file);
  } catch (const std::exception& e) {
    global_.GalleryFile.clear();  // never saved over the damaged file
    CurrentDialogs().Show(DialogKind::Error, file + ": " + e.what(), DialogButtons::Ok);
  }
}

bool Workspace::SaveGallery() {
  if (!gallery_changed_) return true;
  try {
    global_.SaveGallery();
  } catch (const std::exception& e) {
    CurrentDialogs().Show(DialogKind::Error, e.what(), DialogButtons::Ok);
    return false;
  }
  // Cleared only after a successful write, so a failed save is tried again at the next call.
  gallery_changed_ = false;
  return true;
}

std::vector<std::pair<int32_t, std::string>> Workspace::Platforms() const {
  std::vector<std::pair<int32_t, std::string>> platforms;
  for (int i = 0; i < global_.TypeSets.Count(); ++i)
    platforms.emplace_back(global_.TypeSets.Get(i)->ID, global_.TypeSets.Get(i)->NAME.str());
  return platforms;
}

void Workspace::Close(const TProjekt& project) {
  // Frees the project and its history; the caller's reference is invalid afterwards.
  std::erase_if(models_, [&](const OpenModel& m) { return m.project.get() == &project; });
}

std::vector<TProjekt*> Workspace::Projects() const {
  std::vector<TProjekt*> projects;
  for (const OpenModel& m : models_) projects.push_back(m.project.get());
  return projects;
}

// The pointer is into models_, so it holds only until a model is added or closed.
Workspace::OpenModel* Workspace::Find(const TProjekt& project) {
  for (OpenModel& m : models_)
    if (m.project.get() == &project) return &m;
  return nullptr;
}

const Workspace::OpenModel* Workspace::Find(const TProjekt& project) const {
  return const_cast<Workspace*>(this)->Find(project);
}

void Workspace::Changed(TProjekt& project) {
  if (OpenModel* m = Find(project)) m->history->Changed(project);
}

void Workspace::Saved(TProjekt& project) {
  if (OpenModel* m = Find(project)) m->history->Saved();
}

bool Workspace::CanUndo(const TProjekt& project) const {
  const OpenModel* m = Find(project);
  return m && m->history->CanUndo();
}

bool Workspace::CanRedo(const TProjekt& project) const {
  const OpenModel* m = Find(project);
  return m && m->history->CanRedo();
}

TProjekt* Workspace::Undo(TProjekt& project, const Swap& swap) {
  return Step(project, &ModelHistory::Undo, swap);
}

TProjekt* Workspace::Redo(TProjekt& project, const Swap& swap) {
  return Step(project, &ModelHistory::Redo, swap);
}

TProjekt* Workspace::Step(TProjekt& project, bool (ModelHistory::*step)(TProjekt&),
                          const Swap& swap) {
  OpenModel* m = Find(project);
  if (!m) return nullptr;
  auto fresh = std::make_unique<TProjekt>(&global_.Models, global_.MakeProjectDefaults());
  // On false the fresh project is discarded and the open one is left as it was, still locked.
  if (!((*m->history).*step)(*fresh)) return nullptr;
  // the file and its lock move to the fresh project
  fresh->FileName = project.FileName;
  // Released first because both projects name the same file; the fresh one could otherwise meet
  // the old one's lock. If locking then fails, the user is warned and the step still goes ahead.
  project.SetLock(false);
  try {
    fresh->SetLock(true);
  } catch (const std::exception& e) {
    CurrentDialogs().Show(DialogKind::Warning,
                          project.FileName + " is no longer locked for this program: " + e.what(),
                          DialogButtons::Ok);
  }
  // Both projects are alive during this call, and the next line frees the old one, so no window
  // may keep a pointer to it. The callback must not open or close models, since m points into
  // models_.
  swap(project, *fresh);
  m->project = std::move(fresh);
  return m->project.get();
}

}  // namespace dravelin::gui
