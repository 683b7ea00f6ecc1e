#pragma once

#include <cstdint>
#include <string>

namespace platform::sdl {

// Starts SDL (the given subsystems, or none), SDL_image and SDL_ttf, and stops them again in
// reverse order. Subsystems are reference counted by SDL, so instances may nest.
class SdlLibraries {
 public:
  explicit SdlLibraries(uint32_t subsystems);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  bool ok() const { return error_.empty(); }
  // What failed, with SDL's own words; empty when everything started.
  const std::string& error() const { return error_; }

 private:
  uint32_t subsystems_ = 0;
  bool ttf_ = false;
  std::string error_;
};

}  // namespace platform::sdl
