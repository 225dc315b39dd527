// The database security model: roles, users, permissions and role memberships.
#pragma once

#include "core/model/typed_list.h"

namespace dravelin {

class TUserRole : public TBase2 {
 public:
  bool Generate = false;  // the role is generated

  const char* ClassName() const override { return "TUserRole"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TUser : public TBase2 {
 public:
  bool Generate = false;  // the user is generated

  const char* ClassName() const override { return "TUser"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TUserPermiss : public TBase2 {
 public:
  int32_t IDOBJECT = 0;  // the object the privileges are on
  int32_t IDGRANTEE = 0;  // the role or user
  uint8_t ObjectKind = 0;  // 0 table, 1 procedure, 2 trigger, 3 view
  uint8_t GranteeKind = 0;  // 0 role, 1 user

  const char* ClassName() const override { return "TUserPermiss"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TUserRoleUser : public TBase2 {
 public:
  int32_t IDUSER = 0;  // the user
  int32_t IDROLE = 0;  // the role

  const char* ClassName() const override { return "TUserRoleUser"; }
  void Assign(const TBase& source) override;
  void WriteBeginTag(TStreamWriter& stream) const override;
};

class TList_UserRole : public TTypedList<TUserRole> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_UserRole"; }
  // CreateItem with the next identifier; new roles are generated.
  std::unique_ptr<TBase> CreateItemWithId() override;
};
class TList_Users : public TTypedList<TUser> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_Users"; }
  // CreateItem with the next identifier; new users are generated.
  std::unique_ptr<TBase> CreateItemWithId() override;
};
class TList_UserPermiss : public TTypedList<TUserPermiss> {
 public:
  using TTypedList::TTypedList;
  const char* ClassName() const override { return "TList_UserPermiss"; }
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
  // The first membership of that user in that role, or nullptr.
  TUserRoleUser* FindMembership(int32_t iduser, int32_t idrole) const;
};

}  // namespace dravelin
