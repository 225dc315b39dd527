// The load and save sequences of a project and the lock of its file.
#include "core/files/projekt_files.h"

#include "core/files/model_xml_writer.h"
#include "core/format/text_file.h"
#include "core/platform/dialogs.h"
#include "core/platform/safe_write.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

void AttributesAfterLoad(TProjekt& p) {
  for (TAtribut& a : p.Attributes) a.AfterLoad();
}

// The extension of the file name with its dot; empty when there is none.
std::string ExtensionOf(const std::string& file_name) {
  const size_t dot = file_name.rfind('.');
  const size_t slash = file_name.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return file_name.substr(dot);
}

std::string CutList(std::string heading, const std::vector<StreamCut>& cuts) {
  for (const StreamCut& c : cuts) heading += "\r\n" + c.object + ": " + c.field;
  return heading;
}

// Whether the save may take the risk the message describes, by the rule or by the user's answer.
bool Consents(SaveConsent rule, const std::string& message, const std::string& question) {
  if (rule != SaveConsent::Ask) return rule == SaveConsent::Allow;
  return CurrentDialogs().Show(DialogKind::Confirmation, message + "\r\n" + question,
                               DialogButtons::YesNo) == DialogResult::Yes;
}

// Refuses a file another program holds locked; a file that cannot even be read is left to the
// write to report.
void CheckNotLocked(const std::string& file) {
  if (!FileExists(file)) return;
  FileLock probe;
  try {
    probe.Acquire(file);
  } catch (const EFileError&) {
  }
}

// The options of the write, or ESaveRefused when a rule forbids the save.
WriteOptions CheckRisks(const std::string& file, const SaveRules& rules,
                        const std::vector<StreamCut>& cuts) {
  CheckNotLocked(file);
  WriteOptions options;
  if (IsReadOnlyFile(file)) {
    const std::string message = FormatMsg("Soubor %s je jen pro čtení.", {file});
    if (!Consents(rules.read_only, message, "Přesto ho nahradit?"))
      throw ESaveRefused(ESaveRefused::Reason::ReadOnly, message);
    options.replace_read_only = true;
  }
  if (!cuts.empty()) {
    const std::string message =
        CutList("Binární soubor uloží nejvýš 9 999 bajtů textu; zkrátily by se texty:", cuts);
    if (!Consents(rules.truncation, message, "Přesto uložit?"))
      throw ESaveRefused(ESaveRefused::Reason::Truncation, message);
  }
  return options;
}

}  // namespace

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
  if (!LockFile) on = false;
  if (on == FileLocked) return;
  if (on) {
    if (FileName.empty()) return;  // nothing to lock before the model has a file
    lock_.Acquire(FileName);
  } else {
    lock_.Release();
  }
  FileLocked = on;
}

namespace {

// What follows reading a binary stream into a project, from a file or from a snapshot.
void FinishStreamLoad(TProjekt& p) {
  p.SetServer(p.IDSERVER);
  p.TakeAttributeSnapshots();
  p.RepairSubmodelItems();
  p.CompleteSubmodels();
  AttributesAfterLoad(p);
}

}  // namespace

bool TProjekt::LoadStream(const std::string& file_name) {
  const std::string bytes = ReadWholeFile(file_name);
  TStreamReader stream(bytes);
  ReadStreamModel(stream);
  FileName = file_name;
  SetLock(true);
  FinishStreamLoad(*this);
  return true;
}

std::string ModelSnapshot(TProjekt& project) {
  for (TAtribut& a : project.Attributes) a.BeforeSave();
  TStreamWriter stream(TextCoding::Cp1250, StreamTexts::Whole);
  WriteModelState(project, stream);  // keeping a state is no save: no new time of modification
  return stream.TakeBytes();
}

void RestoreModelSnapshot(TProjekt& project, std::string_view snapshot) {
  TStreamReader stream(snapshot, StreamTexts::Whole);
  project.ReadStreamModel(stream);
  FinishStreamLoad(project);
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
  RecalcAllNextIds();
  RefreshVars();
}

void TProjekt::Save(const std::string& file_name) {
  SetLock(false);
  for (TAtribut& a : Attributes) a.BeforeSave();
  std::string content;
  if (IsXmlFileName(file_name)) {
    content = XmlModelFileText(*this);
    LastSaveCuts.clear();
  } else {
    if (OnBeforeStreamSave) OnBeforeStreamSave(*this);
    TStreamWriter stream;
    WriteStreamModel(stream);
    content = stream.TakeBytes();
    LastSaveCuts = stream.cuts();
  }
  WriteOptions options;
  try {
    options = CheckRisks(file_name, SaveRisks, LastSaveCuts);
  } catch (...) {
    // nothing was written: the model keeps the lock it had, when it still can
    try {
      SetLock(true);
    } catch (const std::exception&) {
    }
    throw;
  }
  if (MakeBackup) options.backup_name = BackupName;
  WriteFileSafely(file_name, content, options);
  if (SaveRisks.truncation == SaveConsent::Allow && !LastSaveCuts.empty()) {
    CurrentDialogs().Show(DialogKind::Warning,
                          CutList("Při uložení byly zkráceny texty delší než 9 999 bajtů:",
                                  LastSaveCuts),
                          DialogButtons::Ok);
  }
  if (OnSaved) OnSaved(*this);
  SetModified(false);
  SetLock(true);
}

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
