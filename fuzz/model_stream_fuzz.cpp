// Fuzz target of the binary model reader: any input either loads (and then survives the repair
// pass, submodel completion and writing in both forms) or stops with a stream error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/project/projekt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravelin;
  TProjekt p;
  TStreamReader stream(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    p.ReadStreamModel(stream);
  } catch (const EStreamError&) {
    return 0;
  } catch (const EStreamTagError&) {
    return 0;
  }
  p.RepairSubmodelItems();
  p.CompleteSubmodels();
  TStreamWriter w;
  p.WriteStreamModel(w);
  TextLines lines;
  p.WriteXmlModel(lines);
  return 0;
}
