// TBase: what every model object has — identity (ID, NAME, GUID), user-defined property values
// (VARIABLES and the typed VarList built from them), the change mark editors use on working copies,
// and the per-object operations through which lists, file forms and editors handle objects
// without knowing their class. Objects are also automation objects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/model/object_id.h"
#include "core/model/object_memory.h"
#include "core/model/short_text.h"
#include "core/model/variables.h"
#include "core/platform/dispatch.h"
#include "core/platform/guid.h"
#include "core/platform/text.h"

namespace dravelin {

class TStreamWriter;
class TStreamReader;
class TXmlElement;
class TListCleared;

// Change marks of working copies.
enum EditMark : uint8_t { kUnchanged = 0, kNew = 1, kDeleted = 2, kNewDeleted = 3, kModified = 4 };

class TBase : public Dispatchable {
 public:
  // Makes a fresh GUID; ID 0, EditState 0, no variables.
  TBase();
  ~TBase() override;
  TBase(const TBase&) = delete;
  TBase& operator=(const TBase&) = delete;
  // Model objects live in the memory of object_memory.h.
  static void* operator new(size_t size) { return AllocateModelObject(size); }
  static void operator delete(void* memory, size_t size) noexcept {
    FreeModelObject(memory, size);
  }

  ObjectId ID{this};
  uint8_t EditState = kUnchanged;
  Name50 NAME;
  Guid GUID;
  int32_t ORD = 0;
  TextLines VARIABLES;
  TListVars VarList;

  // The class name, as messages name the object being read.
  virtual const char* ClassName() const = 0;

  // --- the per-object operations, in their fixed order ---
  // 1. Whether the object may be kept; true unless a class says otherwise.
  virtual bool IsValid() const;
  // 2. Copies ID, NAME, ORD, GUID and VARIABLES (not EditState); classes add their fields.
  virtual void Assign(const TBase& source);
  // 3. ID then NAME as a counted string.
  virtual void WriteCompact(TStreamWriter& stream) const;
  // 4. One stream record: record-kind tag, 600 ID, 601 NAME, 602 GUID, the class's own fields
  //    (WriteOwnTagged), 501.
  virtual void WriteTagged(TStreamWriter& stream) const;
  // 5. Reads what WriteCompact wrote, then shows the warning "zastarale" (Yes only).
  virtual void ReadCompact(TStreamReader& stream);
  // 6. Writes the record-kind tag of the class; throws EAbstractError where a class has none.
  virtual void WriteBeginTag(TStreamWriter& stream) const;
  // 7. Reads the value after tag into its field: 600, 601, 602 here, the class's own tags in the
  //    classes. Throws EStreamTagError "V %s SST je chyba u polozky cislo %d" on an unknown tag.
  virtual void ReadTaggedField(TStreamReader& stream, uint16_t tag);
  // 8. True when ID and NAME are equal (exactly); classes compare their own fields too.
  virtual bool SameAs(const TBase& other) const;
  // 9. Appends the elements NAME, ID, GUID, one per line; classes append theirs after.
  virtual void WriteXmlFields(TextLines& lines) const;
  // 10. Reads the child elements ID, NAME (cut to 50 characters), GUID; ignores unknown ones.
  //     Throws EConvertError on a non-numeric ID or a bad GUID.
  virtual void ReadXml(const TXmlElement& element);
  // 11. The name used in scripts: NAME unless the class has a physical name.
  virtual std::string GetPhysicalName() const;
  // 12. Called after a load; attributes rebuild derived data here.
  virtual void AfterLoad();
  // 13. Called before a save; attributes flatten derived data here.
  virtual void BeforeSave();
  // 14. Element name of the class in XML; throws EAbstractError where a class has none.
  virtual std::string XmlTag() const;
  // 15. True when the physical names of a and b are equal, trimmed and ignoring letter case.
  virtual bool SameName(const TBase& a, const TBase& b) const;

  // Receives one field of an object: its name and the one-line text of its value.
  using FieldSink = std::function<void(const char* name, const std::string& value)>;
  // Lists the class's own persistent fields (not ID, NAME, GUID) for the canonical listing of a
  // model; classes with a field table list every field of it.
  virtual void DescribeFields(const FieldSink& sink) const;

  // "<tag>", WriteXmlFields, "</tag>" as separate lines.
  void WriteXml(TextLines& lines) const;
  // WriteXml joined with line breaks (what automation's XmlText reads).
  std::string XmlText() const;

  void MarkNew() { EditState = kNew; }
  void MarkModified() {
    if (EditState != kNew) EditState = kModified;
  }
  void MarkDeleted() { EditState = EditState == kNew ? kNewDeleted : kDeleted; }
  bool IsDeleted() const { return EditState == kDeleted || EditState == kNewDeleted; }

  void NewGuid() { GUID = Guid::New(); }
  std::string GuidText() const { return GUID.ToString(); }
  // Rebuilds VarList from the lines of VARIABLES.
  void RefreshVars();

  // The list that owns the object, or nullptr.
  TListCleared* OwnerList() const { return owner_list_; }

  const DispatchTable& GetDispatchTable() const override;
  // The members every model object exposes: ID, NAME, GUID, XmlText.
  static const DispatchTable& BaseDispatchTable();

 protected:
  // The class's own stream fields, between GUID and the closing tag.
  virtual void WriteOwnTagged(TStreamWriter& stream) const;
  // Throws the stream error for a tag this class does not know.
  [[noreturn]] void UnknownTag(uint16_t tag) const;

  // Unknown names resolve to the variables of VarList (2000 + variable id).
  int32_t DynamicIdOfName(std::string_view name) const override;
  bool InvokeDynamic(int32_t id, DispKind kind, std::span<const Variant> args,
                     Variant* result) override;

 private:
  friend class TListCleared;
  friend class ObjectId;
  TListCleared* owner_list_ = nullptr;
};

// Marks the classes built with the plain constructor (not registered for automation creation).
class TBase2 : public TBase {};

}  // namespace dravelin
