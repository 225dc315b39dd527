/*
 * Keeps a tree of versions as a flat list linked by IDPARENT, numbers a version from its parent
 * and siblings, and stores the list as XML. A version can have a project attached, whose change
 * and destroy events then update the version's own state. IDPARENT must be set before
 * AssignVersionNumber is called, since the numbers and the stored VERFULL text follow from it. The
 * list's file is locked while it is open, and the lock is dropped for the time of a save.
 */
#include "core/files/verze.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "core/format/text_file.h"
#include "core/format/xml_parser.h"
#include "core/platform/random.h"
#include "core/project/projekt.h"

namespace dravelin {

// StreamEnc::None on each field keeps versions out of the binary stream; they are stored only as
// XML.
const FieldTable<TVerze>& TVerze::Fields() {
  using V = TVerze;
  static const FieldTable<V> table(
      {
          {"IDPARENT", XmlEnc::Int, 0, StreamEnc::None, &V::IDPARENT},
          {"LEVEL", XmlEnc::Int, 0, StreamEnc::None, &V::LEVEL},
          {"VERMINOR", XmlEnc::Int, 0, StreamEnc::None, &V::VERMINOR},
          {"VERMAJOR", XmlEnc::Int, 0, StreamEnc::None, &V::VERMAJOR},
          {"VERFULL", XmlEnc::Text, 0, StreamEnc::None, &V::VERFULL},
          {"NEWVERNUM", XmlEnc::Int, 0, StreamEnc::None, &V::NEWVERNUM},
          {"DESCR", XmlEnc::Lines, 0, StreamEnc::None, &V::DESCR},
          {"CREATED", XmlEnc::DateTime, 0, StreamEnc::None, &V::CREATED},
          {"MODIFIED", XmlEnc::DateTime, 0, StreamEnc::None, &V::MODIFIED},
          {"FILENAME", XmlEnc::Text, 0, StreamEnc::None, &V::FILENAME},
      },
      {});
  return table;
}

TVerze::~TVerze() {
  DetachProject();
}

// The handlers capture this, so the version must stay at its address while attached; the
// destructor detaches to keep the project from calling a dead version.
void TVerze::AttachProject(TProjekt* project) {
  DetachProject();
  Project = project;
  Loaded = project != nullptr;
  if (!project) return;
  project->OnModified = [this](TProjekt&) {
    Modified = true;
    if (OnModified) OnModified(*this);
  };
  // The project is going away, so the pointer is dropped here and a later DetachProject has
  // nothing to touch.
  project->OnDestroy = [this](TProjekt&) {
    Loaded = false;
    Project = nullptr;
  };
}

// Clears the two save handlers as well, though AttachProject does not set them.
void TVerze::DetachProject() {
  if (!Project) return;
  Project->OnModified = nullptr;
  Project->OnDestroy = nullptr;
  Project->OnBeforeStreamSave = nullptr;
  Project->OnSaved = nullptr;
  Project = nullptr;
}

std::string TVerze::VersionText() const {
  if (NEWVERNUM != 0) return std::to_string(NEWVERNUM) + ".0";
  return std::to_string(VERMAJOR) + "." + std::to_string(VERMINOR);
}

std::string TVerze::VersionCaption() const {
  return VERFULL + "  " + NAME.str();
}

// A version that names itself as parent counts as a root, like one with IDPARENT 0.
const TVerze* TListVerze::Parent(const TVerze& v) const {
  return v.IDPARENT == 0 || v.IDPARENT == v.ID ? nullptr : FindById(v.IDPARENT);
}

std::string TListVerze::FullVersionText(const TVerze& v) const {
  std::string text = v.VersionText();
  if (v.NEWVERNUM != 0) return text;
  const TVerze* left = &v;
  // a damaged list may hold a cycle of parents: no walk is longer than the list
  for (int steps = 0; steps < Count(); ++steps) {
    const TVerze* parent = Parent(*left);
    if (!parent) break;
    if (left->LEVEL > 0) text = parent->VersionText() + "." + text;
    if (parent->NEWVERNUM != 0) break;
    left = parent;
  }
  return text;
}

// The first child continues its parent's line and later ones open branches: under 1.0 the first
// child becomes 1.1 with LEVEL 0, the second gets LEVEL 1 and VERMAJOR 1, the third LEVEL 2 and
// VERMAJOR 2.
void TListVerze::AssignVersionNumber(TVerze& v, bool new_main_version) {
  const TVerze* parent = Parent(v);
  if (!parent) {
    v.LEVEL = 0;
    v.VERMAJOR = 1;
    v.VERMINOR = 0;
    v.NEWVERNUM = 1;
    v.VERFULL = FullVersionText(v);
    return;
  }
  bool any_sibling = false;
  int32_t max_level = 0, max_branch_major = 0;
  for (const TVerze& s : *this) {
    // Main versions under the same parent have numbers of their own, so they do not turn v into a
    // branch.
    if (&s == &v || s.IDPARENT != v.IDPARENT || s.NEWVERNUM != 0) continue;
    max_level = any_sibling ? std::max(max_level, s.LEVEL) : s.LEVEL;
    any_sibling = true;
    if (s.LEVEL > 0) max_branch_major = std::max(max_branch_major, s.VERMAJOR);
  }
  v.LEVEL = any_sibling ? max_level + 1 : 0;
  if (new_main_version) {
    const int32_t m = MaxMainNumber();
    // NEWVERNUM makes the text ignore the parents: with 3 as the highest main number, v becomes
    // 4.0.
    v.NEWVERNUM = v.VERMAJOR = m + 1;
    v.VERMINOR = 0;
  } else if (v.LEVEL > 0) {
    v.VERMAJOR = max_branch_major + 1;
  } else {
    v.VERMAJOR = parent->VERMAJOR;
    v.VERMINOR = parent->VERMINOR + 1;
  }
  // Must come last, as the text is built from the numbers set above.
  v.VERFULL = FullVersionText(v);
  Modified = true;
}

int32_t TListVerze::MaxMainNumber() const {
  // Starting at 1 makes the next main version at least 2, even when no version has a main number.
  int32_t m = 1;
  for (const TVerze& v : *this) m = std::max(m, v.NEWVERNUM);
  return m;
}

bool TListVerze::HasNoChildren(int32_t id) const {
  for (const TVerze& v : *this)
    if (v.IDPARENT == id) return false;
  return true;
}

// The result describes a as seen from b: kAncestorOf means a lies above b. The step limit ends the
// walk when parents form a cycle.
VersionRelationKind TListVerze::VersionRelation(int32_t a, int32_t b) const {
  auto is_ancestor = [this](int32_t ancestor, int32_t of) {
    const TVerze* v = FindById(of);
    for (int steps = 0; v && steps < Count(); ++steps) {
      v = Parent(*v);
      if (v && v->ID == ancestor) return true;
    }
    return false;
  };
  if (a == b) return kUnrelated;
  if (is_ancestor(a, b)) return kAncestorOf;
  if (is_ancestor(b, a)) return kDescendantOf;
  return kUnrelated;
}

std::string TListVerze::NewVersionFileName() const {
  const size_t slash = FileName.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : FileName.substr(0, slash + 1);
  struct stat st;
  for (;;) {
    std::string digits = std::to_string(GlobalRandom().NextInt(10000000));
    // Pads to eight digits, so 42 gives 00000042.DV2; the random bound must not let a number grow
    // past eight digits, or the subtraction would wrap around.
    std::string name = std::string(8 - digits.size(), '0') + digits + ".DV2";
    // A failed stat is taken as a free name, which is returned without the folder.
    if (::stat((folder + name).c_str(), &st) != 0) return name;
  }
}

// Asking for the lock while LockFile is off or FileName is empty releases it instead.
void TListVerze::SetLock(bool on) {
  if (on && LockFile && !FileName.empty())
    lock_.Acquire(FileName);
  else
    lock_.Release();
}

void TListVerze::SaveVersionList(const std::string& file_name) {
  SetLock(false);
  SaveLinesToFile(VersionListLines(), file_name);
  SetLock(true);
}

TextLines TListVerze::VersionListLines() const {
  TextLines lines = {"<VERLIST>"};
  for (const TVerze& v : *this) v.WriteXml(lines);
  lines.push_back("</VERLIST>");
  return lines;
}

void TListVerze::LoadVersionList(const std::string& file_name) {
  ReadVersionList(ReadXmlFile(file_name));
  // FileName is set only after the reading succeeded, and before SetLock, which locks the file it
  // names.
  FileName = file_name;
  // The items bring their identifiers from the file, so the counter has to catch up with them.
  RecalcNextId();
  SetLock(true);
}

// Adds to the items already in the list; a text without VERLIST adds none.
void TListVerze::ReadVersionList(std::string text) {
  TXmlParser parser;
  parser.Parse(std::move(text));
  if (const TXmlElement* list = parser.Root().FindChild("VERLIST")) {
    for (int i = 0; i < list->ChildCount(); ++i) {
      const TXmlElement& child = list->Child(i);
      if (child.kind() != XmlNodeKind::Element || child.name() != "VERITEM") continue;
      std::unique_ptr<TBase> item = CreateItem();
      item->ReadXml(child);
      Append(std::move(item));
    }
  }
}

void TListVerze::SaveVersionModel(TVerze& v, const std::string& file_name) {
  if (v.Project) v.Project->Save(file_name);
}

}  // namespace dravelin
