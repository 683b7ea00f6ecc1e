/*
 * Writes the engine's current canvas size into the node's own size.
 */
#include "TaiXiu/Object/FitCanvas.h"

#include "platform/Engine.h"
#include "platform/Node.h"

namespace TaiXiu::Game {

void FitCanvas::Apply() { node()->size = engine().canvasSize(); }

}  // namespace TaiXiu::Game
