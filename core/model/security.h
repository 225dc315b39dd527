// The database security model: roles, users, permissions and role memberships. The specified XML
// form has none of them; our XML carries them as additional list elements older readers skip.
#pragma once

#include "core/model/fielded.h"
#include "core/model/typed_list.h"

namespace dravelin {

class TUserRole : public TFielded<TUserRole, TBase2> {
 public:
  std::string PhysicalName;  // role name used in scripts
  bool Generate = false;     // the role is generated (LROLE); new roles get true from their list
  std::string Text2;         // a second text nothing in the model reads

  static const FieldTable<TUserRole>& Fields();
  const char* ClassName() const override { return "TUserRole"; }
  std::string GetPhysicalName() const override { return PhysicalName; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ROLE"; }
};
extern template class TFielded<TUserRole, TBase2>;

class TUser : public TFielded<TUser, TBase2> {
 public:
  std::string PhysicalName;  // user name used in scripts
  std::string Text2;         // a second text nothing in the model reads
  bool Generate = false;     // the user is generated (LUSER); new users get true from their list

  static const FieldTable<TUser>& Fields();
  const char* ClassName() const override { return "TUser"; }
  std::string GetPhysicalName() const override { return PhysicalName; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "USER"; }
};
extern template class TFielded<TUser, TBase2>;

// Kinds of object a permission is on, and of its grantee.
enum PermObjectKind : uint8_t {
  kPermTable = 0,
  kPermProcedure = 1,
  kPermTrigger = 2,
  kPermView = 3
};
enum GranteeKind : uint8_t { kGranteeRole = 0, kGranteeUser = 1 };

// Privileges of a grantee on one object. A privilege that does not apply to ObjectKind is always
// false: the setters refuse it, and reading either file form clears it.
class TUserPermiss : public TFielded<TUserPermiss, TBase2> {
 public:
  int32_t IDOBJECT = 0;   // the object the privileges are on
  int32_t IDGRANTEE = 0;  // the role or user
  uint8_t ObjectKind = kPermTable;
  uint8_t GranteeKind = kGranteeRole;
  bool Select = false, Insert = false, Update = false, Delete = false, Exec = false, Dri = false;

  static const FieldTable<TUserPermiss>& Fields();
  const char* ClassName() const override { return "TUserPermiss"; }
  // Copies the identifying fields, then the privileges through the setters.
  void Assign(const TBase& source) override;
  // Permissions are never the same as another object.
  bool SameAs(const TBase&) const override { return false; }
  void ReadTaggedField(TStreamReader& stream, uint16_t tag) override;
  void ReadXml(const TXmlElement& element) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "PERMISSION"; }

  // Each setter stores the value when the privilege applies to ObjectKind, otherwise false, and
  // returns what it stored.
  bool SetSelect(bool v) { return Select = v && Applies(&TUserPermiss::Select); }
  bool SetInsert(bool v) { return Insert = v && Applies(&TUserPermiss::Insert); }
  bool SetUpdate(bool v) { return Update = v && Applies(&TUserPermiss::Update); }
  bool SetDelete(bool v) { return Delete = v && Applies(&TUserPermiss::Delete); }
  bool SetExec(bool v) { return Exec = v && Applies(&TUserPermiss::Exec); }
  bool SetDri(bool v) { return Dri = v && Applies(&TUserPermiss::Dri); }
  // Every setter with true / with false.
  void GrantAll() { SetAll(true); }
  void RevokeAll() { SetAll(false); }
  // True when every privilege that applies to ObjectKind is granted.
  bool IsFullGrant() const;
  // Whether the privilege (one of the six members) applies to ObjectKind.
  bool Applies(bool TUserPermiss::*privilege) const;
  // "Entita", "Procedura", "Trigger" or "View"; empty for any other kind.
  static std::string ObjectKindText(uint8_t kind);

 private:
  void SetAll(bool v);
  // Passes every privilege through its setter again.
  void Normalize();
};
extern template class TFielded<TUserPermiss, TBase2>;

class TUserRoleUser : public TFielded<TUserRoleUser, TBase2> {
 public:
  int32_t IDUSER = 0;  // the user
  int32_t IDROLE = 0;  // the role

  static const FieldTable<TUserRoleUser>& Fields();
  const char* ClassName() const override { return "TUserRoleUser"; }
  void WriteBeginTag(TStreamWriter& stream) const override;
  std::string XmlTag() const override { return "ROLEUSER"; }
};
extern template class TFielded<TUserRoleUser, TBase2>;

class TList_UserRole : public TTypedList<TUserRole> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_UserRole"; }
  std::string ListTag() const override { return "ROLES"; }
  // CreateItem with the next identifier; new roles are generated.
  std::unique_ptr<TBase> CreateItemWithId() override;
};
class TList_Users : public TTypedList<TUser> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_Users"; }
  std::string ListTag() const override { return "USERS"; }
  // CreateItem with the next identifier; new users are generated.
  std::unique_ptr<TBase> CreateItemWithId() override;
};
class TList_UserPermiss : public TTypedList<TUserPermiss> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_UserPermiss"; }
  std::string ListTag() const override { return "PERMISSIONS"; }
  // The first permission on that object for that grantee, or nullptr.
  TUserPermiss* FindPermission(int32_t idobject, int32_t idgrantee, uint8_t grantee_kind,
                               uint8_t object_kind) const;
  // Destroys every permission on that object.
  void DeleteOfObject(int32_t idobject, uint8_t object_kind);
  // Destroys every permission granted to that role or user.
  void DeleteOfGrantee(int32_t idgrantee, uint8_t grantee_kind);
};
class TList_UserRoleUsers : public TTypedList<TUserRoleUser> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_UserRoleUsers"; }
  std::string ListTag() const override { return "ROLEUSERS"; }
  // The first membership of that user in that role, or nullptr.
  TUserRoleUser* FindMembership(int32_t iduser, int32_t idrole) const;
};

}  // namespace dravelin
