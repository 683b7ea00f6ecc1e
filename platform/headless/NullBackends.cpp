/*
 * Fills only the empty slots of a config, so a backend chosen before the call is kept and a second
 * call changes nothing.
 */
#include "platform/headless/NullBackends.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/headless/NullAudio.h"
#include "platform/headless/NullRenderer.h"

namespace platform {

void UseNullBackends(EngineConfig& config) {
  if (!config.prefs) config.prefs = std::make_unique<MemoryPrefsStore>();
  if (!config.renderer) config.renderer = std::make_unique<NullRenderer>();
  if (!config.audio) config.audio = std::make_unique<NullAudio>();
}

}  // namespace platform
