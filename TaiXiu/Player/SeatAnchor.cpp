/*
 * Sets a seat's x and its home x from half the canvas width.
 */
#include "TaiXiu/Player/SeatAnchor.h"

#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "platform/Engine.h"
#include "platform/Node.h"

namespace TaiXiu::Game {

void SeatAnchor::Apply() {
  // A canvas 1000 wide, inset 70 and side -1 give -430.
  const float x = side * (engine().canvasSize().x / 2 - inset);
  auto* seat = GetComponent<PlayerTaiXiu>();
  if (seat) {
    if (seat->IsAway()) return;
    seat->startPos.x = x;
  }
  node()->localPosition.x = x;
}

}  // namespace TaiXiu::Game
