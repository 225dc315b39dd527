/*
 * Builds a small staffing model of five tables whose relationships between them use cascade, set
 * null, set default and restrict. Domains come first, then entities with their own columns, then
 * the relationships, which bring the parents' key columns into the children. The index, trigger,
 * procedure, view and grants follow because they refer to what was made before. Their SQL texts
 * name tables and columns literally, so a rename has to be repeated there.
 */
#include "core/project/submodel_ops.h"
#include "data/examples/maker/example_models.h"
#include "data/examples/maker/platform_sql.h"

namespace dravelin::examples {

void BuildFocusedModel(ExampleBuilder& b) {
  TProjekt& p = b.project();
  p.Stamp.PROJECT = "Generator options";
  p.Stamp.MODEL = "focused";
  p.Stamp.AUTHOR = "Dravelin examples";
  p.Stamp.VERSION = "1.0";
  p.SCRIPTBEFORE = {"-- focused model: script before"};
  p.SCRIPTAFTER = {"-- focused model: script after"};

  TDict_item* d_amount =
      b.Domain("d_amount", {"DECIMAL", 12, 2}, "0", "%value% >= 0", "A non-negative amount.");
  TDict_item* d_label = b.Domain("d_label", {"VARCHAR", 60}, "", "", "A display name.");

  // a two-column primary key
  TEntita* dept = b.Entity("dept", "Departments, numbered within a region.");
  b.Key(b.Column(*dept, "region_code", {"CHAR", 2}));
  b.Key(b.Column(*dept, "dept_no", {"SMALLINT"}));
  TAtribut* dept_name = b.Column(*dept, "dept_name", *d_label, true);
  TAtribut* budget = b.Column(*dept, "budget", *d_amount, true);
  // The condition comes from the d_amount domain; the column only adds the constraint's name.
  budget->CONSTRAINTCHECK = "ck_dept_budget";
  b.AlternateKey(*dept, "ak_dept_name", {dept_name});

  // its identifying child
  TEntita* team = b.Entity("team", "Teams of a department.");
  // Only part of the key: dept_team below adds region_code and dept_no, so two departments can
  // each have a team 1.
  b.Key(b.Column(*team, "team_no", {"SMALLINT"}));
  b.Column(*team, "team_name", *d_label, true);

  TEntita* grade = b.Entity("grade", "Pay grades.");
  b.Key(b.Column(*grade, "grade_code", {"CHAR", 3}));
  b.Column(*grade, "grade_name", *d_label, true);

  TEntita* member = b.Entity("staff_member", "People working in teams.");
  b.Key(b.Column(*member, "member_id", {"INTEGER"}));
  TAtribut* last_name = b.Column(*member, "last_name", *d_label, true);
  TAtribut* hired_on = b.Column(*member, "hired_on", {"DATE;TIMESTAMP"}, true);
  b.Column(*member, "modified_at", {"TIMESTAMP"});
  TAtribut* hours = b.Column(*member, "weekly_hours", {"SMALLINT"}, true);
  hours->DEFAULT = "40";
  hours->CHECK = "%colname% BETWEEN 1 AND 60";
  hours->CONSTRAINTCHECK = "ck_staff_member_hours";

  TEntita* project = b.Entity("project", "Work a department runs.");
  b.Key(b.Column(*project, "project_id", {"INTEGER"}));
  b.Column(*project, "title", *d_label, true);
  TAtribut* state = b.Column(*project, "state", {"CHAR", 1}, true);
  state->DEFAULT = "'O'";
  state->CHECK = "%colname% IN ('O', 'C')";
  state->CONSTRAINTCHECK = "ck_project_state";

  // every referential action
  TRelace* teams = b.Relate(*dept, *team, kIdentifying, kCascade, kCascade, "dept_team");
  // Relate sets only the actions for parent updates and deletes, so these two are assigned on the
  // returned relationship.
  teams->INTEGCHINSERT = kRestrict;
  teams->INTEGCHUPDATE = kRestrict;
  b.Relate(*team, *member, kNonIdentifying, kSetNull, kSetNull, "team_staff", true);
  TRelace* graded =
      b.Relate(*grade, *member, kNonIdentifying, kSetDefault, kSetDefault, "staff_grade");
  // Set default needs a default on the foreign key. The copies exist only after Relate, and the
  // value must fit CHAR(3) and name an existing grade.
  for (TAtribut* fk : b.ForeignKeysOf(*graded)) fk->DEFAULT = "'STD'";
  TRelace* runs = b.Relate(*dept, *project, kNonIdentifying, kRestrict, kRestrict, "dept_project");
  runs->INTEGCHINSERT = kRestrict;
  runs->INTEGCHUPDATE = kRestrict;

  b.Index(*member, "ix_staff_member_hired", false, {hired_on, last_name}, {hired_on});

  b.Code(kUserTrigger, "trg_staff_member_touch",
         TouchTrigger(b.platform(), "staff_member", "member_id", "modified_at"));
  TTrigger* close = b.Code(kProcedure, "close_project",
                           UpdateProcedure(b.platform(), "project", "project_id", "state = 'C'"));
  // The join needs all three columns, because team's whole key is copied into staff_member by
  // team_staff.
  TTrigger* view =
      b.Code(kView, "v_team_member",
             {"CREATE VIEW %VIEWNAME% AS", "SELECT m.member_id, m.last_name, t.team_name",
              "FROM staff_member m JOIN team t ON t.region_code = m.region_code",
              "  AND t.dept_no = m.dept_no AND t.team_no = m.team_no"});

  TUserRole* lead = b.Role("team_lead", "Manages the members of a team.");
  TUser* carol = b.User("carol", "A team lead.");
  b.Member(*carol, *lead);
  // Grant numbers object kinds differently from Code: a view is 2 there but 3 here, so the
  // constants are not interchangeable.
  b.Grant(*lead, kGranteeRole, *member, kPermTable, "SIUD");
  b.Grant(*lead, kGranteeRole, *view, kPermView, "S");
  b.Grant(*lead, kGranteeRole, *close, kPermProcedure, "X");
  b.Grant(*carol, kGranteeUser, *project, kPermTable, "S");
}

}  // namespace dravelin::examples
