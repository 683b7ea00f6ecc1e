#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FilePrefsStore.h"
#include "platform/PrefsStore.h"
#include "platform/Renderer.h"
#include "platform/headless/NullBackends.h"

// A headless engine whose preferences live in a real folder, as the game's do: building it loads
// the folder the way a launch of the game does. `prepare` sees the store before that first load.
class FileStoreEngine {
 public:
  explicit FileStoreEngine(const std::filesystem::path& folder,
                           const std::function<void(platform::FilePrefsStore&)>& prepare = {}) {
    platform::EngineConfig config;
    config.assetRoot = TAIXIU_ASSET_DIR;
    auto store = std::make_unique<platform::FilePrefsStore>(folder);
    store_ = store.get();
    if (prepare) prepare(*store_);
    config.prefs = std::move(store);
    platform::UseNullBackends(config);
    engine_ = std::make_unique<platform::Engine>(std::move(config));
  }

  platform::Engine& engine() { return *engine_; }
  platform::FilePrefsStore& store() { return *store_; }

 private:
  platform::FilePrefsStore* store_ = nullptr;
  std::unique_ptr<platform::Engine> engine_;
};
