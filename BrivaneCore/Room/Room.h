#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BrivaneCore/InterFace/IRoom.h"
#include "platform/Component.h"

namespace Brivane::Core {

// A record of one room: its number, name and the gold needed to enter it.
class Room : public platform::Component, public IRoom {
 public:
  int RoomId() const { return roomId; }
  void SetRoomId(int value) { roomId = value; }
  const std::string& RoomName() const { return roomName; }
  void SetRoomName(std::string value) { roomName = std::move(value); }
  int64_t GoldEnter() const { return goldEnter; }
  void SetGoldEnter(int64_t value) { goldEnter = value; }

  void SetRoomInfo(int _roomId, const std::string& _roomName, int64_t _goldEnter) override {
    roomId = _roomId;
    roomName = _roomName;
    goldEnter = _goldEnter;
  }

  int roomId = 0;
  std::string roomName;
  int64_t goldEnter = 0;
  std::vector<platform::Node*> listTable;
};

}  // namespace Brivane::Core
