/*
 * Lets the player pick the chip for the next bets from six buttons or the keys 1 to 6. Both routes
 * end in Pick, which refuses a chip dearer than the gold held and otherwise goes through a click
 * handler to Select. Select stores the value and name in GameStatic, tells _chipCallback and moves
 * the ring. One index ties buttons, values, names and handlers together, so they must keep the
 * same order.
 */
#include "TaiXiu/Chips/AllButtonChips.h"

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace TaiXiu::Chips {

using Brivane::Config::GameStatic;

void AllButtonChips::Start() {
  for (size_t i = 0; i < listButtonChip.size(); ++i)
    if (platform::Button* button = listButtonChip[i])
      button->AddListener([this, i] { Pick(static_cast<int>(i)); });
  // The table remembers the chip chosen on an earlier visit; the ring shows the one bets use.
  const int selected = SelectedIndex();
  // Set directly and not through Select, so opening the table neither runs _chipCallback nor
  // writes to GameStatic.
  goldBet = kValues[static_cast<size_t>(selected)];
  for (int i = 0; i < 6; ++i)
    SetCircleButton(listButtonChip[static_cast<size_t>(i)], i == selected);
  ShowAffordable();
}

void AllButtonChips::Update(float) {
  constexpr platform::Key keys[6] = {platform::Key::Num1, platform::Key::Num2, platform::Key::Num3,
                                     platform::Key::Num4, platform::Key::Num5, platform::Key::Num6};
  for (int i = 0; i < 6; ++i)
    if (platform::Input::GetKeyDown(keys[i]) && TapReaches(listButtonChip[static_cast<size_t>(i)]))
      Pick(i);
  ShowAffordable();
}

void AllButtonChips::Pick(int index) {
  if (platform::Button* b = listButtonChip[static_cast<size_t>(index)])
    Core::Model::SoundManager::PlaySound(b->audio);
  // A chip the gold does not pay for is not picked: every bet with it would be refused.
  if (!Affordable(index)) {
    if (auto* scene = Core::View::SceneBase::Instance())
      scene->ShowNotifySystem(Core::Model::Helper::GetText("chip_too_dear"));
    return;
  }
  using Handler = void (AllButtonChips::*)();
  constexpr std::array<Handler, 6> handlers = {
      &AllButtonChips::OnChips10Click,   &AllButtonChips::OnChips100Click,
      &AllButtonChips::OnChips1KClick,   &AllButtonChips::OnChips5KClick,
      &AllButtonChips::OnChips500KClick, &AllButtonChips::OnChips1MClick};
  (this->*handlers[static_cast<size_t>(index)])();
}

// Runs a hit test at the button's own position. If something else lies in front, the test does not
// return this button, and the key is ignored just as a tap there would be.
bool AllButtonChips::TapReaches(const platform::Button* button) {
  return button && button->node()->activeInHierarchy() &&
         button->engine().HitTest<platform::Button>(button->node()->position().xy()) == button;
}

bool AllButtonChips::Affordable(int index) {
  return Protocol::LoginResult::gold() >= kValues[static_cast<size_t>(index)];
}

void AllButtonChips::ShowAffordable() {
  // Update calls this each frame, so the row is redrawn just when the gold differs from the last
  // value drawn. The starting -1 makes the first call draw.
  if (Protocol::LoginResult::gold() == shownGold_) return;
  shownGold_ = Protocol::LoginResult::gold();
  for (size_t i = 0; i < listButtonChip.size(); ++i)
    if (platform::Button* button = listButtonChip[i])
      if (auto* group = button->node()->GetComponent<platform::CanvasGroup>())
        group->alpha = Affordable(static_cast<int>(i)) ? 1.f : kDimmed;
}

void AllButtonChips::Select(int index) {
  const auto i = static_cast<size_t>(index);
  goldBet = kValues[i];
  if (_chipCallback) _chipCallback(kValues[i]);
  SetSwitchCircleButton(index == 0, index == 1, index == 2, index == 3, index == 4, index == 5);
  GameStatic::goldMeBet() = kValues[i];
  GameStatic::chipNameMeBet() = kNames[i];
}

void AllButtonChips::SetSwitchCircleButton(bool is10, bool is100, bool is1K, bool is5K, bool is500K,
                                           bool is1M) {
  const bool show[6] = {is10, is100, is1K, is5K, is500K, is1M};
  for (size_t i = 0; i < 6; ++i) SetCircleButton(listButtonChip[i], show[i]);
}

void AllButtonChips::SetCircleButton(platform::Button* btn, bool isShow) {
  // The ring is the second child; a button with fewer than two children has none to switch.
  if (!btn || btn->node()->childCount() < 2) return;
  btn->node()->GetChild(1)->SetActive(isShow);
}

int AllButtonChips::SelectedIndex() {
  for (size_t i = 0; i < kValues.size(); ++i)
    if (kValues[i] == GameStatic::goldMeBet()) return static_cast<int>(i);
  // A stored bet that matches no chip falls back to the first button.
  return 0;
}

}  // namespace TaiXiu::Chips
