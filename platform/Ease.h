#pragma once

namespace platform {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  OutBack,
  InBack,
  OutBounce,
  OutElastic,
};

// Maps normalised time 0..1 to progress; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

}  // namespace platform
