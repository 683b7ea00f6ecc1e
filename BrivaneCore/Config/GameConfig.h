#pragma once

#include <string>

namespace Brivane::Config {

// Names of the screens the game moves between.
class GameConfig {
 public:
  static inline const std::string GameScene = "DiskShakeScene";
  static inline const std::string LobbyScene = "LobbyScene";
  // The Southern card table.
  static inline const std::string CardScene = "SourthCardScene";
  // The first screen of the app: loads the profile and then the lobby.
  static inline const std::string SplashScene = "SplashScene";
};

}  // namespace Brivane::Config
