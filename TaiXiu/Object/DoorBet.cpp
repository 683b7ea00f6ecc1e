/*
 * Shows one betting door and passes on its clicks and bets. A click reaches the table's callbacks
 * only while betting is allowed; a bet or its return goes to the shared Round, and the captions
 * are then read back from it, so the door holds no amounts of its own. What it does hold is
 * visual: the height of its chip pile and the turn its highlight still owes. Without a round, bets
 * are refused and the sums are zero.
 */
#include "TaiXiu/Object/DoorBet.h"

#include <algorithm>
#include <cmath>

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "GameCore/View/SceneBase.h"
#include "TaiXiu/Games/Round.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Brivane::Config::GameStatic;

void DoorBet::Awake() {
  // The listeners are added once only; a second set would make one tap place two bets.
  if (wired_) return;
  wired_ = true;
  if (auto* button = GetComponent<platform::Button>()) {
    button->AddListener([this] { OnClick(); });
    button->AddSecondaryListener([this] { OnSecondaryClick(); });
  }
}

void DoorBet::OnEnable() {
  if (txtTotalGoldBet) txtTotalGoldBet->text.clear();
  if (txtMeGoldBet) txtMeGoldBet->text.clear();
}

void DoorBet::Update(float dt) {
  if (!light || !light->activeSelf()) return;
  pendingTurn_ += kLightTurnSpeed * dt;
  if (pendingTurn_ < kLightTurnStep) return;
  // A slow frame may owe several steps at once: 0.2 seconds give 1.4 degrees, which is two steps,
  // with 0.4 left.
  const float steps = std::floor(pendingTurn_ / kLightTurnStep);
  light->localRotation += steps * kLightTurnStep;
  pendingTurn_ -= steps * kLightTurnStep;
}

// The captions change only after the round has accepted the bet, so a refused one leaves no trace
// on the door.
bool DoorBet::UpdateBet(int playerId, int64_t goldBet) {
  if (!round || !round->PlaceBet(id, playerId, goldBet)) return false;
  ShowSums();
  return true;
}

bool DoorBet::TakeBackBet(int playerId, int64_t goldBet) {
  if (!round || !round->TakeBet(id, playerId, goldBet)) return false;
  ShowSums();
  return true;
}

void DoorBet::ShowSums() {
  using Brivane::Utility::BrivaneUtility;
  // Seat 0 is the human player's.
  const int64_t meMoneyBet = GetGoldUserBet(0);
  const int64_t totalMoneyBet = round ? round->DoorTotal(id) : 0;
  if (txtMeGoldBet)
    txtMeGoldBet->text = meMoneyBet > 0 ? BrivaneUtility::ConvertMoney(meMoneyBet) : "";
  if (txtTotalGoldBet)
    txtTotalGoldBet->text = totalMoneyBet > 0 ? BrivaneUtility::ConvertMoney(totalMoneyBet) : "";
  // Fitted at once, so that a long amount is never drawn for a frame at full size.
  for (platform::Label* label : {txtMeGoldBet, txtTotalGoldBet})
    if (auto* fit = label ? label->GetComponent<Core::UI::ShrinkToFit>() : nullptr) fit->Fit();
}

int64_t DoorBet::GetGoldUserBet(int idPlayer) const {
  return round ? round->BetOf(id, idPlayer) : 0;
}

platform::Vec2 DoorBet::TakeChipSpot(platform::Vec2 jitter) {
  // The count before this chip sets its height: the first lies at 0, the third at 3, and from the
  // sixth on all lie at 7.5.
  const float lift = kStackStep * static_cast<float>(std::min(chipsHere_, kStackMost));
  ++chipsHere_;
  // A nudge of a unit: a pile, not a column.
  return node()->localPosition.xy() + chipCorner + platform::Vec2{0, lift} + jitter * 0.06f;
}

// Stops at zero, so that a chip given back after Reset cannot make the next pile start below the
// door's corner.
void DoorBet::GiveBackChipSpot() { chipsHere_ = std::max(0, chipsHere_ - 1); }

// Clears only what the door shows; the bets stay in the round until that is cleared itself.
void DoorBet::Reset() {
  chipsHere_ = 0;
  if (txtTotalGoldBet) txtTotalGoldBet->text.clear();
  if (txtMeGoldBet) txtMeGoldBet->text.clear();
  DisActiveLight();
}

void DoorBet::ActiveLight() {
  // Lights lit together step together, so that their turns share frames.
  pendingTurn_ = 0;
  if (light) light->SetActive(true);
}

void DoorBet::DisActiveLight() {
  if (light) light->SetActive(false);
}

void DoorBet::OnClick() { WhenBetsOpen(_callbackClick); }

void DoorBet::OnSecondaryClick() { WhenBetsOpen(_callbackTakeBack); }

void DoorBet::WhenBetsOpen(const std::function<void(platform::Node*)>& action) {
  using Core::Model::Helper;
  using Core::View::SceneBase;
  // Pause is tested first, so a paused game gives that as the reason even if betting had started.
  if (GameStatic::isPause()) {
    if (SceneBase::Instance())
      SceneBase::Instance()->ShowNotifySystem(Helper::GetText("not_bet_game_pause"));
  } else if (GameStatic::isStartGame()) {
    if (action) action(node());
  } else if (SceneBase::Instance()) {
    SceneBase::Instance()->ShowNotifySystem(Helper::GetText("not_time_bet"));
  }
}

}  // namespace TaiXiu::Game
