#pragma once

#include <array>
#include <string>

#include "GameCore/Adapter/IAdapter.h"

namespace Core::Adapter {

// The cross-promotion adapter: seven of the publisher's games and one more as the default,
// and the prompt shown when the player leaves.
class MoreGame : public IAdapter {
 public:
  static constexpr size_t kRows = 7;

  MoreGame();

  bool IsConnection() const { return isConnection; }
  void IsConnection(bool value) { isConnection = value; }

  void ShowMoreGame(platform::Label* titler, platform::Label* content) override;
  // The game at `index`, which stays 0: the first of the list.
  std::string GetLink() override;

  bool isConnection = false;
  std::string linkDefault;
  std::string nameDefault;
  std::array<std::string, kRows> listLink;
  std::array<std::string, kRows> listName;
  int index = 0;
};

}  // namespace Core::Adapter
