/*
 * Carries a project's generation choices into a script run and back again. Two tables of member
 * pointers pair each project field with an option field and a platform flag, and loading, masking
 * and storing are loops over these tables. SettingsFromProject fills a separate settings object,
 * which a caller may change before GenerateScript hands it to the generator, evaluates the
 * starting template and tidies the text. StoreSettings then copies the choices back into the
 * project.
 */
#include "core/generator/generation_run.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "core/generator/run_check.h"
#include "core/model/typ.h"
#include "core/platform/calc_error.h"
#include "core/platform/safe_write.h"
#include "core/platform/text.h"
#include "core/platforms/typ_sady.h"
#include "core/project/platform_lookup.h"
#include "core/project/projekt.h"

namespace dravelin {

using P = TProjekt;
using O = GeneratorOptions;

// The table is built on the first call and returned by reference. A new row is enough for loading,
// masking and storing to handle another switch. A switch without a platform flag must carry "" and
// not a null pointer, because MaskByPlatform reads the first character.
const std::vector<RunSwitch>& RunSwitches() {
  static const std::vector<RunSwitch> switches{
      {"drop-tables", &P::LDROPTABLESGENER, &O::LDROPTABLEGENER, ""},
      {"drop-indexes", &P::LDROPINDEXESGENER, &O::LDROPINDEXGENER, ""},
      {"drop-triggers", &P::LDROPTRIGGERSGENER, &O::LDROPTRIGGERGENER, "lTriggerSupp"},
      {"drop-user-triggers", &P::LDROPUSERTRIGGERSGENER, &O::LDROPTRIGGERSLISTGENER, ""},
      {"drop-procedures", &P::LDROPPROCEDURESGENER, &O::LDROPPROCEDURESGENER, "lProceduresSupp"},
      {"drop-views", &P::LDROPVIEWSGENER, &O::LDROPVIEWSGENER, "lViewsSupp"},
      {"triggers", &P::LTRIGGERSGENER, &O::LTRIGGERSGENER, "lTriggerSupp"},
      {"user-triggers", &P::LTRIGGERSUSERGENER, &O::LTRIGGERSUSERGENER, ""},
      {"before-script", &P::LSCRIPTBEFOREGENER, &O::LBEFORESCRIPT, ""},
      {"after-script", &P::LSCRIPTAFTERGENER, &O::LAFTERSCRIPT, ""},
      {"pk-constraints", &P::LPKASCONSTRAINTGENER, &O::LPKASCONSTRAINT, "lConstraintPkSupp"},
      {"fk-constraints", &P::LFKASCONSTRAINTGENER, &O::LFKASCONSTRAINT, "lConstraintFkSupp"},
      {"ref-integrity", &P::LDRIGENER, &O::LREFINTEGGENER, "lDRISupp"},
      {"indexes", &P::LINDEXESGENER, &O::LINDEXGENER, ""},
      {"drop-domains", &P::LDROPDOMAINSGENER, &O::LDROPDOMAINGENER, "lDomainSupp"},
      {"domains", &P::LDOMAINSGENER, &O::LDOMAINGENER, "lDomainSupp"},
      {"tables", &P::LTABLESGENER, &O::LTABLEGENER, ""},
      {"primary-keys", &P::LPKGENER, &O::LPKGENER, ""},
      {"alternate-keys", &P::LALTERKEYGENER, &O::LALTERKEYSGENER, ""},
      {"procedures", &P::LPROCEDURESGENER, &O::LPROCEDURESGENER, "lProceduresSupp"},
      {"views", &P::LVIEWSGENER, &O::LVIEWSGENER, "lViewsSupp"},
      {"roles", &P::LROLESGENER, &O::LROLEGENER, "lRoleSupp"},
      {"role-permissions", &P::LROLEPERMISSGENER, &O::LROLEPERMISSGENER,
       "lPermissRoleToObjectSupp"},
      {"user-permissions", &P::LUSERPERMISSGENER, &O::LUSERPERMISSGENER,
       "lPermissUserToObjectSupp"},
      {"users-to-roles", &P::LUSERTOROLEGENER, &O::LUSERTOROLEGENER, "lPermissUserToRoleSupp"},
      {"dict-as-domains", &P::LDICTASDOMAINSGENER, &O::DictAsDomains, "lDomainSupp"},
  };
  return switches;
}

bool AnyStatementSwitchedOn(const GeneratorOptions& options) {
  return std::any_of(RunSwitches().begin(), RunSwitches().end(), [&](const RunSwitch& s) {
    // The member pointer identifies the row, so the exclusion does not depend on its name or place
    // in the table.
    return s.option != &O::DictAsDomains && options.*(s.option);
  });
}

// Every row names a platform flag, so the loops over this table look it up without the empty test
// the switches need.
const std::vector<RunAction>& RunActions() {
  static const std::vector<RunAction> actions{
      {"update-restrict", &P::LDRIPARUPDRESTRICT, &O::LPARUPDRESTDEKL, "lDriParUpdRestrictSupp"},
      {"update-cascade", &P::LDRIPARUPDCASCADE, &O::LPARUPDCASCDEKL, "lDriParUpdCascadeSupp"},
      {"update-set-null", &P::LDRIPARUPDSETNULL, &O::LPARUPDSETNULLDEKL, "lDriParUpdSetNullSupp"},
      {"update-set-default", &P::LDRIPARUPDSETDEFAULT, &O::LPARUPDSETDEFAULTDEKL,
       "lDriParUpdSetDefaultSupp"},
      {"delete-restrict", &P::LDRIPARDELRESTRICT, &O::LPARDELRESTDEKL, "lDriParDelRestrictSupp"},
      {"delete-cascade", &P::LDRIPARDELCASCADE, &O::LPARDELCASCDEKL, "lDriParDelCascadeSupp"},
      {"delete-set-null", &P::LDRIPARDELSETNULL, &O::LPARDELSETNULLDEKL, "lDriParDelSetNullSupp"},
      {"delete-set-default", &P::LDRIPARDELSETDEFAULT, &O::LPARDELSETDEFAULTDEKL,
       "lDriParDelSetDefaultSupp"},
      {"child-insert-restrict", &P::LDRICHILDINSRESTRICT, &O::LCHILDINSRESTDEKL,
       "lDriChildInsRestrictSupp"},
      {"child-update-restrict", &P::LDRICHILDUPDRESTRICT, &O::LCHILDUPDRESTDEKL,
       "lDriChildUpdRestrictSupp"},
  };
  return actions;
}

// Only turns options off; a supported option keeps its value, so a second call changes nothing
// more. With lViewsSupp false, both "views" and "drop-views" are cleared, while "tables", which
// has no flag, stays as chosen.
void MaskByPlatform(const TProjekt& project, GeneratorOptions& options) {
  for (const RunSwitch& s : RunSwitches())
    if (*s.capability && !PlatformFlag(project, s.capability)) options.*(s.option) = false;
  // an action the platform cannot declare is implemented by a trigger
  for (const RunAction& a : RunActions())
    if (!PlatformFlag(project, a.capability)) options.*(a.option) = false;
}

// Fields not assigned here, such as remove_tabs, start, the limits and the check, keep their
// defaults until the caller sets them. Tables come out in entity-list order.
RunSettings SettingsFromProject(const TProjekt& project) {
  RunSettings settings;
  for (const RunSwitch& s : RunSwitches()) settings.options.*(s.option) = project.*(s.project_switch);
  for (const RunAction& a : RunActions()) settings.options.*(a.option) = project.*(a.project_switch);
  // Masking has to follow both copy loops, which would otherwise switch the cleared options on
  // again.
  MaskByPlatform(project, settings.options);
  for (const TEntita& e : project.Entities)
    if (e.LGENER) settings.tables.push_back(e.ID);
  settings.upper_mode = project.UPPERMODE;
  settings.file = project.SCRIPTFILENAME;
  return settings;
}

// Collects the placed IDs first and then walks the entity list. An entity placed twice is
// therefore returned once, and a placed ID with no entity is dropped.
std::vector<int32_t> TablesOfSubmodel(const TProjekt& project, int32_t submodel) {
  std::unordered_set<int32_t> placed;
  for (const Tsubmod_item& item : project.SubmodelItems)
    if (item.IDSUBMODEL == submodel && item.TYPEOBJ == kPlacedEntity) placed.insert(item.IDPARENT);
  std::vector<int32_t> tables;
  for (const TEntita& e : project.Entities)
    if (placed.count(e.ID)) tables.push_back(e.ID);
  return tables;
}

namespace {

// Throws naming the first attribute of the chosen tables whose data type the platform lacks.
void CheckTypes(const TProjekt& project, const std::vector<int32_t>& tables) {
  const std::unordered_set<int32_t> chosen(tables.begin(), tables.end());
  // The loop follows the attribute list, so the attribute reported is the first in that list,
  // whatever the order of the chosen tables.
  for (const TAtribut& a : project.Attributes) {
    if (!chosen.count(a.IDENT) || project.ResolveType(a.IDTYPE, a.IDDICT)) continue;
    // The entity may not be found for an ID; the message then shows an empty table name.
    const TEntita* e = project.Entities.FindById(a.IDENT);
    throw std::runtime_error(FormatMsg(
        "Atribut %s.%s má datový typ %d, který platforma %s nezná",
        {e ? e->NAME.str() : std::string(), a.NAME.str(), std::to_string(a.IDTYPE),
         project.TypeSet ? project.TypeSet->NAME.str() : std::string()}));
  }
}

}  // namespace

// The check receives the project after ApplyUserEdits has run. Any exception leaves before a text
// is returned, so a caller gets a whole script or none.
std::string GenerateScript(TProjekt& project, Tgenerator& generator, const RunSettings& settings) {
  project.ApplyUserEdits();
  if (settings.check && !settings.check(project))
    throw EGenerationCancelled(kGenerateDespiteErrors);
  // Runs before the generator is touched, so a missing type leaves its options and tables as they
  // were.
  CheckTypes(project, settings.tables);
  generator.Options = settings.options;
  generator.FileAccess = settings.file_access;
  generator.Limits = settings.limits;
  // The generator may have served an earlier run, whose tables would otherwise be generated too.
  // IDs that match no entity are skipped.
  generator.Tables().Clear();
  for (int32_t id : settings.tables)
    if (TEntita* e = project.Entities.FindById(id)) generator.Tables().Add(e);
  // A stop request left from before would make the first macro ask whether to cancel.
  generator.RequestStop(false);
  // The name is inserted without quotes: the default start gives template(createdatabase).
  std::string text = generator.EvalText("template(" + settings.start + ")");

  std::string out;
  // Leaves a sixteenth of slack for widened tabs, for example 1700 bytes for a text of 1600. The
  // string still grows if that is too little.
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t' && settings.remove_tabs) {
      out += "   ";
    } else if (c == '\r') {
      out += '\n';  // a carriage return ends a line
      // Skips the line feed of a pair, so "a\r\nb" becomes "a\nb" without an empty line, while
      // "\r\r\n" gives two line ends.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  // The case change covers the whole script, including quoted texts and comments in it. Values
  // other than 1 and 2 leave it unchanged.
  if (settings.upper_mode == 1) return UpperCase(out);
  if (settings.upper_mode == 2) return LowerCase(out);
  return out;
}

void WriteScript(const std::string& file, const std::string& script) {
  WriteFileSafely(file, script);
}

// The chosen tables, starting template, tab option and limits are not written back; they last only
// as long as the settings object.
void StoreSettings(TProjekt& project, const RunSettings& settings) {
  for (const RunSwitch& s : RunSwitches()) project.*(s.project_switch) = settings.options.*(s.option);
  // an action the platform cannot declare keeps the stored choice for another platform
  for (const RunAction& a : RunActions())
    if (PlatformFlag(project, a.capability))
      project.*(a.project_switch) = settings.options.*(a.option);
  project.SCRIPTFILENAME = settings.file;
  project.UPPERMODE = settings.upper_mode;
  project.VarList.SaveLines(project.VARIABLES);
  // Set even when the settings equal the stored ones, since nothing is compared.
  project.SetModified(true);
}

}  // namespace dravelin
