// Drawing inheritance: the node made once per super-type, copies following links drawn and
// removed down every level, keys migrated on to a subtype's children, and the refusals.
#include <gtest/gtest.h>

#include "core/project/inheritance_ops.h"
#include "model_fixture.h"

namespace dravelin {
namespace {

using testing::AddEntityWith;
using testing::AttributeNamed;
using testing::AttributesOf;

class InheritanceOps : public ::testing::Test {
 protected:
  TProjekt p;
  TEntita* person = AddEntityWith(p, "person", {"*id", "name"});
  TEntita* employee = AddEntityWith(p, "employee", {"salary"});
  TEntita* manager = AddEntityWith(p, "manager", {"budget"});
  TEntita* customer = AddEntityWith(p, "customer", {"discount"});

  size_t Inherited(const TEntita* e) const {
    size_t n = 0;
    for (const TAtribut* a : AttributesOf(p, e)) n += a->INHERIT;
    return n;
  }
};

TEST_F(InheritanceOps, SubtypesShareTheSupertypesNodeAndCopiesFollowEveryLevel) {
  ASSERT_EQ(LinkSubtype(p, person->ID, employee->ID, {100, 200}), "");
  ASSERT_EQ(LinkSubtype(p, person->ID, customer->ID, {0, 0}), "");
  ASSERT_EQ(p.Inherits.Count(), 1);  // one node for both subtypes, where the first link put it
  EXPECT_EQ(p.Inherits.Get(0)->POS.x, 100);
  EXPECT_EQ(p.InheritRelations.Count(), 3);
  EXPECT_EQ(Inherited(employee), 2u);
  EXPECT_EQ(Inherited(customer), 2u);
  EXPECT_TRUE(AttributeNamed(p, employee, "id")->PK);

  // a second level copies the copies; a new super-type attribute reaches both levels
  ASSERT_EQ(LinkSubtype(p, employee->ID, manager->ID, {0, 0}), "");
  EXPECT_EQ(Inherited(manager), 3u);  // id and name through employee, and salary

  // removing the employee's link takes its copies and those below it
  int32_t employee_link = 0;
  for (const TRelace& link : p.InheritRelations)
    if (link.TYPEREL == kInheritNodeToSubtype && link.IDENTTO == employee->ID)
      employee_link = link.ID;
  DeleteInheritLink(p, employee_link);
  EXPECT_EQ(Inherited(employee), 0u);
  EXPECT_EQ(Inherited(manager), 1u);  // salary only
  EXPECT_EQ(Inherited(customer), 2u);

  // deleting the node frees every subtype of it
  DeleteInheritNode(p, p.Inherits.Get(0)->ID);
  EXPECT_EQ(Inherited(customer), 0u);
  EXPECT_TRUE(p.Modified);
}

TEST_F(InheritanceOps, RefusesSelfSecondSupertypesAndLoops) {
  EXPECT_EQ(LinkSubtype(p, person->ID, person->ID, {}), kInheritSelf);
  ASSERT_EQ(LinkSubtype(p, person->ID, employee->ID, {}), "");
  ASSERT_EQ(LinkSubtype(p, employee->ID, manager->ID, {}), "");
  EXPECT_EQ(LinkSubtype(p, customer->ID, employee->ID, {}), kInheritHasSupertype);
  EXPECT_EQ(LinkSubtype(p, manager->ID, person->ID, {}), kInheritCycle);

  // the same by hand on a node: the person's node takes no second super-type, and the manager
  // cannot become the super-type of the node it is below
  const int32_t node = p.Inherits.Get(0)->ID;
  EXPECT_EQ(LinkWithNode(p, customer->ID, node, true), kNodeHasSupertype);
  const int32_t employee_node = p.Inherits.Get(1)->ID;
  EXPECT_EQ(LinkWithNode(p, person->ID, employee_node, false), kInheritCycle);
  const int links = p.InheritRelations.Count();
  EXPECT_EQ(LinkWithNode(p, customer->ID, node, false), "");
  EXPECT_EQ(p.InheritRelations.Count(), links + 1);
  EXPECT_EQ(Inherited(customer), 2u);
}

TEST_F(InheritanceOps, AnInheritedKeyMigratesToTheSubtypesChildren) {
  TEntita* payslip = AddEntityWith(p, "payslip", {"*number"});
  p.AddRelationship(employee->ID, payslip->ID, 0);
  ASSERT_EQ(LinkSubtype(p, person->ID, employee->ID, {}), "");
  size_t keys = 0;
  for (const TAtribut* a : AttributesOf(p, payslip)) keys += a->PK;
  EXPECT_EQ(keys, 2u);  // its own number and the employee's inherited id
}

}  // namespace
}  // namespace dravelin
