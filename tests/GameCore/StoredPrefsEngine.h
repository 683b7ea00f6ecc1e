#pragma once

#include <memory>
#include <utility>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Renderer.h"
#include "platform/headless/NullAudio.h"
#include "platform/headless/NullBackends.h"

// A headless engine whose store starts with values an earlier run left, stored as given: the
// in-memory store hands them over without the checks a file would get, so the readers see them
// exactly as damaged as they are.
class StoredPrefsEngine {
 public:
  explicit StoredPrefsEngine(platform::PrefMap saved = {}) {
    platform::EngineConfig config;
    config.assetRoot = TAIXIU_ASSET_DIR;
    auto store = std::make_unique<platform::MemoryPrefsStore>(std::move(saved));
    store_ = store.get();
    config.prefs = std::move(store);
    auto audio = std::make_unique<platform::NullAudio>();
    audio_ = audio.get();
    config.audio = std::move(audio);
    platform::UseNullBackends(config);
    engine_ = std::make_unique<platform::Engine>(std::move(config));
  }

  platform::Engine& engine() { return *engine_; }
  platform::MemoryPrefsStore& store() { return *store_; }
  platform::NullAudio& audio() { return *audio_; }

 private:
  platform::MemoryPrefsStore* store_ = nullptr;
  platform::NullAudio* audio_ = nullptr;
  std::unique_ptr<platform::Engine> engine_;
};
