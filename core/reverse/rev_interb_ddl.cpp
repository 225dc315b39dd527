// The catalogue objects the model keeps as script text: exceptions and generators in the
// project's before-script, check constraints in their table's trigger text, and triggers,
// procedures and views as trigger-list objects holding complete CREATE statements (procedural
// ones ended by "^"; a view's ";" is the script's to add, as for every statement outside a block).
#include <unordered_map>
#include <unordered_set>

#include "core/reverse/interb_types.h"
#include "core/reverse/rev_interb.h"
#include "core/reverse/rev_interb_build.h"
#include "core/reverse/rev_text.h"

namespace dravelin {

namespace {

// The words of a trigger's events: before or after, then up to three actions (1 insert,
// 2 update, 3 delete) packed two bits each into the type plus one.
std::string EventText(int32_t type) {
  if (type < 1 || type > 114) return "";
  static const char* const kActions[] = {"", "Insert", "Update", "Delete"};
  const int32_t code = type + 1;
  std::string text = code & 1 ? "After" : "Before";
  const char* separator = " ";
  for (int32_t slots = code >> 1; slots != 0; slots >>= 2) {
    const int32_t action = slots & 3;
    if (action == 0) return "";
    text += separator;
    text += kActions[action];
    separator = " or ";
  }
  return text;
}

// Single-quoted SQL text, inner quotes doubled.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char ch : text) {
    out += ch;
    if (ch == '\'') out += '\'';
  }
  return out + "'";
}

}  // namespace

void tRevInterb::RunExceptions(Build& b) {
  // into the before-script: the triggers and procedures that raise them are made before the
  // after-script runs
  for (const tExceptionRev& e : Catalogue.Exceptions)
    AppendScript(b.p.SCRIPTBEFORE,
                 TerminatedStatement("Create Exception " + e.Name + " " + Quoted(e.Message)));
}

void tRevInterb::AddCheckConstraint(Build& b, const tRelation_Constraint& r) {
  TEntita* e = b.Entity(r.RelationName);
  auto check = b.checks.find(r.ConstraintName);
  if (!e || check == b.checks.end()) return;
  auto trigger = b.triggers.find(check->second->TriggerName);
  if (trigger == b.triggers.end()) return;
  AppendScript(e->TRIGGERUSER, "Alter table " + r.RelationName + " add " +
                                   ConstraintClause("Constraint", r.ConstraintName) +
                                   trigger->second->Source + "\n" + kTerminator);
}

void tRevInterb::RunTriggers(Build& b) {
  std::unordered_set<std::string> checks;  // check constraints the table constraints carry
  for (const tRelation_Constraint& r : Catalogue.RelationConstraints)
    if (SameText(r.ConstraintType, "CHECK")) checks.insert(r.ConstraintName);
  std::unordered_set<std::string> check_triggers;
  for (const tCheck_Constraint& c : Catalogue.CheckConstraints)
    if (checks.count(c.ConstraintName)) check_triggers.insert(c.TriggerName);
  for (const tTriggerRev& t : Catalogue.Triggers) {
    if (check_triggers.count(t.Name) || !b.Entity(t.RelationName)) continue;
    const std::string position =
        t.Sequence != 0 ? "Position " + std::to_string(t.Sequence) + "\n" : "";
    const std::string text = "Create Trigger " + t.Name + " \n for " + t.RelationName + "\n" +
                             EventText(t.TriggerType) + "\n " + position + " " + t.Source + "\n" +
                             kTerminator + "\n";
    Log("Trigger " + t.Name);
    AddSourceObject(b.p, t.Name, kUserTrigger, text);
  }
}

void tRevInterb::RunGenerators(Build& b) {
  for (const tGeneratorRev& g : Catalogue.Generators)
    AppendScript(b.p.SCRIPTBEFORE, TerminatedStatement("Create Generator " + g.Name + " "));
}

void tRevInterb::RunProcedures(Build& b) {
  std::unordered_map<std::string, std::vector<const tProcedure_Parameter*>> parameters;
  for (const tProcedure_Parameter& pp : Catalogue.ProcedureParameters)
    parameters[pp.ProcedureName].push_back(&pp);
  for (const tProcedureRev& proc : Catalogue.Procedures) {
    std::string header;
    int32_t i = 1, j = 1;
    for (const tProcedure_Parameter* pp : parameters[proc.Name]) {
      const tFields2* d = b.Domain(pp->FieldSource);
      if (!d) continue;
      std::string s = pp->Name + " " + MapInterbaseType(*d, b.platform).Text;
      const bool input = pp->ParameterType == 0;
      const int32_t n = input ? i : j;
      const int32_t count = input ? proc.InputCount : proc.OutputCount;
      if (n == 1) s = (input ? " ( " : " Returns ( ") + s + " ";
      if (n < count) s += ",";
      if (n >= count) s = " " + s + " ) ";
      if (i <= proc.InputCount) {
        Log("i " + std::to_string(i));
        ++i;
      } else if (j <= proc.OutputCount) {
        Log("o " + std::to_string(j));
        ++j;
      }
      header += " " + s + "\n";
    }
    Log("Procedure " + proc.Name);
    AddSourceObject(b.p, proc.Name, kProcedure,
                    "Create procedure " + proc.Name + " " + header + " AS\n" + proc.Source + "\n" +
                        kTerminator);
  }
}

void tRevInterb::RunViews(Build& b) {
  for (const tViewRev& v : Catalogue.Views) {
    std::string columns;
    auto fields = b.fields.find(v.Name);
    if (fields != b.fields.end())
      for (size_t k = 0; k < fields->second.size(); ++k) {
        if (k == 0) columns += " (";
        columns += fields->second[k]->FieldName;
        columns += k + 1 < fields->second.size() ? ", " : " )";
      }
    Log("View " + v.Name);
    AddSourceObject(b.p, v.Name, kView,
                    "Create view " + v.Name + " " + columns + " as \n" + v.Source);
  }
}

}  // namespace dravelin
