/*
 * Draws uniform numbers from one shared generator. The static calls go to the current engine's
 * source, so a seed set there restarts the sequence for whoever draws next.
 */
#include "platform/Random.h"

#include <utility>

#include "platform/Engine.h"

namespace platform {

int RandomSource::Range(int min, int max) {
  // The distribution is undefined for min above max; Range(6, 1) therefore draws from 1..6.
  if (min > max) std::swap(min, max);
  return std::uniform_int_distribution<int>(min, max)(engine_);
}

int64_t RandomSource::Range64(int64_t min, int64_t max) {
  if (min > max) std::swap(min, max);
  return std::uniform_int_distribution<int64_t>(min, max)(engine_);
}

float RandomSource::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  // Equal bounds return at once, without advancing the generator.
  if (min == max) return min;
  return std::uniform_real_distribution<float>(min, max)(engine_);
}

int Random::Range(int min, int max) { return Engine::Current().random().Range(min, max); }
int64_t Random::Range64(int64_t min, int64_t max) {
  return Engine::Current().random().Range64(min, max);
}
float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }
void Random::Seed(uint64_t seed) { Engine::Current().random().Seed(seed); }

}  // namespace platform
