#pragma once

#include <array>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Image;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

class SealedGames;

// The statistics popup's page for checking the dice: the rule that turns a secret into its seal
// and its three dice, and the newest games of the visit with their secrets, newest on top.
class SealPage : public platform::Component {
 public:
  struct Row {
    platform::Node* node = nullptr;
    platform::Label* number = nullptr;
    std::array<platform::Image*, 3> dice{};
    platform::Label* secret = nullptr;
    platform::Label* seal = nullptr;
  };

  platform::Label* txtRule = nullptr;
  // Shown while no game has been revealed.
  platform::Label* txtEmpty = nullptr;
  std::vector<Row> rows;
  // The games of this visit, kept by the popup.
  const SealedGames* games = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Refresh();
};

}  // namespace TaiXiu::Game
