// Writes the large model of model_maker on a platform to a model file, with every kind of
// statement switched on, for the end-to-end comparisons of bench/generate_vs_sqlalchemy.sh.
//   write_large_model ENTITIES PLATFORM_ID FILE
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/generator/generation_run.h"
#include "model_maker.h"

int main(int argc, char** argv) {
  using namespace dravelin;
  if (argc != 4) {
    std::cerr << "usage: write_large_model ENTITIES PLATFORM_ID FILE\n";
    return 2;
  }
  bench::ModelShape shape;
  shape.entities = std::atoi(argv[1]);
  shape.relationships = shape.entities / 5 * 6;
  if (shape.entities < 600) {  // the big tree alone has 585 entities
    std::cerr << "write_large_model: at least 600 entities\n";
    return 2;
  }
  const auto p = bench::MakeLargeModelOn(std::atoi(argv[2]), shape);
  for (const RunSwitch& s : RunSwitches()) p.get()->*(s.project_switch) = true;
  p->MakeBackup = false;
  p->Save(argv[3]);
  return 0;
}
