#pragma once

#include <cstdint>

// Plays `games` games of the table at full speed without drawing, prints a summary and returns the
// program's exit code. The command line's --sim comes here.
int RunTableSimulation(long games, uint64_t seed);
