#include "app/SimulationEntry.h"

#include <cstdio>

int RunTableSimulation(long games, uint64_t seed) {
  (void)games;
  (void)seed;
  std::fprintf(stderr, "simulation not available\n");
  return 2;
}
