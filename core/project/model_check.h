// The model check: a report of the errors and warnings of a project, one finding per line and a
// summary line, written into the project's CheckMessages. It never changes the model.
#pragma once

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

// Runs the enabled parts (CheckEntities when LVALIDERD, CheckDataFlows when LVALIDDFD,
// CheckDataStores when LVALIDERDDFD), then the summary line and, with options.diagnostic, the
// diagnostic section. Returns true when the report holds no error and no warning. Reads the
// platform flags lPkNotNull and lIndexNameUnique (throws std::runtime_error when one is no
// Boolean).
bool CheckModel(TProjekt& project, const CheckOptions& options = {});

// The parts of the check, for callers that run them on their own. Each appends its findings to
// out and counts them.
class ModelCheck {
 public:
  ModelCheck(const TProjekt& project, TextLines& out) : p_(project), out_(out) {}

  void CheckEntities();
  void CheckDataFlows();
  void CheckDataStores();
  // A line per broken reference between the project's lists.
  void CheckInternal();

  int errors() const { return errors_; }
  int warnings() const { return warnings_; }

 private:
  void Error(std::string line);
  void Warning(std::string line);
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
  TextLines& out_;
  int errors_ = 0;
  int warnings_ = 0;
};

}  // namespace dravelin
