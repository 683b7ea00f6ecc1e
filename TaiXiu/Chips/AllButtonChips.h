#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "TaiXiu/Chips/ChipValues.h"
#include "platform/Component.h"

namespace platform {
class Button;
}

namespace TaiXiu::Chips {

// The row of six chip buttons with which the human player picks the value of the next bets.
class AllButtonChips : public platform::Component {
 public:
  // The buttons' values and sprites, in button order.
  static constexpr const auto& kValues = ChipValues::kValues;
  static constexpr const auto& kNames = ChipValues::kNames;
  // How faint a chip is drawn that the player's gold does not pay for.
  static constexpr float kDimmed = 0.35f;

  std::array<platform::Button*, 6> listButtonChip{};
  std::function<void(int64_t)> _chipCallback;
  int64_t goldBet = 10;

  void Start() override;
  // Keys 1 to 6 pick the chips as the buttons do; chips the player cannot afford are dimmed.
  void Update(float dt) override;

  void OnChips10Click() { Select(0); }
  void OnChips100Click() { Select(1); }
  void OnChips1KClick() { Select(2); }
  void OnChips5KClick() { Select(3); }
  void OnChips500KClick() { Select(4); }
  void OnChips1MClick() { Select(5); }

  void SetSwitchCircleButton(bool is10, bool is100, bool is1K, bool is5K, bool is500K, bool is1M);
  void SetCircleButton(platform::Button* btn, bool isShow);

  // The button whose value the human player's bets use now.
  static int SelectedIndex();
  // Whether the player's gold pays for one chip of button `index`.
  static bool Affordable(int index);
  // Whether a tap on `button` would reach it now (it is not hidden or under a popup): only then
  // does its key do what it does.
  static bool TapReaches(const platform::Button* button);

 private:
  void Select(int index);
  // A tap or a key on button `index`: picks it, or says that the gold does not reach.
  void Pick(int index);
  void ShowAffordable();
  // The gold the row was last dimmed for.
  int64_t shownGold_ = -1;
};

}  // namespace TaiXiu::Chips
