// TSchranka: the model clipboard. It carries a fragment of a model (entities with their
// attributes, indexes and alternate keys, the relationships among them, and free texts) from one
// project to another or within one. Pasting never touches the source: it builds copies with the
// target's identifiers, renamed where asked and moved to the target's platform, for the caller
// to add to the target (see paste.h). The fragment has an XML form (gallery items, the system
// clipboard) and a binary form (gallery files of the stream form), which is only read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/model/alter_key.h"
#include "core/model/atribut.h"
#include "core/model/entita.h"
#include "core/model/freetext.h"
#include "core/model/index.h"
#include "core/model/relace.h"
#include "core/platform/guid.h"

namespace dravelin {

class TProjekt;
class TStreamReader;
class TXmlElement;
class tlist_sady;

// A fragment that cannot be used: its file form is damaged or its parts do not hang together.
// Nothing was changed when it is thrown.
class EFragmentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The eight lists of a fragment (of no project).
struct FragmentLists {
  TList_entity Entities{nullptr};
  TList_atrib Attributes{nullptr};
  TList_index Indexes{nullptr};
  TList_indexitems IndexItems{nullptr};
  TList_relace Relations{nullptr};
  TList_freetexts FreeTexts{nullptr};
  TList_AlterKeys AlterKeys{nullptr};
  TList_AlterKeyItems AlterKeyItems{nullptr};

  // The lists in the order above.
  std::array<TListCleared*, 8> All();
  std::array<const TListCleared*, 8> All() const;
  // Empties every list.
  void Clear();
};

class TSchranka {
 public:
  TSchranka();
  ~TSchranka();
  TSchranka(const TSchranka&) = delete;
  TSchranka& operator=(const TSchranka&) = delete;

  // The project being copied from (set by StartCopy; only read while copying) and the
  // InstanceGUID it had, by which a later paste recognises it even after it was closed. None
  // for a fragment read from a file.
  const TProjekt* SourceProject = nullptr;
  Guid SourceInstance;
  // The project of the last paste (only compared, never read through).
  const TProjekt* TargetProject = nullptr;
  // IDSERVER of the source and of the target of the last paste.
  int32_t SourceServer = 0;
  int32_t TargetServer = 0;
  // 1 after Clear; one more at the start of every paste.
  int32_t PasteCount = 1;

  // The copies with the source's identifiers, and those the last paste made with the target's;
  // the n-th object of a paste list is the copy of the n-th of its fragment list.
  FragmentLists& Fragment() { return *fragment_; }
  const FragmentLists& Fragment() const { return *fragment_; }
  FragmentLists& Pasted() { return *pasted_; }
  const FragmentLists& Pasted() const { return *pasted_; }

  // Empties the fragment and the paste lists; PasteCount := 1. The four identifying fields stay.
  void Clear();
  // True when the fragment holds no entity and no free text.
  bool IsEmpty() const;
  // True when it holds at most one entity or free text in all.
  bool HoldsOneObject() const;

  // Clear, then the source project, its InstanceGUID and IDSERVER are recorded. The source must
  // not change until FinishCopy: the copy looks its parts up in an index made at the first
  // CopyObject.
  void StartCopy(const TProjekt& source);
  // Copies an entity (with its attributes in list order, then its indexes each followed by its
  // columns, then its alternate keys each followed by their items) or a free text of the source
  // project into the fragment; other objects are ignored. An attribute whose domain exists in
  // the source takes the domain's type, length, decimals, check and default (keeping IDDICT),
  // so it means the same where the domain is missing. Without a source project only the entity
  // itself is copied.
  void CopyObject(const TBase& object);
  // Completes a copy: every relationship of the source whose parent and child were both copied
  // joins the fragment; a copied attribute whose relationship did not join loses its foreign-key
  // link (PK stays); DEPENDENT of each copied entity is recomputed from the copied identifying
  // relationships.
  void FinishCopy();
  // Moves the pasted entities and free texts so that their top-left corner lands on the point.
  void PlaceAt(TPoint point);
  // Fills the paste lists with copies for the target: identifiers from the target's lists;
  // renamed with the paste counter when rename is set (relationships with a name; entities
  // whose NAME the target has, with their PHNAME; indexes when the platform wants unique index
  // names); entities and free texts shifted by 5 × the counter; domains dropped unless the
  // target is the source (and has the domain); types moved to the target's platform when the
  // platforms differ; every reference through the fragment's identifiers to the pasted objects
  // (to 0 where the fragment has no such object: a foreign key then loses its whole link, an
  // inherited attribute becomes a column of its own). Throws EConversionError, changing nothing,
  // when the platforms differ and the target has no platform or no default type; and what
  // PlatformFlag throws.
  void Paste(TProjekt& target, bool rename);
  // NAME of the shipped type set whose ID is SourceServer; empty when there is none.
  std::string SourcePlatformName(const tlist_sady& type_sets) const;
  // Copies the four identifying fields and the paste counter, and appends copies of the other's
  // fragment lists (identifiers kept).
  void Assign(const TSchranka& other);

  // "IDSERVER", then one "ENT" element per fragment entity (its attributes, alternate keys,
  // the relationships it is the parent of and its indexes inside), then the free texts as a
  // "TEXTES" list, which readers that know only entities skip.
  void WriteXml(TextLines& lines) const;
  // Reads the children of element written by WriteXml ("IDSERVER" anywhere, any order inside
  // "ENT") into a new fragment that replaces this one, with an empty paste list. Throws
  // EConvertError for a value that does not convert, EFragmentError when the parts do not hang
  // together; the clipboard is then as it was.
  void ReadXml(const TXmlElement& element);
  // Reads the binary form up to its end tag 1: records 103 entity, 104 attribute, 105 index, 106
  // index column, 107 relationship, 108 free text, and 119 the clipboard's own (field 1000 the
  // source platform), each ended by 501. Replaces the fragment as ReadXml does. Throws
  // EStreamError, EStreamTagError for any other record kind or field, EFragmentError; the
  // clipboard is then as it was.
  void ReadStream(TStreamReader& stream);

 private:
  // Takes a fragment read from a file: checked, then swapped in for the current one.
  void Adopt(std::unique_ptr<FragmentLists> fragment, int32_t server);

  std::unique_ptr<FragmentLists> fragment_, pasted_;
  // The parts of the source's entities by owner, while a copy runs.
  struct SourceParts;
  std::unique_ptr<SourceParts> source_parts_;
};

// Why the fragment's parts do not hang together (an identifier shared within a list, or an
// attribute, index, index column, alternate key, key item or relationship whose owner is not in
// the fragment); empty when they do.
std::string FragmentFault(const FragmentLists& fragment);

}  // namespace dravelin
