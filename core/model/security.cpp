/*
 * Stores roles, users, permissions and memberships through field tables, and keeps each
 * permission's privileges consistent with the kind of object it is on. Applies holds that rule;
 * the setters consult it, and Normalize reruns them after a copy or a read. The lists search and
 * delete by id together with kind. New roles and users are marked for generation when their list
 * creates them.
 */
#include "core/model/security.h"

#include "core/format/stream.h"

namespace dravelin {

template class TFielded<TUserRole, TBase2>;
template class TFielded<TUser, TBase2>;
template class TFielded<TUserPermiss, TBase2>;
template class TFielded<TUserRoleUser, TBase2>;

const FieldTable<TUserRole>& TUserRole::Fields() {
  using R = TUserRole;
  static const FieldTable<R> table(
      {
          {"PhysicalName", XmlEnc::Text, 1000, StreamEnc::String, &R::PhysicalName, true},
          {"Generate", XmlEnc::Bool, 1001, StreamEnc::U8, &R::Generate, true},
          {"Text2", XmlEnc::Text, 1002, StreamEnc::String, &R::Text2},
      },
      {1000, 1001, 1002});
  return table;
}

void TUserRole::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(132);
}

const FieldTable<TUser>& TUser::Fields() {
  using U = TUser;
  // The numbers differ from the role table: here 1001 is Text2 and 1002 is Generate, the reverse
  // of TUserRole.
  static const FieldTable<U> table(
      {
          {"PhysicalName", XmlEnc::Text, 1000, StreamEnc::String, &U::PhysicalName, true},
          {"Text2", XmlEnc::Text, 1001, StreamEnc::String, &U::Text2},
          {"Generate", XmlEnc::Bool, 1002, StreamEnc::U8, &U::Generate, true},
      },
      {1000, 1001, 1002});
  return table;
}

void TUser::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(134);
}

const FieldTable<TUserPermiss>& TUserPermiss::Fields() {
  using P = TUserPermiss;
  // ObjectKind stands ahead of the privileges in both lists, which matters because Normalize runs
  // after each tagged field. If Exec of a procedure were read first, ObjectKind would still be
  // kPermTable and the privilege would be lost.
  static const FieldTable<P> table(
      {
          {"IDOBJECT", XmlEnc::Int, 1006, StreamEnc::I32, &P::IDOBJECT, true},
          {"IDGRANTEE", XmlEnc::Int, 1007, StreamEnc::I32, &P::IDGRANTEE, true},
          {"ObjectKind", XmlEnc::Int, 1008, StreamEnc::I32, &P::ObjectKind, true},
          {"GranteeKind", XmlEnc::Int, 1009, StreamEnc::I32, &P::GranteeKind, true},
          {"Select", XmlEnc::Bool, 1003, StreamEnc::U8, &P::Select, true},
          {"Insert", XmlEnc::Bool, 1001, StreamEnc::U8, &P::Insert, true},
          {"Update", XmlEnc::Bool, 1002, StreamEnc::U8, &P::Update, true},
          {"Delete", XmlEnc::Bool, 1005, StreamEnc::U8, &P::Delete, true},
          {"Exec", XmlEnc::Bool, 1000, StreamEnc::U8, &P::Exec, true},
          {"Dri", XmlEnc::Bool, 1004, StreamEnc::U8, &P::Dri, true},
      },
      {1006, 1007, 1008, 1009, 1003, 1001, 1002, 1005, 1000, 1004});
  return table;
}

void TUserPermiss::Assign(const TBase& source) {
  TFielded::Assign(source);
  // Comes after the base copy so that the privileges are checked against the copied ObjectKind,
  // not the previous one.
  Normalize();
}

void TUserPermiss::ReadTaggedField(TStreamReader& stream, uint16_t tag) {
  TFielded::ReadTaggedField(stream, tag);
  Normalize();
}

void TUserPermiss::ReadXml(const TXmlElement& element) {
  TFielded::ReadXml(element);
  // One pass after the whole element is enough, since ObjectKind has been read by then.
  Normalize();
}

void TUserPermiss::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(133);
}

// The privilege is identified by comparing member pointers, so no value is read here. The setters
// and IsFullGrant both depend on this answer: a change here alters what can be stored as well as
// what counts as full.
bool TUserPermiss::Applies(bool TUserPermiss::*privilege) const {
  switch (ObjectKind) {
    case kPermTable:
      return privilege != &TUserPermiss::Exec;
    case kPermProcedure:
    case kPermTrigger:
      return privilege == &TUserPermiss::Exec;
    case kPermView:
      return privilege != &TUserPermiss::Exec && privilege != &TUserPermiss::Dri;
    default:
      return false;
  }
}

bool TUserPermiss::IsFullGrant() const {
  // Privileges that do not apply are skipped, so a procedure with Exec alone is a full grant. For
  // a kind outside the enum nothing applies and the result is true.
  for (bool TUserPermiss::*p : {&TUserPermiss::Select, &TUserPermiss::Insert, &TUserPermiss::Update,
                                &TUserPermiss::Delete, &TUserPermiss::Exec, &TUserPermiss::Dri})
    if (Applies(p) && !(this->*p)) return false;
  return true;
}

// Works through the setters, so granting everything on a view still leaves Exec and Dri false.
void TUserPermiss::SetAll(bool v) {
  SetSelect(v);
  SetInsert(v);
  SetUpdate(v);
  SetDelete(v);
  SetExec(v);
  SetDri(v);
}

// Setting each member to its own value can clear a privilege but never grant one, and a second
// call changes nothing. ObjectKind must already hold its final value.
void TUserPermiss::Normalize() {
  SetSelect(Select);
  SetInsert(Insert);
  SetUpdate(Update);
  SetDelete(Delete);
  SetExec(Exec);
  SetDri(Dri);
}

std::string TUserPermiss::ObjectKindText(uint8_t kind) {
  static const char* const texts[] = {"Entita", "Procedura", "Trigger", "View"};
  // The bound protects the array index; the texts follow the order of PermObjectKind.
  return kind < 4 ? texts[kind] : "";
}

const FieldTable<TUserRoleUser>& TUserRoleUser::Fields() {
  using M = TUserRoleUser;
  static const FieldTable<M> table(
      {
          {"IDUSER", XmlEnc::Int, 1000, StreamEnc::I32, &M::IDUSER, true},
          {"IDROLE", XmlEnc::Int, 1001, StreamEnc::I32, &M::IDROLE, true},
      },
      {1000, 1001});
  return table;
}

void TUserRoleUser::WriteBeginTag(TStreamWriter& stream) const {
  stream.Tag(135);
}

std::unique_ptr<TBase> TList_UserRole::CreateItemWithId() {
  std::unique_ptr<TBase> item = TTypedList::CreateItemWithId();
  // The member itself defaults to false, so the list has to switch it on for new items.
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
  // Both kinds are compared as well as both ids, so role 3 and user 3 are kept apart.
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
  // Only permissions are removed; memberships of the same user or role are held in
  // TList_UserRoleUsers and stay.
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
