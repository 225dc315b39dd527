// The load and save sequences of a project and the lock of its file.
#include "core/project/projekt_files.h"

#include "core/persist/model_xml_writer.h"
#include "core/persist/text_file.h"
#include "core/platform/text_file.h"
#include "core/platform/dialogs.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Runs once the model is complete, so attributes that CompleteSubmodels works with are all in
// place before their own AfterLoad.
void AttributesAfterLoad(TProjekt& p) {
  for (TAtribut& a : p.Attributes) a.AfterLoad();
}

// The extension of the file name with its dot; empty when there is none.
std::string ExtensionOf(const std::string& file_name) {
  const size_t dot = file_name.rfind('.');
  const size_t slash = file_name.rfind('/');
  // A dot before the last slash belongs to a directory: "a.b/model" has no extension,
  // "a.b/model.dmx" has ".dmx".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return file_name.substr(dot);
}

void ReportCuts(const std::vector<StreamCut>& cuts) {
  if (cuts.empty()) return;
  std::string message = "Při uložení byly zkráceny texty delší než 9 999 bajtů:";
  for (const StreamCut& c : cuts) message += "\r\n" + c.object + ": " + c.field;
  CurrentDialogs().Show(DialogKind::Warning, message, DialogButtons::Ok);
}

}  // namespace

// The first letter of the extension gives way to "~": "model.dmx" becomes "model.~mx". With no
// extension, or a bare dot, there is no letter to replace, so "model" and "model." both become
// "model.bak".
std::string TProjekt::BackupName(const std::string& file_name) {
  const std::string ext = ExtensionOf(file_name);
  const std::string stem = file_name.substr(0, file_name.size() - ext.size());
  if (ext.size() < 2) return stem + ".bak";
  return stem + ".~" + ext.substr(2);
}

bool TProjekt::IsXmlFileName(const std::string& file_name) {
  return SameText(Trim(ExtensionOf(file_name)), ".DMX");
}

void TProjekt::SetLock(bool on) {
  // With LockFile off a request to lock turns into a release, so a lock still held from before is
  // given up.
  if (!LockFile) on = false;
  if (on == FileLocked) return;
  if (on) {
    if (FileName.empty()) return;  // nothing to lock before the model has a file
    lock_.Acquire(FileName);
  } else {
    lock_.Release();
  }
  // Set after Acquire has returned, so an exception from it leaves the project marked as unlocked.
  FileLocked = on;
}

bool TProjekt::LoadStream(const std::string& file_name) {
  const std::string bytes = ReadWholeFile(file_name);
  TStreamReader stream(bytes);
  ReadStreamModel(stream);
  SetServer(IDSERVER);
  TakeAttributeSnapshots();
  FileName = file_name;
  SetLock(true);
  RepairSubmodelItems();
  CompleteSubmodels();
  AttributesAfterLoad(*this);
  return true;
}

void TProjekt::LoadXml(const std::string& file_name) {
  if (!ReadXmlModel(ReadXmlFile(file_name)))
    throw std::runtime_error(file_name + ": soubor neobsahuje element MODEL");
  TakeAttributeSnapshots();
  SetServer(IDSERVER);
  // the counters must know the loaded identifiers before CompleteSubmodels adds placements
  RecalcAllNextIds();
  CompleteSubmodels();
  AttributesAfterLoad(*this);
  // The second recount takes in the placements CompleteSubmodels has just added.
  RecalcAllNextIds();
  RefreshVars();
}

// The lock is released first so that the file can be replaced, and taken again last. SetLock locks
// FileName, not file_name, so a caller saving under a new name must set FileName beforehand for
// the new file to be the locked one.
void TProjekt::Save(const std::string& file_name) {
  SetLock(false);
  for (TAtribut& a : Attributes) a.BeforeSave();
  // The content is built in memory before the disk is touched; an exception while writing the
  // model leaves the existing file as it was.
  std::string content;
  if (IsXmlFileName(file_name)) {
    content = XmlModelFileText(*this);
    LastSaveCuts.clear();
  } else {
    // Runs before the writer starts, so what the handler changes in the project still reaches the
    // file.
    if (OnBeforeStreamSave) OnBeforeStreamSave(*this);
    TStreamWriter stream;
    WriteStreamModel(stream);
    content = stream.TakeBytes();
    LastSaveCuts = stream.cuts();
  }
  WriteFileSafely(file_name, content, MakeBackup ? BackupName(file_name) : std::string());
  ReportCuts(LastSaveCuts);
  if (OnSaved) OnSaved(*this);
  SetModified(false);
  SetLock(true);
}

// LoadStream records the file name and takes the lock itself; LoadXml does neither, so both are
// done here, the name first because SetLock needs it.
void LoadModel(TProjekt& project, const std::string& path) {
  if (TProjekt::IsXmlFileName(path)) {
    project.LoadXml(path);
    project.FileName = path;
    project.SetLock(true);
  } else {
    project.LoadStream(path);
  }
}

}  // namespace dravelin
