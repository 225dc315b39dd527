// Constraint names of relationships: the foreign-key name a generated script declares for each
// relationship, with a default for relationships that have none and a numeric suffix where two
// would clash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dravelin {

class TProjekt;

// The name pattern a relationship without a physical name is given when the project names none
// (DEFAUTPHRELNAME), and the one new models start with.
inline constexpr std::string_view kDefaultRelationshipNamePattern =
    "fk_%childtablename%_%parenttablename%";

// The pattern with "%parenttablename%", "%childtablename%" and "%relname%" replaced, in that order
// and without regard to letter case, by the parent's and the child's table names and the
// relationship's name.
std::string ExpandRelationshipName(std::string_view pattern, std::string_view parent_table,
                                   std::string_view child_table, std::string_view relname);

// The constraint name of every key-migrating relationship of the project, by relationship ID.
// A physical name without placeholders is the user's own: it is kept, cut to the platform's
// column-name limit (MAXLENGTHCOLNAME). Every other name comes from a pattern: the relationship's
// physical name, or when that is blank the project's DEFAUTPHRELNAME, or when that is blank too
// kDefaultRelationshipNamePattern. A name from a pattern is cut to the platform variable
// MAXLENGTHRELNAME when it is a positive number below the column-name limit (room the templates
// keep for names built from it, such as trigger names), else to the column-name limit, and is
// made unique without regard to letter case among the relationships' names and the model's other
// constraint and index names by "_2", "_3", … in place of its last characters. Relationships
// are named in list order; the user's own names are taken first.
std::unordered_map<int32_t, std::string> RelationshipConstraintNames(const TProjekt& project);

}  // namespace dravelin
