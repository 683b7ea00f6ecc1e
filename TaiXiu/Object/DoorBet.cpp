#include "TaiXiu/Object/DoorBet.h"

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "GameCore/View/SceneBase.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Brivane::Config::GameStatic;

void DoorBet::Awake() {
  if (wired_) return;
  wired_ = true;
  if (auto* button = GetComponent<platform::Button>()) button->AddListener([this] { OnClick(); });
}

void DoorBet::OnEnable() {
  totalMoneyBet = 0;
  meMoneyBet = 0;
  if (txtTotalGoldBet) txtTotalGoldBet->text.clear();
  if (txtMeGoldBet) txtMeGoldBet->text.clear();
}

void DoorBet::Update(float dt) {
  if (light && light->activeSelf()) light->localRotation += kLightTurnSpeed * dt;
}

void DoorBet::UpdateBet(int playerId, int64_t goldBet) {
  listValueBet[playerId] += goldBet;
  if (playerId == 0) meMoneyBet += goldBet;
  totalMoneyBet += goldBet;
  ShowSums();
}

void DoorBet::ShowSums() {
  using Brivane::Utility::BrivaneUtility;
  if (txtMeGoldBet)
    txtMeGoldBet->text = meMoneyBet > 0 ? BrivaneUtility::ConvertMoney(meMoneyBet) : "";
  if (txtTotalGoldBet)
    txtTotalGoldBet->text = totalMoneyBet > 0 ? BrivaneUtility::ConvertMoney(totalMoneyBet) : "";
  // Fitted at once, so that a long amount is never drawn for a frame at full size.
  for (platform::Label* label : {txtMeGoldBet, txtTotalGoldBet})
    if (auto* fit = label ? label->GetComponent<Core::UI::ShrinkToFit>() : nullptr) fit->Fit();
}

int64_t DoorBet::GetGoldUserBet(int idPlayer) const {
  auto it = listValueBet.find(idPlayer);
  return it == listValueBet.end() ? 0 : it->second;
}

void DoorBet::ResetDictionaly() { listValueBet.clear(); }

void DoorBet::Reset() {
  totalMoneyBet = 0;
  meMoneyBet = 0;
  if (txtTotalGoldBet) txtTotalGoldBet->text.clear();
  if (txtMeGoldBet) txtMeGoldBet->text.clear();
  listValueBet.clear();
  DisActiveLight();
}

void DoorBet::ActiveLight() {
  if (light) light->SetActive(true);
}

void DoorBet::DisActiveLight() {
  if (light) light->SetActive(false);
}

void DoorBet::OnClick() {
  using Core::Model::Helper;
  using Core::View::SceneBase;
  if (GameStatic::isPause) {
    if (SceneBase::Instance)
      SceneBase::Instance->ShowNotifySystem(Helper::GetText("not_bet_game_pause"));
  } else if (GameStatic::isStartGame) {
    if (_callbackClick) _callbackClick(node());
  } else if (SceneBase::Instance) {
    SceneBase::Instance->ShowNotifySystem(Helper::GetText("not_time_bet"));
  }
}

}  // namespace TaiXiu::Game
