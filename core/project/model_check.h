// The model check: a report of the errors and warnings of a project, one finding per line and a
// summary line, written into the project's CheckMessages. It never changes the model.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/text.h"

namespace dravelin {

class TAtribut;
class TEntita;
class TIndex;
class TProjekt;
class TRelace;

struct CheckOptions {
  // The application's diagnostic setting (beta): appends the internal consistency report.
  bool diagnostic = false;
};

enum class CheckSeverity { Error, Warning };

// An object a finding names: its kind ("entity", "attribute", "column", "table", "constraint",
// "index", "relationship", "dictionary item", "process", "data flow", "terminator", "data store")
// and its name as the message quotes it.
struct CheckObject {
  std::string_view kind;  // a literal
  std::string name;
  bool operator==(const CheckObject&) const = default;
};

// One line of the report as data, for tools that read the findings.
struct CheckFinding {
  CheckSeverity severity;
  std::string message;  // the report line
  std::vector<CheckObject> objects;
};

// Runs the enabled parts (CheckEntities when LVALIDERD, CheckDataFlows when LVALIDDFD,
// CheckDataStores when LVALIDERDDFD), then the summary line and, with options.diagnostic, the
// diagnostic section, into project.CheckMessages. Returns true when the report holds no error and
// no warning. When findings is given it receives the findings in report order (the summary and
// the diagnostic lines are no findings). Reads the platform flags lPkNotNull and
// lIndexNameUnique (throws std::runtime_error when one is no Boolean).
bool CheckModel(TProjekt& project, const CheckOptions& options = {},
                std::vector<CheckFinding>* findings = nullptr);

// The parts of the check, for callers that run them on their own. Each adds its findings, in
// report order, and counts them.
class ModelCheck {
 public:
  explicit ModelCheck(const TProjekt& project) : p_(project) {}

  void CheckEntities();
  void CheckDataFlows();
  void CheckDataStores();
  // Appends to out a line per broken reference between the project's lists (no finding).
  void CheckInternal(TextLines& out) const;

  int errors() const { return errors_; }
  int warnings() const { return warnings_; }
  // The findings so far, in report order; taking them leaves none.
  std::vector<CheckFinding> TakeFindings() { return std::move(findings_); }

 private:
  // Appends the finding whose message is pattern with the objects' names in place of its %s.
  void Add(CheckSeverity severity, std::string_view pattern, std::vector<CheckObject> objects);
  void Error(std::string_view pattern, std::vector<CheckObject> objects) {
    Add(CheckSeverity::Error, pattern, std::move(objects));
  }
  void Warning(std::string_view pattern, std::vector<CheckObject> objects) {
    Add(CheckSeverity::Warning, pattern, std::move(objects));
  }
  // What the entity checks look up by identifier, gathered in one pass over each list.
  struct Lookups;

  void CheckDictionary();
  void CheckEntityPairs(const Lookups& find);
  void CheckAttributes(const TEntita& e, const std::vector<const TAtribut*>& attributes,
                       bool pk_not_null);
  void CheckIndexes(const TEntita& e, const Lookups& find);
  void CheckRelationships(const TEntita& e, const Lookups& find);
  void CheckIndexNamesAcrossEntities();

  const TProjekt& p_;
  int errors_ = 0;
  int warnings_ = 0;
  std::vector<CheckFinding> findings_;
};

}  // namespace dravelin
