// Users, roles, memberships and permissions as the catalogue readers rebuild them from grants.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "core/project/projekt.h"

namespace dravelin {

// Finds users or roles by exact NAME, making a generated one when there is none.
template <class List>
class NamedFinder {
 public:
  explicit NamedFinder(List& list) : list_(list) {
    for (auto& item : list) by_name_.try_emplace(item.NAME.str(), &item);
  }
  auto* FindOrMake(const std::string& name) {
    auto it = by_name_.find(name);
    if (it != by_name_.end()) return it->second;
    auto* item = static_cast<typename List::Element*>(list_.Append(list_.CreateItemWithId()));
    item->NAME = name;
    item->PhysicalName = name;
    item->Generate = true;
    by_name_.emplace(name, item);
    return item;
  }

 private:
  List& list_;
  std::unordered_map<std::string, typename List::Element*> by_name_;
};

// The project's security as grants are added to it: users and roles found or made by name, one
// membership per user and role, one permission per object, grantee and kind. Procedures and
// views are found by the NAME of their trigger-list objects, as they are when it is made.
class SecurityMaker {
 public:
  explicit SecurityMaker(TProjekt& p);

  NamedFinder<TList_UserRole> roles;
  NamedFinder<TList_Users> users;

  // Makes the user a member of the role (both found or made) unless it is one already.
  void AddMembership(const std::string& user, const std::string& role);
  // The permission of the grantee (an ID of kind kGranteeUser or kGranteeRole) on the object:
  // the entity when not nullptr, else the procedure or else the view of that NAME; made when
  // missing. kind receives the object's kind (kPermTable, kPermProcedure, kPermView). nullptr
  // when there is no such object.
  TUserPermiss* Permission(const TBase* entity, const std::string& name, int32_t grantee,
                           uint8_t grantee_kind, uint8_t& kind);

 private:
  TProjekt& p_;
  std::unordered_map<std::string, const TTrigger*> procedures_, views_;
  std::map<std::tuple<int32_t, int32_t, uint8_t, uint8_t>, TUserPermiss*> permissions_;
};

}  // namespace dravelin
