// The look-up tables of one reader run.
#include "core/reverse/rev_interb_build.h"

namespace dravelin {

// Joins the record lists of one reader run by name. The constructor fills maps that point into the
// catalogue, so the catalogue must outlive the Build and its lists must not be resized meanwhile.
// Where a name repeats, the first record is kept, while fields and segments collect all of theirs
// in list order. The entity and attribute maps start empty and are filled by RunEntities; until
// then Entity and Attribute return nullptr.
tRevInterb::Build::Build(TProjekt& project, const InterbaseCatalogue& c)
    : p(project), platform(project.IDSERVER) {
  for (const tFields2& d : c.Domains) domains.try_emplace(d.Name, &d);
  for (const tRelation_Fields& f : c.RelationFields) fields[f.RelationName].push_back(&f);
  for (const tIndex_Segment& s : c.IndexSegments) segments[s.IndexName].push_back(&s);
  for (const tIndice& i : c.Indices) indices.try_emplace(i.IndexName, &i);
  for (const tCheck_Constraint& k : c.CheckConstraints) checks.try_emplace(k.ConstraintName, &k);
  for (const tTriggerRev& t : c.Triggers) triggers.try_emplace(t.Name, &t);
  for (const tRelation_Constraint& r : c.RelationConstraints) {
    if (!r.IndexName.empty()) constraint_indexes.insert(r.IndexName);
    constraints.try_emplace(r.ConstraintName, &r);
  }
}

const tFields2* tRevInterb::Build::Domain(const std::string& name) const {
  auto it = domains.find(name);
  return it == domains.end() ? nullptr : it->second;
}

TEntita* tRevInterb::Build::Entity(const std::string& table) const {
  auto it = entities.find(table);
  return it == entities.end() ? nullptr : it->second;
}

TAtribut* tRevInterb::Build::Attribute(const TEntita* entity, const std::string& name) const {
  if (!entity) return nullptr;
  auto e = attributes.find(entity->ID);
  if (e == attributes.end()) return nullptr;
  auto it = e->second.find(name);
  return it == e->second.end() ? nullptr : it->second;
}

const std::vector<const tIndex_Segment*>& tRevInterb::Build::Segments(
    const std::string& index) const {
  // Static because a reference is returned: the empty list must outlive the call.
  static const std::vector<const tIndex_Segment*> kNone;
  auto it = segments.find(index);
  return it == segments.end() ? kNone : it->second;
}

void tRevInterb::Build::AddAttribute(TAtribut& attribute) {
  // The key is a copy of NAME at this moment. When MigrateKeyColumn later renames a foreign key
  // column, the column is still found under its catalogue name.
  attributes[attribute.IDENT].try_emplace(attribute.NAME.str(), &attribute);
}

bool IsSystemDomainName(const std::string& name) {
  return name.size() >= 4 && SameText(std::string_view(name).substr(0, 4), "RDB$");
}

}  // namespace dravelin
