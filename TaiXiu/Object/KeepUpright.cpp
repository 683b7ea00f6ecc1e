/*
 * Negates the parent's local rotation so the two cancel; a parentless node keeps its own.
 */
#include "TaiXiu/Object/KeepUpright.h"

#include "platform/Node.h"

namespace TaiXiu::Game {

void KeepUpright::Update(float) {
  if (platform::Node* parent = node()->parent()) node()->localRotation = -parent->localRotation;
}

}  // namespace TaiXiu::Game
