#include "platform/sdl/ScreenshotSchedule.h"

#include <algorithm>

namespace platform::sdl {

ScreenshotSchedule::ScreenshotSchedule(std::vector<ScreenshotRequest> requests)
    : requests_(std::move(requests)), any_(!requests_.empty()) {
  std::stable_sort(requests_.begin(), requests_.end(),
                   [](const auto& a, const auto& b) { return a.at < b.at; });
}

std::vector<std::filesystem::path> ScreenshotSchedule::Due(double now) {
  std::vector<std::filesystem::path> due;
  // A frame's clock lands a hair off an exact second after many float steps.
  while (next_ < requests_.size() && requests_[next_].at <= now + 1e-6)
    due.push_back(requests_[next_++].file);
  return due;
}

}  // namespace platform::sdl
