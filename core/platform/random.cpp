/*
 * Draws whole and real numbers from a Mersenne Twister engine; equal seeds repeat the same
 * sequence.
 */
#include "core/platform/random.h"

namespace dravelin {

void RandomSource::Randomize() {
  std::random_device rd;
  engine_.seed((uint64_t{rd()} << 32) ^ rd());
}

int32_t RandomSource::NextInt(int32_t range) {
  if (range <= 0) return 0;
  // Both bounds are inclusive, so a range of 6 gives 0 to 5.
  return std::uniform_int_distribution<int32_t>(0, range - 1)(engine_);
}

double RandomSource::NextReal() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

RandomSource& GlobalRandom() {
  static RandomSource source = [] {
    RandomSource r;
    r.Randomize();
    return r;
  }();
  return source;
}

}  // namespace dravelin
