// Versions of a model: a tree of version records, each pointing to its own model file, kept in a
// version list file of its own next to those model files.
#pragma once

#include <functional>

#include "core/model/fielded.h"
#include "core/model/typed_list.h"
#include "core/platform/file_lock.h"

namespace dravelin {

class TProjekt;

class TVerze : public TFielded<TVerze, TBase2> {
 public:
  TVerze() = default;
  // While its project is loaded, clears the project's four notifications so that the project
  // no longer calls back into this record.
  ~TVerze() override;

  int32_t IDPARENT = 0;  // parent version; 0 for the root
  int32_t LEVEL = 0;     // 0 continues the parent's line; 1, 2, … its branches in creation order
  int32_t VERMINOR = 0;
  int32_t VERMAJOR = 0;
  std::string VERFULL;    // the full version text (FullVersionText)
  int32_t NEWVERNUM = 0;  // not 0 for a main version: its main number
  TextLines DESCR;
  TDateTime CREATED = 0;
  TDateTime MODIFIED = 0;
  std::string FILENAME;  // file of the version's model

  // Run-time only.
  TProjekt* Project = nullptr;  // the open project (not owned), or nullptr
  bool Loaded = false;
  bool Modified = false;
  void* Window = nullptr;                   // the window that shows it, for the shell
  std::function<void(TVerze&)> OnModified;  // passed on when the project reports a change

  // Holds the project open for this record: its changes set Modified and reach OnModified, its
  // destruction clears Loaded and Project.
  void AttachProject(TProjekt* project);

  static const FieldTable<TVerze>& Fields();
  const char* ClassName() const override { return "TVerze"; }
  std::string XmlTag() const override { return "VERITEM"; }

  // "%d.0" with NEWVERNUM when it is not 0, else "%d.%d" with VERMAJOR and VERMINOR.
  std::string VersionText() const;
  // VERFULL and NAME joined by two blanks.
  std::string VersionCaption() const;

 private:
  void DetachProject();
};

// Relation of two versions in the tree.
enum VersionRelationKind { kAncestorOf = 0, kDescendantOf = 1, kUnrelated = 2 };

class TListVerze : public TTypedList<TVerze> {
 public:
  TListVerze() : TTypedList(nullptr) {}
  const char* ClassName() const override { return "TListVerze"; }
  std::string ListTag() const override { return "VERLIST"; }

  std::string FileName;
  bool Modified = false;
  bool LockFile = true;  // hold the list's file locked while the list is open

  // VersionText of v, preceded, for each ancestor whose child on the path is a branch (LEVEL
  // above 0), by that ancestor's VersionText and "."; the walk stops after a main version and at
  // the root.
  std::string FullVersionText(const TVerze& v) const;
  // Numbers v as a new main version, a continuation or a branch of its parent and sets VERFULL;
  // marks the list modified unless v has no parent.
  void AssignVersionNumber(TVerze& v, bool new_main_version);
  // The largest NEWVERNUM, at least 1.
  int32_t MaxMainNumber() const;
  // True when no version names id as its parent.
  bool HasNoChildren(int32_t id) const;
  // kAncestorOf when a is an ancestor of b, kDescendantOf when b is an ancestor of a, else
  // kUnrelated (a version with itself included).
  VersionRelationKind VersionRelation(int32_t a, int32_t b) const;
  // "NNNNNNNN.DV2" (a random number below 10,000,000, eight digits) that names no existing file
  // in the folder of FileName.
  std::string NewVersionFileName() const;

  // Releases the lock, writes "<VERLIST>", each record's element, "</VERLIST>" to the file, and
  // locks again. Throws EFileError when the file cannot be written.
  void SaveVersionList(const std::string& file_name);
  void SaveVersionList() { SaveVersionList(FileName); }
  // Reads the first VERLIST element of the file, appends a record per VERITEM, keeps the file
  // name, recounts identifiers and locks the file. Throws EFileError, EXmlParserError,
  // EConvertError or EFileLocked.
  void LoadVersionList(const std::string& file_name);
  // The reading part of LoadVersionList: appends a record per VERITEM of the first VERLIST element
  // of the document (UTF-8 text, see DecodeXmlDocument). Throws EXmlParserError or EConvertError.
  void ReadVersionList(std::string text);
  // The document SaveVersionList stores: "<VERLIST>", each record's element, "</VERLIST>".
  TextLines VersionListLines() const;
  // Saves the version's open project to the file (the project's Save); nothing without one.
  static void SaveVersionModel(TVerze& v, const std::string& file_name);

 private:
  void SetLock(bool on);
  const TVerze* Parent(const TVerze& v) const;
  FileLock lock_;
};

}  // namespace dravelin
