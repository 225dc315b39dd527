// What the SQL-object editor decides, without a window: the nodes of its tree (each free SQL text
// of the project), their images, loading and storing a node's text, and adding, deleting and
// moving triggers, procedures and views in the project's list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/text.h"

namespace dravelin {
class TProjekt;
class TTrigger;
}  // namespace dravelin

namespace dravelin::gui {

// The captions of the tree's roots, in their order: the entities' own triggers, the three kinds
// of SQL object (TRIGTYPE 0, 1, 2), the scripts before and after the tables.
inline constexpr std::array<const char*, 6> kSqlRoots = {
    "Uživatelské triggery", "Triggery", "Procedury", "Pohledy", "Before", "After"};
enum SqlRoot : int { kRootEntities = 0, kRootTriggers, kRootProcedures, kRootViews, kRootBefore,
                     kRootAfter };

// What a tree node stands for.
struct SqlNode {
  enum Kind : uint8_t { Group, ScriptBefore, ScriptAfter, Entity, Object };
  Kind kind = Group;
  int32_t id = 0;  // the entity or TTrigger ID; for a group the SqlRoot
  bool operator==(const SqlNode&) const = default;
};

// The images of the nodes: indexes into the tree's image list.
enum SqlImage : int {
  kImageFilled = 1,
  kImageDisabledFilled = 2,
  kImagePending = 3,  // state image of a node with an edit not yet stored
  kImageBlank = 4,
  kImageDisabledBlank = 5
};

// What the tree does before the selection moves to another node.
enum class SelectionStep { Refuse, RefuseAndBeep, StoreThenLoad, Load };
// Loading refuses every move; a pending edit refuses it with a beep, or with quick editing on is
// stored first.
SelectionStep StepBeforeSelecting(bool loading, bool quick_editing, bool pending);

// True when the text holds nothing but blanks and control characters.
bool IsBlankText(const TextLines& lines);

// What the editor shows for a node.
struct SqlNodeContent {
  TextLines text;
  bool editor_shown = true;
  bool enabled = true;          // ch_enabled's check
  bool enabled_editable = false;  // ch_enabled and the move buttons may be used
};

class SqlObjects {
 public:
  explicit SqlObjects(TProjekt& project) : project_(project) {}

  // The entities as the first root's children: one per entity, sorted by name.
  std::vector<std::pair<SqlNode, std::string>> EntityNodes() const;
  // The SQL objects of a kind (TRIGTYPE) in list order, with their names.
  std::vector<std::pair<SqlNode, std::string>> ObjectNodes(uint8_t kind) const;
  // The node's object in the project's list, or nullptr (not an object node, or gone).
  TTrigger* ObjectOf(const SqlNode& node) const;
  // The image rule: blank texts 4 (5 when disabled), others 1 (2 when disabled); -1 for a group.
  int ImageOf(const SqlNode& node) const;
  // What LoadNode puts into the editor; a group hides the editor.
  SqlNodeContent Load(const SqlNode& node) const;
  // Writes the editor's lines (and for an object the flag and the label, cut to 50 characters)
  // into the node's place in the model and marks the project modified; nothing for a group.
  void Store(const SqlNode& node, const TextLines& text, bool enabled, const std::string& label);
  // A new object of the group's kind appended to the project's list, named Trigger<ID>,
  // Procedure<ID> or View<ID>. Answers its node.
  SqlNode Add(SqlRoot group);
  // Asks "Opravdu zrušit %s ?" (Yes, No, Cancel); on Yes destroys the object with its
  // permissions and answers true.
  bool Delete(const SqlNode& node);
  // Moves the object before the previous (up) or after the next object of its kind in the
  // project's list; answers the object passed, or an empty node when there is none.
  SqlNode Move(const SqlNode& node, bool up);

 private:
  TProjekt& project_;
};

}  // namespace dravelin::gui
