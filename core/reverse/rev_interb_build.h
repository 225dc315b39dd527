// The look-up tables one Run of the catalogue reader joins its record lists through, so each
// join is a hash look-up rather than a scan. Catalogue cross-references (a column's domain, an
// index's segments, a constraint's index) are matched exactly, as the server stores them.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/project/projekt.h"
#include "core/reverse/rev_interb.h"

namespace dravelin {

struct tRevInterb::Build {
  TProjekt& p;
  int32_t platform;
  std::unordered_map<std::string, const tFields2*> domains;  // first of each name
  std::unordered_map<std::string, std::vector<const tRelation_Fields*>> fields;  // by relation
  std::unordered_map<std::string, std::vector<const tIndex_Segment*>> segments;  // by index
  std::unordered_map<std::string, const tIndice*> indices;                       // first
  std::unordered_set<std::string> constraint_indexes;  // indexes behind a constraint
  std::unordered_map<std::string, const tRelation_Constraint*> constraints;  // first by name
  std::unordered_map<std::string, const tCheck_Constraint*> checks;          // first by constraint
  std::unordered_map<std::string, const tTriggerRev*> triggers;              // first by name
  std::unordered_map<std::string, TEntita*> entities;  // selected tables by table name
  // per entity ID: its attributes by NAME (first of each name)
  std::unordered_map<int32_t, std::unordered_map<std::string, TAtribut*>> attributes;

  Build(TProjekt& project, const InterbaseCatalogue& c);

  // The domain of that name, or nullptr.
  const tFields2* Domain(const std::string& name) const;
  // The entity made for that table (selected tables only), or nullptr.
  TEntita* Entity(const std::string& table) const;
  // The entity's first attribute of that NAME, or nullptr.
  TAtribut* Attribute(const TEntita* entity, const std::string& name) const;
  // The segments of the index in list order (empty when it has none).
  const std::vector<const tIndex_Segment*>& Segments(const std::string& index) const;
  // Records the attribute under its entity and NAME.
  void AddAttribute(TAtribut& attribute);
};

// True when the name begins with "RDB$" (letter case ignored): a domain the server made.
bool IsSystemDomainName(const std::string& name);

}  // namespace dravelin
