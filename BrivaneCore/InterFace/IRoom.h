#pragma once

#include <cstdint>
#include <string>

namespace Brivane::Core {

// A room of tables with its entry gold.
class IRoom {
 public:
  virtual ~IRoom() = default;
  virtual void SetRoomInfo(int _roomId, const std::string& _roomName, int64_t _goldEnter) = 0;
};

}  // namespace Brivane::Core
