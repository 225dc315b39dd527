// The generator's iterations over the model and the permission macros.
#include "core/generator/generator.h"
#include "core/generator/generator_index.h"
#include "core/platform/calc_error.h"
#include "core/platform/text.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Throws when a template passes the wrong number of arguments. The iterations rely on it, because
// Iterate reads args[0] to args[4] without checking.
void CheckArgs(const std::string& name, const std::vector<std::string>& args, size_t expected) {
  if (args.size() != expected)
    throw ECalcError(FormatMsg("V makru %s je %d parametru, ma byt %d",
                               {name, std::to_string(args.size()), std::to_string(expected)}));
}

// The items of a list that pass the filter, in list order.
template <class List, class Pred>
auto Select(const List& list, Pred pred) {
  // Holds pointers into the list, not copies, so the list must not change while the result is in
  // use.
  std::vector<decltype(&*list.begin())> out;
  for (auto& item : list)
    if (pred(item)) out.push_back(&item);
  return out;
}

template <class T, class Pred>
std::vector<T*> Filter(const std::vector<T*>& items, Pred pred) {
  std::vector<T*> out;
  for (T* item : items)
    if (pred(*item)) out.push_back(item);
  return out;
}

}  // namespace

// Each item gives args[0] if first or args[1] if not, then args[2], then args[4] if last or
// args[3] if not. Going forward, three items use 0 2 3, 1 2 3, 1 2 4; a single item uses 0 2 4,
// and no items give an empty text.
std::string Tgenerator::Iterate(const std::vector<std::string>& args, size_t count,
                                const std::function<void(size_t)>& set, bool reverse) {
  std::string out;
  for (size_t n = 0; n < count; ++n) {
    const size_t i = n + 1;
    CountExpansion();
    set(reverse ? count - 1 - n : n);
    // In reverse, first and last still mean the place in the list, not the order of visits: of
    // three items, item 2 is visited first with args[1], args[2], args[4], and item 0 comes at the
    // end with args[0], args[2], args[3].
    const bool first = reverse ? i == count : i == 1;
    const bool last = reverse ? i == 1 : i == count;
    out += EvalText(first ? args[0] : args[1]);
    out += EvalText(args[2]);
    if (!last) out += EvalText(args[3]);
    if (last) out += EvalText(args[4]);
    CheckSize(out);
  }
  return out;
}

std::string Tgenerator::RunIteration(const std::string& name,
                                     const std::vector<std::string>& args, bool& known) {
  known = true;
  const Index& index = RunIndex();
  // -1 stands for no current table; Index::Of then gives an empty list as long as no item refers
  // to that id, and the iteration yields an empty text.
  const int32_t entity_id = entity_ ? entity_->ID : -1;

  // Iterates items, setting the context with set before each and calling done afterwards; the
  // values the items set are gone when the whole iteration ends.
  const auto over = [&](const auto& items, auto set, auto done, bool reverse = false) {
    CheckArgs(name, args, 5);
    // Opened before any item is set, so the values of all items are undone together. The scope
    // covers value slots only; the pointer to the current object is cleared by done, also when an
    // evaluation throws.
    const ContextScope scope(*this);
    std::string out;
    try {
      out = Iterate(args, items.size(), [&](size_t k) { set(items[k]); }, reverse);
    } catch (...) {
      done();
      throw;
    }
    done();
    return out;
  };
  const auto attributes = [&](auto pred) {
    return over(Filter(Index::Of(index.attributes_of_entity, entity_id), pred),
                [&](TAtribut* a) { SetAttribute(a); }, [&] { attribute_ = nullptr; });
  };

  if (name == "FORTABLE")
    return over(tables_.Items(), [&](TEntita* e) { SetEntity(e); }, [&] { entity_ = nullptr; });
  if (name == "FORALTERKEY")
    return over(Index::Of(index.keys_of_entity, entity_id), [&](TAlterKey* k) { SetAlterKey(k); },
                [&] { alter_key_ = nullptr; });
  if (name == "FORCOL") return attributes([](const TAtribut&) { return true; });
  if (name == "FORPKCOL") return attributes([](const TAtribut& a) { return a.PK.value(); });
  if (name == "FORPFKCOL")
    return attributes([](const TAtribut& a) { return a.PK || a.IDFKATR != 0; });
  if (name == "FORRELPK") {
    // The columns are those of the relationship an enclosing FORPARENT or FORCHILD visits.
    const int32_t rel = relationship_ ? relationship_->ID : -1;
    return over(Index::Of(index.attributes_of_relationship, rel),
                [&](TAtribut* a) {
                  SetAttribute(a);
                  SetRelationKeys(a);
                },
                [&] { attribute_ = nullptr; });
  }
  if (name == "FORINDEX")
    return over(Index::Of(index.indexes_of_entity, entity_id), [&](TIndex* i) { SetIndex(i); },
                [&] { index_obj_ = nullptr; });
  if (name == "FORINDEXCOL")
    return over(Index::Of(index.columns_of_index, index_obj_ ? index_obj_->ID : -1),
                [&](TIndex_item* i) { SetIndexColumn(i); }, [&] { index_column_ = nullptr; });
  if (name == "FORPARENT" || name == "FORCHILD") {
    const bool parent = name == "FORPARENT";
    // the direction stays known after the iteration and after the ones around it
    for (auto [slot, on] : {std::pair{GenValue::ISPARENT, parent}, {GenValue::ISCHILD, !parent}}) {
      // Writes the slot directly, because SetBool would have the open iteration keep the old state
      // and put it back.
      Value& v = values_[static_cast<size_t>(slot)];
      v.is_bool = true;
      v.b = on;
    }
    // The maps are crossed on purpose: to visit the parents of the current table, take the
    // relationships in which it is the child.
    const auto& map = parent ? index.relationships_as_child : index.relationships_as_parent;
    return over(Index::Of(map, entity_id), [&](TRelace* r) { SetRelationship(r); },
                [&] { relationship_ = nullptr; });
  }
  if (name == "FORDICT")
    return over(Select(project_.Dictionary, [](const TDict_item&) { return true; }),
                [&](TDict_item* d) { SetDictItem(d); }, [&] { dict_item_ = nullptr; });
  static const std::pair<const char*, uint8_t> kDbObjects[] = {
      {"FORTRIGGER", kUserTrigger}, {"FORPROCEDURE", kProcedure}, {"FORVIEW", kView}};
  for (const auto& [macro, kind] : kDbObjects) {
    // The reverse macros add an R to the name: FORVIEWR walks the enabled views from last to
    // first.
    const bool reverse = name == std::string(macro) + "R";
    if (name != macro && !reverse) continue;
    const auto items = Select(project_.Triggers, [kind = kind](const TTrigger& t) {
      return t.ENABLED && t.TRIGTYPE == kind;
    });
    // A reference to the member, so that done clears the pointer belonging to this macro's kind.
    TTrigger*& current = kind == kUserTrigger ? trigger_ : kind == kProcedure ? procedure_ : view_;
    return over(items, [&](TTrigger* t) { SetDbObject(t); }, [&] { current = nullptr; }, reverse);
  }
  if (name == "FORROLE")
    return over(Select(project_.UserRoles, [](const TUserRole&) { return true; }),
                [&](TUserRole* r) { SetRole(r); }, [&] { role_ = nullptr; });
  if (name == "FORUSER")
    return over(Select(project_.Users, [](const TUser&) { return true; }),
                [&](TUser* u) { SetUser(u); }, [&] { user_ = nullptr; });

  static const std::tuple<const char*, uint8_t, uint8_t> kPermissions[] = {
      {"PERMISSTABLEROLE", kGranteeRole, kPermTable},
      {"PERMISSTABLEUSER", kGranteeUser, kPermTable},
      {"PERMISSPROCEDUREROLE", kGranteeRole, kPermProcedure},
      {"PERMISSPROCEDUREUSER", kGranteeUser, kPermProcedure},
      {"PERMISSVIEWROLE", kGranteeRole, kPermView},
      {"PERMISSVIEWUSER", kGranteeUser, kPermView}};
  for (const auto& [macro, grantee, object] : kPermissions) {
    if (name != macro) continue;
    CheckArgs(name, args, 1);
    // Without a current object the id passed on is 0, for which Permission gives an empty text.
    const TBase* target = object == kPermTable       ? static_cast<const TBase*>(entity_)
                          : object == kPermProcedure ? procedure_
                                                     : view_;
    return Permission(grantee, object, target ? target->ID : 0, args[0]);
  }
  if (name == "USERROLEUSER") {
    CheckArgs(name, args, 1);
    bool member = false;
    for (const TUserRoleUser& m : project_.UserRoleUsers)
      if (user_ && role_ && m.IDUSER == user_->ID && m.IDROLE == role_->ID) member = true;
    // Set before args[0] is evaluated and also when the user lacks the role, so templates can test
    // it either way.
    SetBool(GenValue::LUSERROLEUSER, member);
    return member ? EvalText(args[0]) : std::string();
  }
  // Lets the caller tell an unknown name from a known macro whose result is empty.
  known = false;
  return {};
}

std::string Tgenerator::Permission(uint8_t grantee_kind, uint8_t object_kind, int32_t object_id,
                                   const std::string& arg) {
  const TBase* grantee = grantee_kind == kGranteeRole ? static_cast<const TBase*>(role_) : user_;
  // Leaves the LPERMISS flags as they were, as also happens when no record matches.
  if (!grantee || object_id == 0) return {};
  for (const TUserPermiss& p : project_.UserPermissions) {
    if (p.IDOBJECT != object_id || p.IDGRANTEE != grantee->ID || p.GranteeKind != grantee_kind ||
        p.ObjectKind != object_kind)
      continue;
    // The flags are set before arg is evaluated so that it can test them. Only the first matching
    // record counts, and one with all flags off still expands arg.
    SetBool(GenValue::LPERMISSSELECT, p.Select);
    SetBool(GenValue::LPERMISSINSERT, p.Insert);
    SetBool(GenValue::LPERMISSUPDATE, p.Update);
    SetBool(GenValue::LPERMISSDELETE, p.Delete);
    SetBool(GenValue::LPERMISSEXEC, p.Exec);
    SetBool(GenValue::LPERMISSDRI, p.Dri);
    return EvalText(arg);
  }
  return {};
}

}  // namespace dravelin
