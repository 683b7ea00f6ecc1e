#pragma once

#include "Protocol/Namespace.h"

#include <string>

namespace Brivane::Protocol {

// Object names of the mission popup's watch-video entries.
class ItemName {
 public:
  static inline const std::string VUNGLE = "ItemVungLe";
  static inline const std::string ADMOD_REWARD_VIDEO = "AdmodVideo";
};

}  // namespace Brivane::Protocol
