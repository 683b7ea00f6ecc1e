#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

class Round;

// One betting field of the board. It takes the bets placed on it into the game's round and shows
// the whole table's and the human player's amounts there.
class DoorBet : public platform::Component {
 public:
  // Degrees per second by which a shown highlight turns.
  static constexpr float kLightTurnSpeed = 7;
  // The highlight turns in steps of this many degrees, about half a pixel at the tips of its
  // rays: a frame in which it turned less looks the same and is not drawn again.
  static constexpr float kLightTurnStep = 0.5f;

  std::function<void(platform::Node*)> _callbackClick;
  std::function<void()> _callbackMove;
  platform::Node* light = nullptr;
  platform::Label* txtTotalGoldBet = nullptr;
  platform::Label* txtMeGoldBet = nullptr;
  int id = 0;
  // The game whose bets this door shows; the table wires it.
  Round* round = nullptr;

  int Ratio() const { return ratio; }
  void SetRatio(int value) { ratio = value < 2 ? 1 : value; }

  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;

  void UpdateBet(int playerId, int64_t goldBet);
  int64_t GetGoldUserBet(int idPlayer) const;
  void Reset();
  void ActiveLight();
  void DisActiveLight();
  void OnClick();

 private:
  void ShowSums();
  int ratio = 1;
  bool wired_ = false;
  float pendingTurn_ = 0;  // degrees the highlight has yet to turn, less than a step
};

}  // namespace TaiXiu::Game
