#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Component.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

// One betting field of the board. It remembers every seat's gold on it in the current game and
// shows the whole table's and the human player's amounts.
class DoorBet : public platform::Component {
 public:
  // Degrees per second by which a shown highlight turns.
  static constexpr float kLightTurnSpeed = 7;

  std::function<void(platform::Node*)> _callbackClick;
  std::function<void()> _callbackMove;
  platform::Node* light = nullptr;
  platform::Label* txtTotalGoldBet = nullptr;
  platform::Label* txtMeGoldBet = nullptr;
  int64_t totalMoneyBet = 0;
  int64_t meMoneyBet = 0;
  int id = 0;
  std::map<int, int64_t> listValueBet;

  int Ratio() const { return ratio; }
  void SetRatio(int value) { ratio = value < 2 ? 1 : value; }

  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;

  void UpdateBet(int playerId, int64_t goldBet);
  int64_t GetGoldUserBet(int idPlayer) const;
  void ResetDictionaly();
  void Reset();
  void ActiveLight();
  void DisActiveLight();
  void OnClick();

 private:
  void ShowSums();
  int ratio = 1;
  bool wired_ = false;
};

}  // namespace TaiXiu::Game
