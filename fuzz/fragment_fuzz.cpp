// Fuzz target of the two readers of a model fragment: the first byte chooses the form (even: the
// clipboard bytes, XML; odd: the binary form), the rest is its input. A read either fails with
// its documented error and leaves the clipboard as it was, or gives a fragment whose paste into
// a project adds every object with each reference naming a pasted object (or nothing).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "core/format/stream.h"
#include "core/project/clipboard_bytes.h"
#include "core/project/convert_model.h"
#include "core/project/paste.h"
#include "core/project/projekt.h"
#include "core/project/schranka.h"

namespace {

using namespace dravelin;

template <class List>
std::unordered_set<int32_t> Ids(const List& list) {
  std::unordered_set<int32_t> ids;
  for (const auto& item : list) ids.insert(item.ID);
  return ids;
}

void Require(bool condition) {
  if (!condition) abort();
}

// Every reference of the pasted copies names a pasted object or nothing.
void CheckPasted(const FragmentLists& p) {
  const auto entities = Ids(p.Entities), attributes = Ids(p.Attributes),
             relations = Ids(p.Relations), indexes = Ids(p.Indexes), keys = Ids(p.AlterKeys);
  for (const TAtribut& a : p.Attributes) {
    Require(entities.contains(a.IDENT));
    Require(a.IDFKATR == 0 || (attributes.contains(a.IDFKATR) && relations.contains(a.IDFKREL) &&
                               entities.contains(a.IDFKENT)));
  }
  for (const TIndex& x : p.Indexes) Require(entities.contains(x.IDENT));
  for (const TIndex_item& i : p.IndexItems)
    Require(indexes.contains(i.IDINDEX) && (i.IDATR == 0 || attributes.contains(i.IDATR)));
  for (const TAlterKey& k : p.AlterKeys) Require(entities.contains(k.IDENTITA));
  for (const TAlterKeyItem& i : p.AlterKeyItems)
    Require(keys.contains(i.IDALTERKEY) && (i.IDATR == 0 || attributes.contains(i.IDATR)));
  for (const TRelace& r : p.Relations)
    Require(entities.contains(r.IDENTFROM) && entities.contains(r.IDENTTO));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  TSchranka clip;
  const std::string before = FragmentToBytes(clip);
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    if (data[0] % 2 == 0) {
      FragmentFromBytes(clip, input);
    } else {
      TStreamReader stream(input);
      clip.ReadStream(stream);
    }
  } catch (const EFragmentError&) {
    Require(FragmentToBytes(clip) == before);
    return 0;
  } catch (const EStreamError&) {
    Require(FragmentToBytes(clip) == before);
    return 0;
  } catch (const EStreamTagError&) {
    Require(FragmentToBytes(clip) == before);
    return 0;
  }
  TProjekt target;
  target.IDSERVER = clip.SourceServer;  // no conversion: the project has no platform
  const int entities = clip.Fragment().Entities.Count();
  try {
    PasteIntoProject(target, clip, true);
  } catch (const EFragmentError&) {
    Require(target.Entities.Count() == 0 && target.Attributes.Count() == 0);
    return 0;
  }
  CheckPasted(clip.Pasted());
  Require(target.Entities.Count() == entities);
  return 0;
}
