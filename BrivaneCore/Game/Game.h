#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BrivaneCore/InterFace/IGame.h"
#include "GameCore/View/SceneBase.h"

namespace platform {
class Node;
}

namespace Brivane::Core {

// Base of the table controllers: owns the seats and fills them when the table opens.
class Game : public ::Core::View::SceneBase, public IGame {
 public:
  // The view's aspect ratio the tables are laid out for.
  static constexpr float kCameraAspect = 1.6f;

  std::vector<platform::Node*> listPlayer;
  int tableId = 0;

  void ResizeCamera() override;

  void CreatePlayer() override;
  void CreateGame() override { Create(); }
  void StartGame() override {}
  void EndGame() override {}
  virtual void Create() {}
  virtual void SetGameInfo(const std::string& /*_gameId*/, int /*_goldBet*/,
                           int64_t /*_goldEnterTable*/) {}
  virtual void ShowPlayerPersional(const std::string& /*userName*/,
                                   const std::string& /*pathAvatar*/, int64_t /*gold*/,
                                   int /*level*/, bool /*isEditName*/) {}
};

}  // namespace Brivane::Core
