/*
 * Converts a project by working on a copy, so the original is only read. The copy is converted
 * while still on the source platform, then moved to the target, stripped of what the options drop,
 * and reported on. The report gathers in the copy's CheckMessages throughout.
 */
#include "core/project/prevod_sady.h"

#include "core/platforms/typ_sady.h"
#include "core/project/projekt.h"

namespace dravelin {

namespace {

// Removes from the copy what the user chose not to keep.
void DropUnkept(TProjekt& copy, const ConversionOptions& o) {
  if (!o.keep_user_trigger_texts) copy.ClearEntityTriggers();
  if (!o.keep_indexes) copy.ClearIndexes();
  if (!o.keep_referential_actions) copy.ClearIntegrityActions();
  if (!o.keep_entity_storage) copy.ClearEntityStorage();
  if (!o.keep_index_storage) copy.ClearIndexStorage();
  if (!o.keep_procedures) copy.DeleteTriggersOfKind(kProcedure);
  if (!o.keep_triggers) copy.DeleteTriggersOfKind(kUserTrigger);
  if (!o.keep_views) copy.DeleteTriggersOfKind(kView);
}

// What the copy leaves behind and what it keeps that the target may not understand.
void ReportUncarried(const TProjekt& original, const TProjekt& copy, const TTyp_sady& source,
                     TextLines& report) {
  // A count of zero adds no line, so the report names only parts the original really had.
  auto count_line = [&](const char* what, int count) {
    if (count > 0) report.push_back(std::string(what) + ": " + std::to_string(count));
  };
  count_line("Šablony modelu nebyly převzaty", original.Templates.Count());
  count_line("Slovník kontrol nebyl převzat, položek", original.CheckDicts.Count());
  count_line("Slovník výchozích hodnot nebyl převzat, položek", original.DefaultDicts.Count());
  bool entity_triggers = false;
  for (const TEntita& e : copy.Entities)
    entity_triggers = entity_triggers || !e.TRIGGERUSER.empty();
  // Looks at the copy after the unkept parts are gone, so dropping all triggers, procedures and
  // views also drops this reminder.
  if (entity_triggers || copy.Triggers.Count() > 0)
    report.push_back("Triggery, procedury a pohledy zůstaly v SQL platformy \"" +
                     source.NAME.str() + "\"; upravte je pro novou platformu");
}

}  // namespace

ConversionResult RunConversion(const TProjekt& project, TListModels& models,
                               const ConversionOptions& options) {
  ConversionResult result;
  if (!options.target || options.target->ID == project.IDSERVER) {
    result.refusal = kSamePlatform;
    return result;
  }
  auto copy = std::make_unique<TProjekt>(&models, project.Defaults);
  copy->Assign(project);
  copy->RecalcAllNextIds();
  copy->SetServer(project.IDSERVER);
  // Remembered now because SetServer below moves the copy to the target, while the report still
  // needs the source platform's name.
  const TTyp_sady* source = copy->TypeSet;
  // If this throws, the unique_ptr destroys the half-converted copy and the caller gets no result.
  result.summary = ConvertModel(*copy, *options.target, copy->CheckMessages);
  copy->SetModified(true);
  copy->SetServer(options.target->ID);
  copy->ApplyPlatformRiDefaults();
  DropUnkept(*copy, options);
  ReportUncarried(project, *copy, *source, copy->CheckMessages);
  // Copied rather than moved, so the new project keeps the same messages as its own.
  result.report = copy->CheckMessages;
  result.project = std::move(copy);
  return result;
}

}  // namespace dravelin
