// Fuzzes the SQL Server reader with recorded catalogues: the input is the text of a recorded
// catalogue ("[section]" lines and tab-separated rows), read by the recorded runner, loaded by the
// catalogue module and built into a fresh project with every switch on. A text the runner
// refuses ends the case.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/project/projekt.h"
#include "core/reverse/mssql_module.h"
#include "core/reverse/rev_mssql.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravelin;
  std::unique_ptr<MssqlRecordedRunner> runner;
  try {
    runner = std::make_unique<MssqlRecordedRunner>(
        std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  MssqlCatalogueModule module(*runner);
  TRevBdeMSSQL reader;
  module.Load(reader.Lists, nullptr);
  TProjekt project;
  project.IDSERVER = 20;
  reader.Project = &project;
  reader.Catalogue = &module;
  reader.Run();
  return 0;
}
