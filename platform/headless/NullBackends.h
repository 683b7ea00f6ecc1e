#pragma once

namespace platform {

struct EngineConfig;

// Gives every backend that a config leaves empty a stand-in that needs no device: preferences
// kept in memory, a renderer that only counts what it is asked to draw, and silent sound that
// keeps time with the clips' real lengths.
void UseNullBackends(EngineConfig& config);

}  // namespace platform
