/*
 * Copies the canvas size onto the node, overwriting a size set elsewhere.
 */
#include "platform/ui/FitCanvas.h"

#include "platform/Engine.h"
#include "platform/Node.h"

namespace platform {

void FitCanvas::Apply() { node()->size = engine().canvasSize(); }

}  // namespace platform
