/*
 * Works out the constraint names of a project's key-migrating relationships in two passes over
 * shared sets of taken names. The names of primary keys, alternate keys and indexes are collected
 * first, then the user's own relationship names, and last come the names expanded from patterns,
 * which give way to everything collected before them. Lookups ignore letter case, and a length
 * limit of 0 means no limit throughout.
 */
#include "core/project/relation_names.h"

#include <unordered_set>
#include <vector>

#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/project/platform_lookup.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Names compared without regard to letter case: the upper-cased forms already given out.
class TakenNames {
 public:
  bool Has(std::string_view name) const { return names_.count(UpperCase(name)) != 0; }
  void Add(std::string_view name) {
    // Blank names are left out, since objects without a name cannot clash with one another.
    if (!Trim(name).empty()) names_.insert(UpperCase(name));
  }

 private:
  std::unordered_set<std::string> names_;
};

// The longest name a pattern may give: MAXLENGTHRELNAME when it is a positive number below the
// column-name limit, else that limit (0: none).
size_t PatternNameLimit(const TProjekt& project, size_t column_limit) {
  std::string text;
  int32_t limit = 0;
  if (PlatformVariable(project, "MAXLENGTHRELNAME", text) && TryStrToInt(Trim(text), limit) &&
      limit > 0 && (column_limit == 0 || static_cast<size_t>(limit) < column_limit))
    return static_cast<size_t>(limit);
  return column_limit;
}

std::string Cut(std::string_view name, size_t limit) {
  return limit ? Utf8Left(name, limit) : std::string(name);
}

// The name cut to the limit, or when that is taken the first of name_2, name_3, … (the name cut
// so that the suffix fits) that is not.
std::string UniqueName(const std::string& name, size_t limit, const TakenNames& taken) {
  // With limit 10, "fk_order_item" is first tried as "fk_order_i". If that is taken, the suffix
  // "_2" leaves room for 8 characters and gives "fk_order_2"; from n = 10 on the suffix has three
  // characters and the name keeps 7, as in "fk_orde_10".
  std::string candidate = Cut(name, limit);
  for (int n = 2; taken.Has(candidate); ++n) {
    const std::string suffix = "_" + std::to_string(n);
    // The comparison keeps the unsigned subtraction from wrapping round when the suffix is as long
    // as the limit.
    const size_t room = limit > suffix.size() ? limit - suffix.size() : 1;
    candidate = (limit ? Utf8Left(name, room) : name) + suffix;
  }
  return candidate;
}

}  // namespace

std::string ExpandRelationshipName(std::string_view pattern, std::string_view parent_table,
                                   std::string_view child_table, std::string_view relname) {
  // Each replacement scans the result of the one before, so a placeholder inside an inserted table
  // name is expanded too if its turn is still to come.
  std::string out = ReplaceAllNoCase(pattern, "%parenttablename%", parent_table);
  out = ReplaceAllNoCase(out, "%childtablename%", child_table);
  return ReplaceAllNoCase(out, "%relname%", relname);
}

std::unordered_map<int32_t, std::string> RelationshipConstraintNames(const TProjekt& project) {
  const size_t column_limit = project.TypeSet ? project.TypeSet->MAXLENGTHCOLNAME : 0;
  const size_t pattern_limit = PatternNameLimit(project, column_limit);
  const std::string fallback =
      Trim(project.DEFAUTPHRELNAME).empty() ? std::string(kDefaultRelationshipNamePattern)
                                            : project.DEFAUTPHRELNAME;
  const auto table_of = [&](int32_t entity) {
    const TEntita* e = project.Entities.FindById(entity);
    // A missing entity gives an empty table name, and its placeholder then expands to nothing.
    return e ? e->PHNAME.str() : std::string();
  };

  // the other named objects a constraint name may clash with
  TakenNames taken;
  // PKCONSTRAINT may itself be a pattern, so it is expanded before it is stored; the raw text
  // would not match the name it stands for.
  for (const TEntita& e : project.Entities)
    taken.Add(ReplaceAllNoCase(ReplaceAllNoCase(e.PKCONSTRAINT, "%tablename%", e.PHNAME.str()),
                               "%entname%", e.NAME.str()));
  for (const TAlterKey& k : project.AlterKeys) taken.Add(k.PHNAME);
  for (const TIndex& i : project.Indexes) taken.Add(i.NAME.str());

  std::unordered_map<int32_t, std::string> names;
  std::vector<const TRelace*> from_patterns;
  for (const TRelace& r : project.Relations) {
    if (!r.IsKeyMigrating()) continue;
    const std::string parent = table_of(r.IDENTFROM), child = table_of(r.IDENTTO);
    const std::string own = ExpandRelationshipName(r.PhysicalName, parent, child, r.NAME.str());
    // Expansion that changes nothing shows that the name is the user's own. Blank and changed
    // names wait for the second loop, because a user's name further down the list must already be
    // taken when they are made unique.
    if (Trim(own).empty() || own != r.PhysicalName) {
      from_patterns.push_back(&r);
      continue;
    }
    // Own names are cut but not given a suffix, so two equal ones both stay as they are.
    names[r.ID] = Cut(own, column_limit);
    taken.Add(names[r.ID]);
  }
  for (const TRelace* r : from_patterns) {
    const std::string parent = table_of(r->IDENTFROM), child = table_of(r->IDENTTO);
    std::string name = ExpandRelationshipName(r->PhysicalName, parent, child, r->NAME.str());
    // The test is on the expanded text, not the pattern: a fallback of "%relname%" comes out blank
    // for a relationship without a name, and the built-in pattern then steps in.
    if (Trim(name).empty()) name = ExpandRelationshipName(fallback, parent, child, r->NAME.str());
    if (Trim(name).empty())
      name = ExpandRelationshipName(kDefaultRelationshipNamePattern, parent, child, r->NAME.str());
    name = UniqueName(Trim(name), pattern_limit, taken);
    taken.Add(name);
    names[r->ID] = std::move(name);
  }
  return names;
}

}  // namespace dravelin
