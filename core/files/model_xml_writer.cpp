// Writes the XML model: the stamp, the properties, the ER model with each entity's attributes,
// alternate keys, relationships (under the parent) and indexes, the submodels with their
// placements, and the data-flow diagram with processes nested by level. The lists the specified
// form leaves out follow the specified elements inside ERD and DFD as list elements older readers
// skip.
#include "core/files/model_xml_writer.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/format/text_file.h"
#include "core/format/xml_writer.h"
#include "core/model/entity_tree.h"
#include "core/model/owner_groups.h"
#include "core/project/project_properties.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

void WriteStamp(const TProjekt& p, TextLines& lines) {
  lines.push_back("<STAMP>");
  TRazitko::Fields().WriteXml(p.Stamp, lines);
  // the stamp's own identity follows the specified elements, which have none
  p.Stamp.TBase::WriteXmlFields(lines);
  lines.push_back("</STAMP>");
}

void WriteProperties(const TProjekt& p, TextLines& lines) {
  TextLines values;
  ProjectProperties().WriteXml(p, values);
  lines.push_back("<PROP>\r\n" + JoinLines(values, "\r\n") + "\r\n</PROP>");
}

// Where the lines go: the list, which after each top-level item may be handed to batch_done to
// take them away.
struct XmlOut {
  TextLines& lines;
  std::function<void(TextLines&)> batch_done;
  void ItemDone() {
    if (batch_done) batch_done(lines);
  }
};

void WriteEntities(const TProjekt& p, XmlOut& out) {
  WriteEntityTrees({p.Entities, p.Attributes, p.AlterKeys, p.AlterKeyItems, p.Relations, p.Indexes,
                    p.IndexItems},
                   out.lines, [&out](TextLines&) { out.ItemDone(); });
}

void WriteSubmodels(const TProjekt& p, XmlOut& out) {
  const auto placements = GroupBy(p.SubmodelItems, &Tsubmod_item::IDSUBMODEL);
  for (const TSubmodel& s : p.Submodels) {
    WriteContainer(out.lines, s, [&] {
      for (const Tsubmod_item* i : GroupOf(placements, s.ID)) i->WriteXml(out.lines);
    });
    out.ItemDone();
  }
}

// Processes nested by level, each followed by its child processes, then the terminators and data
// stores of its decomposition. Objects whose level names no process go to the top level. The walk
// keeps its own stack, so no depth of nesting in a file can exhaust the call stack, and visits each
// process once, so a cycle of levels cannot make it loop.
void WriteDataFlowDiagram(const TProjekt& p, TextLines& lines) {
  auto level_of = [&p](int32_t parent) { return p.Processes.FindById(parent) ? parent : 0; };
  std::unordered_map<int32_t, std::vector<const TProces*>> processes;
  for (const TProces& x : p.Processes) processes[level_of(x.PROCESSPARENT)].push_back(&x);
  std::unordered_map<int32_t, std::vector<const TTerminator*>> terminators;
  for (const TTerminator& t : p.Terminators) terminators[level_of(t.PROCESSPARENT)].push_back(&t);
  std::unordered_map<int32_t, std::vector<const TDataStore*>> stores;
  for (const TDataStore& d : p.DataStores) stores[level_of(d.PROCESSPARENT)].push_back(&d);

  auto write_leaves = [&](int32_t level) {
    for (const TTerminator* t : GroupOf(terminators, level)) t->WriteXml(lines);
    for (const TDataStore* d : GroupOf(stores, level)) d->WriteXml(lines);
  };
  struct Step {
    const TProces* process;
    size_t next_child;
  };
  std::unordered_set<int32_t> entered;
  std::vector<Step> stack;
  for (const TProces* top : GroupOf(processes, 0)) {
    if (!entered.insert(top->ID).second) continue;
    lines.push_back("<PROCESS>");
    top->WriteXmlFields(lines);
    stack.push_back({top, 0});
    while (!stack.empty()) {
      Step& step = stack.back();
      const auto& children = GroupOf(processes, step.process->ID);
      if (step.next_child < children.size()) {
        const TProces* child = children[step.next_child++];
        if (!entered.insert(child->ID).second) continue;
        lines.push_back("<PROCESS>");
        child->WriteXmlFields(lines);
        stack.push_back({child, 0});
        continue;
      }
      write_leaves(step.process->ID);
      lines.push_back("</PROCESS>");
      stack.pop_back();
    }
  }
  write_leaves(0);
}

void WriteModel(const TProjekt& p, XmlOut& out) {
  TextLines& lines = out.lines;
  lines.push_back("<MODEL>");
  WriteStamp(p, lines);
  WriteProperties(p, lines);
  lines.push_back("<ERD>");
  p.Dictionary.WriteXmlList(lines);
  out.ItemDone();
  WriteEntities(p, out);
  WriteSubmodels(p, out);
  p.FreeTexts.WriteXmlList(lines);
  p.Stamps.WriteXmlList(lines);
  p.Triggers.WriteXmlList(lines);
  for (const TListCleared* list : std::initializer_list<const TListCleared*>{
           &p.Inherits, &p.InheritRelations, &p.CheckDicts, &p.DefaultDicts, &p.UserEdits,
           &p.Templates, &p.UserRoles, &p.Users, &p.UserPermissions, &p.UserRoleUsers})
    list->WriteXmlList(lines);
  lines.push_back("</ERD>");
  lines.push_back("<DFD>");
  WriteDataFlowDiagram(p, lines);
  p.DataFlows.WriteXmlList(lines);
  lines.push_back("</DFD>");
  lines.push_back("</MODEL>");
}

}  // namespace

void TProjekt::WriteXmlModel(TextLines& lines) {
  XmlOut out{lines, nullptr};
  WriteModel(*this, out);
}

std::string XmlModelFileText(const TProjekt& project) {
  TextLinesBuilder text;
  TextLines lines;
  XmlOut out{lines, [&text](TextLines& batch) {
               text.Append(batch);
               batch.clear();
             }};
  WriteModel(project, out);
  text.Append(lines);
  return text.Finish();
}

}  // namespace dravelin
