// The model check a generation run makes: errors ask whether to generate, warnings do not.
#include "core/generator/run_check.h"

#include <gtest/gtest.h>

#include "core/platform/dialogs.h"
#include "core/project/projekt.h"

namespace dravelin {
namespace {

TEST(RunCheck, ErrorsAskAndWarningsPass) {
  TProjekt p;
  p.FileName = "m.dmx";
  TEntita* e = p.Entities.AddNew();
  e->NAME = "E";
  TAtribut* a = p.Attributes.AddNew();
  a->IDENT = e->ID;
  a->NAME = "a";  // outside any key: a warning
  int reports = 0;
  auto check = ModelCheckBeforeRun(
      {.options = {},
       .report = [&](const TProjekt& checked, const std::vector<CheckFinding>& findings) {
         ++reports;
         EXPECT_EQ(checked.CheckMessages.size(), findings.size() + 1);
       }});
  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  EXPECT_TRUE(check(p));  // a warning asks nothing (no queued answer, so a question would throw)

  p.Entities.AddNew()->NAME = "e ";  // the same name and an empty entity: errors
  dialogs.Answer(DialogResult::No);
  EXPECT_FALSE(check(p));
  dialogs.Answer(DialogResult::Yes);
  EXPECT_TRUE(check(p));
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{kGenerateDespiteErrors, kGenerateDespiteErrors}));
  EXPECT_EQ(reports, 3);
}

}  // namespace
}  // namespace dravelin
