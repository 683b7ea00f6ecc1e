#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The engine's random generator: uniform draws with both bounds included.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x7a1c5u) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  int Range(int min, int max);  // min..max inclusive; swapped bounds are accepted
  int64_t Range64(int64_t min, int64_t max);
  float Range(float min, float max);  // min..max
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

// Static facade over the current engine's generator.
class Random {
 public:
  static int Range(int min, int max);
  static int64_t Range64(int64_t min, int64_t max);
  static float Range(float min, float max);
  static void Seed(uint64_t seed);
};

}  // namespace platform
