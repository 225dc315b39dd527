/*
 * Gives the SQL-object editor access to the project's free SQL texts through small nodes made of a
 * kind and an ID. A node is looked up in the project again on each use, so it holds no pointer
 * that could go stale, and one whose object is gone gives null or empty content. Load and Store
 * branch over the same kinds and must stay matched. The calls that change the project also mark it
 * modified.
 */
#include "gui/editors/sql_objects.h"

#include <algorithm>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"
#include "core/project/security_ops.h"

namespace dravelin::gui {

SelectionStep StepBeforeSelecting(bool loading, bool quick_editing, bool pending) {
  // Loading is tested first because it refuses the move whatever the other flags say; quick
  // editing counts only when an edit is pending.
  if (loading) return SelectionStep::Refuse;
  if (!pending) return SelectionStep::Load;
  return quick_editing ? SelectionStep::StoreThenLoad : SelectionStep::RefuseAndBeep;
}

bool IsBlankText(const TextLines& lines) {
  for (const std::string& line : lines)
    if (!TrimView(line).empty()) return false;
  return true;
}

std::vector<std::pair<SqlNode, std::string>> SqlObjects::EntityNodes() const {
  std::vector<std::pair<SqlNode, std::string>> nodes;
  for (const TEntita& entity : project_.Entities)
    nodes.push_back({{SqlNode::Entity, entity.ID}, entity.NAME.str()});
  // as the tree sorts its labels: letter case aside first
  std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
    // Names equal but for case fall back to an exact comparison, so "Order" comes before "order".
    const std::string ua = UpperCase(a.second), ub = UpperCase(b.second);
    return ua != ub ? ua < ub : a.second < b.second;
  });
  return nodes;
}

std::vector<std::pair<SqlNode, std::string>> SqlObjects::ObjectNodes(uint8_t kind) const {
  std::vector<std::pair<SqlNode, std::string>> nodes;
  for (const TTrigger& object : project_.Triggers)
    if (object.TRIGTYPE == kind) nodes.push_back({{SqlNode::Object, object.ID}, object.NAME.str()});
  return nodes;
}

TTrigger* SqlObjects::ObjectOf(const SqlNode& node) const {
  return node.kind == SqlNode::Object ? project_.Triggers.FindById(node.id) : nullptr;
}

int SqlObjects::ImageOf(const SqlNode& node) const {
  if (node.kind == SqlNode::Group) return -1;
  // Load supplies the text for every kind of node; only object nodes can show as disabled, since
  // ObjectOf gives null for the others.
  const bool blank = IsBlankText(Load(node).text);
  const TTrigger* object = ObjectOf(node);
  if (object && !object->ENABLED) return blank ? kImageDisabledBlank : kImageDisabledFilled;
  return blank ? kImageBlank : kImageFilled;
}

SqlNodeContent SqlObjects::Load(const SqlNode& node) const {
  SqlNodeContent content;
  switch (node.kind) {
    case SqlNode::Group:
      content.editor_shown = false;
      content.enabled = false;
      break;
    case SqlNode::ScriptBefore:
      content.text = project_.SCRIPTBEFORE;
      break;
    case SqlNode::ScriptAfter:
      content.text = project_.SCRIPTAFTER;
      break;
    case SqlNode::Entity:
      if (const TEntita* entity = project_.Entities.FindById(node.id))
        content.text = entity->TRIGGERUSER;
      break;
    case SqlNode::Object:
      if (const TTrigger* object = ObjectOf(node)) {
        content.text = object->VALUE;
        content.enabled = object->ENABLED;
        content.enabled_editable = true;
      }
      break;
  }
  return content;
}

void SqlObjects::Store(const SqlNode& node, const TextLines& text, bool enabled,
                       const std::string& label) {
  switch (node.kind) {
    case SqlNode::Group:
      // Returns rather than breaks, so that a group does not mark the project modified.
      return;
    case SqlNode::ScriptBefore:
      project_.SCRIPTBEFORE = text;
      break;
    case SqlNode::ScriptAfter:
      project_.SCRIPTAFTER = text;
      break;
    case SqlNode::Entity:
      if (TEntita* entity = project_.Entities.FindById(node.id)) entity->TRIGGERUSER = text;
      break;
    case SqlNode::Object:
      if (TTrigger* object = ObjectOf(node)) {
        object->VALUE = text;
        object->ENABLED = enabled;
        object->NAME = label;
      }
      break;
  }
  project_.SetModified(true);
}

SqlNode SqlObjects::Add(SqlRoot group) {
  static constexpr const char* kNames[] = {"Trigger%d", "Procedure%d", "View%d"};
  // Works only for the three object groups, which map to 0, 1 and 2: kRootProcedures is 2, so kind
  // is 1, and an object with ID 12 is named Procedure12.
  const auto kind = static_cast<uint8_t>(group - kRootTriggers);
  TTrigger* object = project_.Triggers.AddNew();
  object->TRIGTYPE = kind;
  object->NAME = FormatMsg(kNames[kind], {std::to_string(object->ID)});
  project_.SetModified(true);
  return {SqlNode::Object, object->ID};
}

bool SqlObjects::Delete(const SqlNode& node) {
  const TTrigger* object = ObjectOf(node);
  if (!object || Ask(FormatMsg("Opravdu zrušit %s ?", {object->NAME.str()}),
                     DialogButtons::YesNoCancel) != DialogResult::Yes)
    return false;
  DeleteTrigger(project_, *object);
  project_.SetModified(true);
  return true;
}

SqlNode SqlObjects::Move(const SqlNode& node, bool up) {
  TList_Triggry& list = project_.Triggers;
  const TTrigger* object = ObjectOf(node);
  if (!object) return {};
  const int at = list.IndexOfId(object->ID);
  int other = at;
  // Steps over objects of other kinds: with kinds 0, 1, 0, moving the last one up passes index 1
  // and stops at index 0. Running off either end means there is no neighbour, and nothing is
  // changed.
  do {
    other += up ? -1 : 1;
  } while (other >= 0 && other < list.Count() && list.Get(other)->TRIGTYPE != object->TRIGTYPE);
  if (other < 0 || other >= list.Count()) return {};
  // Noted now, because Clear below destroys the item this ID is read from.
  const SqlNode passed{SqlNode::Object, list.Get(other)->ID};
  // the owning list has no way to move an item, so it is filled again with the two exchanged
  std::vector<std::unique_ptr<TBase>> copies;
  for (int i = 0; i < list.Count(); ++i) {
    copies.push_back(list.CreateItem());
    // With at 2 and other 0, the copies are taken from items 2, 1, 0, so the objects in between
    // keep their places. All copies must be complete before Clear, and pointers to the old
    // triggers dangle after it.
    copies.back()->Assign(*list.Get(i == at ? other : i == other ? at : i));
  }
  list.Clear();
  for (std::unique_ptr<TBase>& copy : copies) list.Append(std::move(copy));
  project_.SetModified(true);
  return passed;
}

}  // namespace dravelin::gui
