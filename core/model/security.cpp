#include "core/model/security.h"

#include "core/persist/stream.h"

namespace dravelin {

void TUserRole::Assign(const TBase& source) {
  TBase2::Assign(source);
  const auto& s = static_cast<const TUserRole&>(source);
  Generate = s.Generate;
}

void TUserRole::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(132); }

void TUser::Assign(const TBase& source) {
  TBase2::Assign(source);
  const auto& s = static_cast<const TUser&>(source);
  Generate = s.Generate;
}

void TUser::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(134); }

void TUserPermiss::Assign(const TBase& source) {
  TBase2::Assign(source);
  const auto& s = static_cast<const TUserPermiss&>(source);
  IDOBJECT = s.IDOBJECT;
  IDGRANTEE = s.IDGRANTEE;
  ObjectKind = s.ObjectKind;
  GranteeKind = s.GranteeKind;
}

void TUserPermiss::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(133); }

void TUserRoleUser::Assign(const TBase& source) {
  TBase2::Assign(source);
  const auto& s = static_cast<const TUserRoleUser&>(source);
  IDUSER = s.IDUSER;
  IDROLE = s.IDROLE;
}

void TUserRoleUser::WriteBeginTag(TStreamWriter& stream) const { stream.Tag(135); }

std::unique_ptr<TBase> TList_UserRole::CreateItemWithId() {
  std::unique_ptr<TBase> item = TTypedList::CreateItemWithId();
  static_cast<TUserRole&>(*item).Generate = true;
  return item;
}

std::unique_ptr<TBase> TList_Users::CreateItemWithId() {
  std::unique_ptr<TBase> item = TTypedList::CreateItemWithId();
  static_cast<TUser&>(*item).Generate = true;
  return item;
}

TUserPermiss* TList_UserPermiss::FindPermission(int32_t idobject, int32_t idgrantee,
                                                uint8_t grantee_kind, uint8_t object_kind) const {
  for (TUserPermiss& p : *this)
    if (p.IDOBJECT == idobject && p.IDGRANTEE == idgrantee && p.GranteeKind == grantee_kind &&
        p.ObjectKind == object_kind)
      return &p;
  return nullptr;
}

void TList_UserPermiss::DeleteOfObject(int32_t idobject, uint8_t object_kind) {
  DeleteIf([&](const TBase& b) {
    const auto& p = static_cast<const TUserPermiss&>(b);
    return p.IDOBJECT == idobject && p.ObjectKind == object_kind;
  });
}

void TList_UserPermiss::DeleteOfGrantee(int32_t idgrantee, uint8_t grantee_kind) {
  DeleteIf([&](const TBase& b) {
    const auto& p = static_cast<const TUserPermiss&>(b);
    return p.IDGRANTEE == idgrantee && p.GranteeKind == grantee_kind;
  });
}

TUserRoleUser* TList_UserRoleUsers::FindMembership(int32_t iduser, int32_t idrole) const {
  for (TUserRoleUser& m : *this)
    if (m.IDUSER == iduser && m.IDROLE == idrole) return &m;
  return nullptr;
}

}  // namespace dravelin
