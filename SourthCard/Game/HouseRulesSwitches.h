#pragma once

#include <array>

#include "GameLogic/HouseRules.h"
#include "platform/Component.h"

namespace platform {
class Button;
class Node;
struct Sprite;
}  // namespace platform

namespace SourthCard::Game {

// The card table's house rules in its settings popup: instant wins, penalties and whether five
// pairs cut three twos, each an on/off switch. The popup's OK stores all three at once with the
// profile; Cancel puts the switches back to what is stored.
class HouseRulesSwitches : public platform::Component {
 public:
  static constexpr int kRules = 3;
  enum Rule { kInstantWins = 0, kPenalties = 1, kFivePairs = 2 };

  std::array<platform::Button*, kRules> btnRules{};  // each node carries its switch image
  std::array<platform::Node*, kRules> knobRules{};
  platform::Button* btnOk = nullptr;
  platform::Button* btnCancel = nullptr;
  std::array<const platform::Sprite*, 2> listSprSetting{};  // 0: on, 1: off

  void Awake() override;
  void OnRuleClick(int rule);
  void OnOkClick();
  void OnCancelClick();

  // The rules as the switches show them.
  const HouseRules& shown() const { return shown_; }

 private:
  void ShowSwitches();

  HouseRules shown_;
};

}  // namespace SourthCard::Game
