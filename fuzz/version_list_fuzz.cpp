// Fuzz target of the version-list reader: any input, taken as the bytes of a version list file,
// either loads or stops with a parse or conversion error. A loaded list, stored as its writer
// stores it, loads again to the same records, and the version tree it holds (with any damage: a
// missing or cyclic parent) answers its version texts and relations and numbers a new version.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/files/verze.h"
#include "core/format/text_file.h"
#include "core/format/xml_encoding.h"
#include "core/format/xml_parser.h"
#include "core/platform/errors.h"

namespace {

using namespace dravelin;

// Walks the tree: parent chains of a damaged list must end.
void UseTree(TListVerze& list) {
  const int count = list.Count();
  for (int i = 0; i < count; ++i) {
    const TVerze& v = *list.Get(i);
    (void)list.FullVersionText(v);
    (void)v.VersionCaption();
    (void)list.HasNoChildren(v.ID);
  }
  // the first few pairs are enough: each relation walks the whole chain anyway
  for (int a = 0; a < count && a < 8; ++a)
    for (int b = 0; b < count && b < 8; ++b)
      (void)list.VersionRelation(list.Get(a)->ID, list.Get(b)->ID);
  list.RecalcNextId();
  TVerze* added = list.AddNew();
  added->IDPARENT = count > 0 ? list.Get(count - 1)->ID : 0;
  list.AssignVersionNumber(*added, count % 2 == 1);
  (void)list.MaxMainNumber();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TListVerze list;
  try {
    std::string text(reinterpret_cast<const char*>(data), size);
    DecodeXmlDocument(text);
    list.ReadVersionList(std::move(text));
  } catch (const EXmlParserError&) {
    return 0;
  } catch (const EConvertError&) {
    return 0;
  }
  const TextLines lines = list.VersionListLines();
  std::string stored = EncodeTextLines(lines);
  DecodeXmlDocument(stored);
  TListVerze reread;
  reread.ReadVersionList(std::move(stored));
  if (reread.VersionListLines() != lines) std::abort();
  UseTree(list);
  return 0;
}
