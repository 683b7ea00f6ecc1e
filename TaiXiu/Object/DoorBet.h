#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Button;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

class Round;

// One betting field of the board. It hands the bets placed on it to the game's round and shows
// what the round holds there: the whole table's and the human player's amounts.
class DoorBet : public platform::Component {
 public:
  // Degrees per second by which a shown highlight turns.
  static constexpr float kLightTurnSpeed = 7;
  // Chips on a door pile up this much higher each, up to this many.
  static constexpr float kStackStep = 1.5f;
  static constexpr int kStackMost = 5;
  // The highlight turns in steps of this many degrees, about half a pixel at the tips of its
  // rays: a frame in which it turned less looks the same and is not drawn again.
  static constexpr float kLightTurnStep = 0.5f;

  std::function<void(platform::Node*)> _callbackClick;
  std::function<void()> _callbackMove;
  // Called with the door's screen object on a right click or a long press while bets are open:
  // the human player takes back their last chip here.
  std::function<void(platform::Node*)> _callbackTakeBack;
  platform::Node* light = nullptr;
  platform::Label* txtTotalGoldBet = nullptr;
  platform::Label* txtMeGoldBet = nullptr;
  int id = 0;
  // The game whose bets this door shows; the table wires it.
  Round* round = nullptr;
  // Where chips pile on this door, from its centre: a corner, clear of its captions.
  platform::Vec2 chipCorner;

  int Ratio() const { return ratio; }
  void SetRatio(int value) { ratio = value < 2 ? 1 : value; }

  void Awake() override;
  void OnEnable() override;
  void Update(float dt) override;

  // The seat's bet of `goldBet` here, which the round takes with the gold or refuses (false).
  bool UpdateBet(int playerId, int64_t goldBet);
  // Takes `goldBet` of the seat's bet here back off the board, the gold back to the seat; false
  // when it has less here.
  bool TakeBackBet(int playerId, int64_t goldBet);
  int64_t GetGoldUserBet(int idPlayer) const;
  void Reset();
  void ActiveLight();
  void DisActiveLight();
  void OnClick();
  void OnSecondaryClick();
  // Where the next chip on this door lands (in the door's parent's frame); it then counts as
  // lying here until given back.
  platform::Vec2 TakeChipSpot(platform::Vec2 jitter);
  void GiveBackChipSpot();

 private:
  void ShowSums();
  // Runs `action` while bets are open, or tells the player why nothing happens.
  void WhenBetsOpen(const std::function<void(platform::Node*)>& action);
  int ratio = 1;
  int chipsHere_ = 0;
  bool wired_ = false;
  float pendingTurn_ = 0;  // degrees the highlight has yet to turn, less than a step
};

}  // namespace TaiXiu::Game
