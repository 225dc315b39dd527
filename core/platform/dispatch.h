// Automation by name: every exposed class has a table of named members (name → number → getter
// and setter); unknown names may resolve to an object's dynamic members, such as the variables of
// its user-defined properties. The generator's ITABLE.NAME reads and any scripting go through it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/platform/variant.h"

namespace dravelin {

class Dispatchable;

// Reads a property or runs a method with its arguments.
using DispGetter = std::function<Variant(Dispatchable& self, std::span<const Variant> args)>;
// Writes a property.
using DispSetter = std::function<void(Dispatchable& self, const Variant& value)>;

struct DispatchMember {
  std::string name;
  int32_t id = 0;
  DispGetter get;  // empty: not readable
  DispSetter put;  // empty: not writable
};

// The named members of one class. Tables of derived classes start as a copy of their base's.
class DispatchTable {
 public:
  DispatchTable() = default;
  // Adds a member; a name or number already present is replaced.
  DispatchTable& Add(std::string name, int32_t id, DispGetter get, DispSetter put = nullptr);
  // The member of that name (letter case and surrounding blanks ignored), or nullptr.
  const DispatchMember* FindName(std::string_view name) const;
  // The member of that number, or nullptr.
  const DispatchMember* FindId(int32_t id) const;
  const std::vector<DispatchMember>& members() const { return members_; }

 private:
  std::vector<DispatchMember> members_;
  std::unordered_map<std::string, size_t> by_name_;
  std::unordered_map<int32_t, size_t> by_id_;
};

enum class DispStatus {
  Ok,
  UnknownName,    // no member and no dynamic member of that name
  UnknownMember,  // no member of that number
  NotReadable,
  NotWritable,
  Failed  // the member raised an error; the message says which
};

struct DispResult {
  DispStatus status = DispStatus::Ok;
  std::string message;
  bool ok() const { return status == DispStatus::Ok; }
};

enum class DispKind { Get, Put };

// An object reachable by automation. Releasing a reference never destroys it: objects belong to
// their lists and clients only borrow them.
class Dispatchable {
 public:
  virtual ~Dispatchable() = default;

  // The members of the object's class.
  virtual const DispatchTable& GetDispatchTable() const = 0;

  // The number of a name: the class's members first, then the object's dynamic members;
  // -1 when neither knows it.
  int32_t GetIdOfName(std::string_view name) const;
  // Reads (Get, with arguments for methods) or writes (Put, args[0] is the value) the member of
  // that number. Every error of the member is caught and reported in the result.
  DispResult Invoke(int32_t id, DispKind kind, std::span<const Variant> args, Variant* result);
  // GetIdOfName then Invoke(Get).
  DispResult GetProperty(std::string_view name, Variant& result,
                         std::span<const Variant> args = {});
  // GetIdOfName then Invoke(Put).
  DispResult PutProperty(std::string_view name, const Variant& value);

 protected:
  // Numbers of names the class's table does not know; -1 when there is none.
  virtual int32_t DynamicIdOfName(std::string_view /*name*/) const { return -1; }
  // Members numbered by DynamicIdOfName (or other numbers the class reserves); answers false
  // when the number is not a dynamic member.
  virtual bool InvokeDynamic(int32_t /*id*/, DispKind /*kind*/, std::span<const Variant> /*args*/,
                             Variant* /*result*/) {
    return false;
  }
};

}  // namespace dravelin
