#pragma once

#include "platform/Component.h"

namespace TaiXiu::Game {

// Undoes its parent's turn, so that a frame inside a turning highlight stays square.
class KeepUpright : public platform::Component {
 public:
  void Update(float) override;
};

}  // namespace TaiXiu::Game
