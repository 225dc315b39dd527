// TAtribut: an attribute (a column) of an entity, and the list of all attributes of the model.
#pragma once

#include <vector>

#include "core/model/fielded.h"
#include "core/model/fk_sources.h"
#include "core/model/key_flag.h"
#include "core/model/link_id.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TTyp;

// The values of an attribute as the user last saw them (TakeSnapshot); key migration compares a
// copy against its source's snapshot to tell whether the copy still carries the source's value.
struct AttributeSnapshot {
  std::string COLNAME, DEFAULT, CHECK, CONSTRAINTCHECK, DEF, DEF2, DEF3, CONSTRAINTDEFAULT,
      CONSTRAINTUNIQUE;
  int32_t IDCHECK = 0, IDDEFAULT = 0;
  bool operator==(const AttributeSnapshot&) const = default;
};

class TAtribut : public TFielded<TAtribut> {
 public:
  LinkId IDENT = 0;  // the entity
  KeyFlag PK{this};
  int32_t IDTYPE = 0;
  int32_t IDDICT = 0;   // domain supplying type, length, decimals, default and check
  LinkId IDFKATR = 0;  // for a foreign-key copy: the parent attribute it copies
  LinkId IDFKENT = 0;  // for a foreign-key copy: the parent entity
  LinkId IDFKREL = 0;  // for a foreign-key copy: the relationship that carried it
  // Run-time only: further sources of a copy that stands for several (unifying key migration).
  // Kept beside the key fields, which key migration reads for every attribute.
  FkSourceList ExtraFkSources;
  int32_t LENGTH = 0;
  int32_t DECIMAL = 0;
  bool NOTNULL = false;
  bool UNIQUE = false;
  std::string CONSTRAINTUNIQUE;
  Name50 ROLENAME;  // when not blank, the name shown
  Name50 COLNAME;   // column name used in scripts
  std::string DEFAULT, CONSTRAINTDEFAULT, CHECK, CONSTRAINTCHECK;
  int32_t IDDEFAULT = 0;
  int32_t IDCHECK = 0;
  std::string DEF, DEF2, DEF3, USERDEF, DESCR;
  bool INHERIT = false;      // a copy made by inheritance
  int32_t InheritedFrom = 0;  // the super-type attribute an inherited copy copies
  int32_t LegacyId = 0;       // carried by the stream only; nothing reads it
  uint8_t LegacyFlag1 = 0, LegacyFlag2 = 0;

  // Run-time only.
  AttributeSnapshot PrevValues;
  // Grows with the position in the attribute list; key migration keeps link lists in list order
  // by it.
  uint64_t ListOrder = 0;

  static const FieldTable<TAtribut>& Fields();
  const char* ClassName() const override { return "TAtribut"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ATR"; }
  std::string GetPhysicalName() const override { return COLNAME; }
  const DispatchTable& GetDispatchTable() const override;

  // ROLENAME when it is not blank, else NAME: the name shown everywhere.
  std::string RoleOrName() const;
  bool IsForeignKey() const { return IDFKATR != 0; }
  // Clears PK and the three foreign-key links.
  void ClearForeignKey();
  void SetForeignKey(int32_t source, int32_t relationship, int32_t parent);
  // Appends the pair to ExtraFkSources unless it is there already.
  void AddFkSource(int32_t source, int32_t relationship);
  // Copies the current values into PrevValues.
  void TakeSnapshot();
  // Takes the type with its default length and decimals; nothing while a domain is set.
  void ApplyTypeDefaults(const TTyp& type);
  // Moves to the new type keeping a length and decimals the old type took (clamped).
  void ChangeType(const TTyp& old_type, const TTyp& new_type);
};
extern template class TFielded<TAtribut>;

class TList_atrib : public TOwnedList<TAtribut, &TAtribut::IDENT> {
 public:
  using TOwnedList::TOwnedList;
  const char* ClassName() const override { return "TList_atrib"; }
  // Position of the first attribute with that IDFKATR and IDFKREL, or -1.
  int IndexOfForeignKey(int32_t idfkatr, int32_t idfkrel) const;
};

}  // namespace dravelin
