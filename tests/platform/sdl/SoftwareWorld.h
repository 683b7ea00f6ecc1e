#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

// An engine drawing with the SDL renderer into memory, for tests that look at the pixels.
class SoftwareWorld {
 public:
  explicit SoftwareWorld(int width = 1280, int height = 720);
  ~SoftwareWorld();

  platform::Engine& engine() { return *engine_; }
  platform::sdl::SdlRenderer& renderer() { return *renderer_; }
  platform::sdl::SoftwareTarget& target() { return target_; }

  void Build(const std::function<void(platform::Node* root)>& build);
  void Load(const std::string& scene);
  // Runs frames at 1/60 s without drawing, then draws one.
  void Frames(int n);
  void Draw();
  // Draws the unchanged screen until every still image is copied from a texture of its own size,
  // as it is a moment after a screen appears.
  void Settle();

  // The colour drawn at a canvas point, or at a point given in a node's own units.
  platform::Color PixelAt(platform::Vec2 canvasPoint) const;
  platform::Color PixelOf(const std::string& path, platform::Vec2 local = {}) const;
  platform::Node* Find(const std::string& path) const;
  // Writes the picture under the build folder and returns its path.
  std::filesystem::path Save(const std::string& name) const;

 private:
  platform::sdl::SdlLibraries libraries_{0};
  platform::sdl::SoftwareTarget target_;
  platform::sdl::SdlRenderer* renderer_ = nullptr;
  std::unique_ptr<platform::Engine> engine_;
};

// Brightness of a colour, 0..1, as the eye weighs the channels.
inline float Luma(platform::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// How far apart two colours are: the sum of their channels' differences, from 0 to 3.
inline float ColorDistance(platform::Color a, platform::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
