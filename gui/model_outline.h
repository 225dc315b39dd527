// What the model tree window shows of one model, as plain texts with the objects they stand
// for: the tree of the project's contents, the detail rows of a selected object and the six
// sortable lists. No widgets here; the window only displays what these functions build.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dravelin {
class TProjekt;
}

namespace dravelin::gui {

enum class OutlineKind { None, Entity, Attribute, Relationship, DictItem, Index, AlterKey };

// The model object a node or a row stands for (kind None: a grouping node).
struct OutlineRef {
  OutlineKind kind = OutlineKind::None;
  int32_t id = 0;
  bool operator==(const OutlineRef&) const = default;
};

enum class OutlineIcon {
  None,
  EntityIndependent,
  EntityDependent,
  AttributePkFk,  // a primary key that is also a foreign-key copy
  AttributePk,
  AttributeFk,
  Attribute,
  RelationshipIdentifying,
  Relationship,
};

struct OutlineNode {
  std::string text;
  OutlineRef ref;
  OutlineIcon icon = OutlineIcon::None;
  // Names the node across rebuilds: the parent's key and the node's object (kind and ID), or
  // its text for a grouping node. Unique among the tree's nodes.
  std::string key;
  std::vector<OutlineNode> children;
};

// The root "Projekt" with "Vlastnosti", "Slovník", "Entity", "Atributy", "Indexy" and "Relace".
OutlineNode BuildOutline(const TProjekt& project);

// The detail table's rows ("Název", "Hodnota") for the object; empty for a grouping node or an
// object that no longer exists (the table is hidden then).
std::vector<std::pair<std::string, std::string>> DetailRows(const TProjekt& project,
                                                            OutlineRef ref);

enum class ListKind { Entities, Attributes, Relationships, Dictionary, Indexes, AlterKeys };

struct ListRow {
  OutlineRef ref;
  std::vector<std::string> cells;  // the columns after the row number
};

struct OutlineList {
  std::vector<std::string> headers;  // the row number's header first
  std::vector<ListRow> rows;
};

// The list of that kind sorted by the text of the header column (1 = the first column after the
// row number); a column out of range sorts by the first. Equal keys keep the model's order.
OutlineList BuildList(const TProjekt& project, ListKind kind, int sort_column);

// "Ano" or "Ne".
std::string YesNo(bool value);

}  // namespace dravelin::gui
