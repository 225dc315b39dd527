/*
 * Resolves names to numbers and runs the getter or setter behind a number. Two indexes, by
 * normalized name and by number, hold positions in one member vector, so replacing a member reuses
 * its slot. GetProperty and PutProperty look up the number first and pass it to Invoke, which
 * tries the class's table before the object's dynamic members.
 */
#include "core/platform/dispatch.h"

#include <exception>

#include "core/platform/text.h"

namespace dravelin {

namespace {
std::string Key(std::string_view name) { return UpperCase(Trim(name)); }
}  // namespace

DispatchTable& DispatchTable::Add(std::string name, int32_t id, DispGetter get, DispSetter put) {
  // The key is built first because the next statement moves name away.
  const std::string key = Key(name);
  DispatchMember member{std::move(name), id, std::move(get), std::move(put)};
  if (auto it = by_name_.find(key); it != by_name_.end()) {
    // The old number is read from the slot before the slot is overwritten. Adding "NAME" as 5 over
    // "Name" as 1 drops 1 and points 5 at the same slot.
    by_id_.erase(members_[it->second].id);
    members_[it->second] = std::move(member);
    by_id_[id] = it->second;
    return *this;
  }
  if (auto it = by_id_.find(id); it != by_id_.end()) {
    by_name_.erase(Key(members_[it->second].name));
    members_[it->second] = std::move(member);
    by_name_[key] = it->second;
    return *this;
  }
  members_.push_back(std::move(member));
  by_name_[key] = members_.size() - 1;
  by_id_[id] = members_.size() - 1;
  return *this;
}

const DispatchMember* DispatchTable::FindName(std::string_view name) const {
  auto it = by_name_.find(Key(name));
  // The pointer aims into the vector, so a later Add may invalidate it.
  return it == by_name_.end() ? nullptr : &members_[it->second];
}

const DispatchMember* DispatchTable::FindId(int32_t id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : &members_[it->second];
}

int32_t Dispatchable::GetIdOfName(std::string_view name) const {
  if (const DispatchMember* m = GetDispatchTable().FindName(name)) return m->id;
  return DynamicIdOfName(name);
}

DispResult Dispatchable::Invoke(int32_t id, DispKind kind, std::span<const Variant> args,
                                Variant* result) {
  try {
    if (const DispatchMember* m = GetDispatchTable().FindId(id)) {
      if (kind == DispKind::Get) {
        if (!m->get) return {DispStatus::NotReadable, m->name};
        Variant v = m->get(*this, args);
        if (result) *result = std::move(v);
      } else {
        // A write without a value is answered like a member without a setter.
        if (!m->put || args.empty()) return {DispStatus::NotWritable, m->name};
        m->put(*this, args[0]);
      }
      return {};
    }
    if (InvokeDynamic(id, kind, args, result)) return {};
    return {DispStatus::UnknownMember, std::to_string(id)};
  } catch (const std::exception& e) {
    return {DispStatus::Failed, e.what()};
  }
}

DispResult Dispatchable::GetProperty(std::string_view name, Variant& result,
                                     std::span<const Variant> args) {
  const int32_t id = GetIdOfName(name);
  // A negative number means unknown, so members reached by name need numbers from 0 up.
  if (id < 0) return {DispStatus::UnknownName, std::string(name)};
  return Invoke(id, DispKind::Get, args, &result);
}

DispResult Dispatchable::PutProperty(std::string_view name, const Variant& value) {
  const int32_t id = GetIdOfName(name);
  if (id < 0) return {DispStatus::UnknownName, std::string(name)};
  return Invoke(id, DispKind::Put, std::span<const Variant>(&value, 1), nullptr);
}

}  // namespace dravelin
