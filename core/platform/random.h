// The seedable pseudo-random source behind random names, version file names and the template
// language's random function; seeding it makes a run repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace dravelin {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Seeds from the system's entropy source.
  void Randomize();
  // A whole number in [0, range); 0 when range is not positive.
  int32_t NextInt(int32_t range);
  // A real number in [0, 1).
  double NextReal();

 private:
  std::mt19937_64 engine_;
};

// The application's random source, randomized at first use.
RandomSource& GlobalRandom();

}  // namespace dravelin
