#pragma once

#include "platform/Component.h"

namespace TaiXiu::Game {

// Keeps a seat at the left or right edge of the canvas, and its home there with it. A seat
// that is away stays where it was sent.
class SeatAnchor : public platform::Component {
 public:
  float side = -1;   // -1 left edge, 1 right edge
  float inset = 70;  // from the edge to the seat's centre

  void Awake() override { Apply(); }
  void Update(float) override { Apply(); }
  void Apply();
};

}  // namespace TaiXiu::Game
