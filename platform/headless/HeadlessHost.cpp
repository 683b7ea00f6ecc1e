/*
 * Steps the engine by a fixed frame time until the count is reached or it asks to quit.
 */
#include "platform/headless/HeadlessHost.h"

#include <cmath>

#include "platform/Engine.h"

namespace platform {

void HeadlessHost::RunFrames(long n, bool draw) {
  for (long i = 0; i < n && !engine_.quitRequested(); ++i) {
    engine_.Tick(frameSeconds_);
    if (draw) engine_.Draw();
  }
}

void HeadlessHost::RunFor(double seconds, bool draw) {
  // A part frame rounds up, so 2.4 frames become 3; the small margin keeps rounding error from
  // adding one.
  RunFrames(static_cast<long>(std::ceil(seconds / frameSeconds_ - 1e-6)), draw);
}

}  // namespace platform
