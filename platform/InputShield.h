#pragma once

#include "platform/Component.h"

namespace platform {

// While its node is active in the hierarchy, no input reaches the screen: no tap or press, no
// key, no typed text, and no keyboard focus is shown. A loading overlay carries one, since what
// lies behind it is on its way out. Keys the host handles itself (full screen) are not input.
class InputShield : public Component {};

}  // namespace platform
