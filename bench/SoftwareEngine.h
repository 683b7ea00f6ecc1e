#pragma once

// An engine that draws with SDL's software renderer into memory, silent, for the benchmarks; with
// `recorder`, through a RecordingRenderer that keeps each frame's draw list.
#include <cstdint>
#include <memory>

#include "RecordingRenderer.h"
#include "platform/Engine.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/headless/NullAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

inline std::unique_ptr<platform::Engine> MakeSoftwareEngine(
    platform::sdl::SoftwareTarget& target, uint64_t seed = 1,
    RecordingRenderer** recorder = nullptr) {
  platform::EngineConfig config;
  config.assetRoot = TAIXIU_ASSET_DIR;
  auto renderer = std::make_unique<platform::sdl::SdlRenderer>(target.renderer(), config.assetRoot);
  // As in the window, pictures for settling are rasterised on a thread of their own.
  renderer->sprites().SetRasteriseOnThread(true);
  config.renderer = std::move(renderer);
  if (recorder) {
    auto wrapped = std::make_unique<RecordingRenderer>(
        std::move(config.renderer),
        platform::Vec2{static_cast<float>(target.width()), static_cast<float>(target.height())});
    *recorder = wrapped.get();
    config.renderer = std::move(wrapped);
  }
  config.audio = std::make_unique<platform::NullAudio>();
  config.prefs = std::make_unique<platform::MemoryPrefsStore>();
  config.viewportPixels = {static_cast<float>(target.width()), static_cast<float>(target.height())};
  config.seed = seed;
  return std::make_unique<platform::Engine>(std::move(config));
}
