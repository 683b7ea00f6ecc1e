#pragma once

#include <filesystem>
#include <vector>

#include "platform/sdl/HostOptions.h"

namespace platform::sdl {

// The screenshots asked for, taken in time order as the game's clock passes each moment.
class ScreenshotSchedule {
 public:
  explicit ScreenshotSchedule(std::vector<ScreenshotRequest> requests);

  // The files due at game time `now` that have not been handed out yet.
  std::vector<std::filesystem::path> Due(double now);
  bool any() const { return any_; }
  bool finished() const { return next_ >= requests_.size(); }

 private:
  std::vector<ScreenshotRequest> requests_;
  size_t next_ = 0;
  bool any_ = false;
};

}  // namespace platform::sdl
