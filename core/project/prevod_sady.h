// The conversion dialog's run without its window: what the user chose (one flag per check box
// and the target platform) in, a new converted project and its report out. The open project is
// only read. The desktop program fills ConversionOptions from its check boxes, gives the result
// its view, opens it in a new model window and shows the report when show_report is set.
#pragma once

#include <memory>
#include <string>

#include "core/platform/text.h"
#include "core/project/convert_model.h"

namespace dravelin {

class TListModels;
class TProjekt;
class TTyp_sady;

// The refusal to convert a model onto the platform it already has.
inline constexpr const char* kSamePlatform = "Nemohu převádět na stejnou platformu";

// The choices of the conversion dialog; every "keep" is a check box that starts checked.
struct ConversionOptions {
  const TTyp_sady* target = nullptr;     // cb_platformy: a shipped type set
  bool keep_user_trigger_texts = true;   // ch_triggery: the entities' TRIGGERUSER texts
  bool keep_indexes = true;              // ch_indexy
  bool keep_referential_actions = true;  // ch_referencni
  bool keep_entity_storage = true;       // ch_storageEnt
  bool keep_index_storage = true;        // ch_StorageInd
  bool keep_procedures = true;           // ch_procedures
  bool keep_triggers = true;             // ch_triggersuser: triggers of TRIGTYPE 0
  bool keep_views = true;                // ch_views
  bool show_report = true;               // ch_showreport: read by the caller only
};

// The outcome of a run: either refused (refusal holds the message, project is empty) or the new
// project, modified, on the target platform, with its report (also its CheckMessages).
struct ConversionResult {
  std::string refusal;
  std::unique_ptr<TProjekt> project;
  TextLines report;
  ConversionSummary summary;
};

// Refuses with kSamePlatform when the target is the project's own platform (or none is given).
// Otherwise makes a copy of the project in models (Assign, new identifier counters, the source
// platform), converts it (ConvertModel), marks it modified, moves it to the target platform with
// the platform's relationship-name and referential-integrity defaults, then removes what the
// options do not keep (lists from their end). The report ends with a line for each part of the
// model the copy does not carry (model templates, check and default dictionaries) and a reminder
// when texts written in the source platform's SQL (triggers, procedures, views) are kept.
// Throws EConversionError as ConvertModel does; the copy is then discarded.
ConversionResult RunConversion(const TProjekt& project, TListModels& models,
                               const ConversionOptions& options);

}  // namespace dravelin
