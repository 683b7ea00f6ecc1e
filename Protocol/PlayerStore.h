#pragma once

#include "Protocol/Namespace.h"

#include <array>
#include <string>

namespace Brivane::Protocol {

class PlayerStore {
 public:
  // A second list of player handles, kept beside PlayerInfoConfig's names; the seats at the
  // table take their names from that other list.
  class PlayerStoreName {
   public:
    static inline const std::array<std::string, 8> listPlayerName{
        "kelvoz31",  "torquil",   "quillan74", "duvaroth573",
        "brisov_18", "nelvira8x", "garmok6x",  "ambrel_pro"};
  };
};

}  // namespace Brivane::Protocol
