#pragma once

#include "platform/Component.h"

namespace platform {

// Marks a node whose children are drawn as one picture: a renderer may keep it and draw it again
// in one copy for as long as they would draw the same, for a part of many still pieces that grows
// with the visit, such as the road of results.
class CachedPicture : public Component {};

}  // namespace platform
