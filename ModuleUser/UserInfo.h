#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/Component.h"

namespace ModuleUser {

// A player's card on a screen. The live profile is LoginResult; this only carries a copy.
class UserInfo : public platform::Component {
 public:
  class Persional {
   public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& PathAvatar() const { return pathAvatar; }
    void SetPathAvatar(std::string value) { pathAvatar = std::move(value); }
    int64_t Gold() const { return gold; }
    void SetGold(int64_t value) { gold = value; }

   private:
    std::string name;
    std::string pathAvatar;
    int64_t gold = 0;
  };

  Persional persional;
};

}  // namespace ModuleUser
