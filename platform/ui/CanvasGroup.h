#pragma once

#include "platform/Component.h"
#include "platform/SubtreeGroup.h"

namespace platform {

// Fades a whole subtree and can stop it from taking taps.
class CanvasGroup : public Component, public SubtreeGroup {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  float subtreeAlpha() const override { return alpha; }
  bool subtreeTakesTaps() const override { return blocksRaycasts; }
};

}  // namespace platform
