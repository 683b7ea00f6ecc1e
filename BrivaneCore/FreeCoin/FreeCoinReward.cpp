/*
 * Pays rewards into the profile and puts the result on the current scene. Store credits and saves
 * before any display runs, so the payment does not depend on a scene being there. The display
 * calls look the scene up each time and skip their work when there is none. Credit runs both
 * halves in one call, storing first.
 */
#include "BrivaneCore/FreeCoin/FreeCoinReward.h"

#include "GameCore/Model/Helper.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"

namespace Brivane::Core::FreeCoin {

using ::Core::Model::Helper;
using ::Core::View::SceneBase;
using Protocol::LoginResult;

std::string FreeCoinReward::RewardText() {
  std::string text = Helper::GetText("kick_advertisement");
  const std::string from = "10", to = std::to_string(kGold);
  // The search resumes behind the inserted text, so digits just written are not matched again:
  // with kGold at 2100, whose text itself holds "10", resuming at the match would loop for ever. A
  // "100" in the text becomes "20000".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

int64_t FreeCoinReward::Store(int64_t amount) {
  const int64_t added = LoginResult::Credit(amount);
  // A profile not loaded yet holds no name to store over the saved one.
  LoginResult::SaveIfLoaded(0);
  return added;
}

void FreeCoinReward::ShowGold() {
  if (SceneBase* scene = SceneBase::Instance()) scene->PlayerInfoUpdate();
}

void FreeCoinReward::Credit(bool isCloseParent) {
  StoreVideoReward();
  TellVideoReward(isCloseParent);
}

void FreeCoinReward::StoreVideoReward() {
  Store(kGold);
  ShowGold();
}

void FreeCoinReward::TellVideoReward(bool isCloseParent) {
  Helper::Init();
  if (SceneBase* scene = SceneBase::Instance())
    scene->ShowNotifiPopup(Helper::GetText("notifi"), RewardText(), true, isCloseParent);
}

void FreeCoinReward::NotReady(bool isCloseParent) {
  Helper::Init();
  if (SceneBase* scene = SceneBase::Instance())
    scene->ShowNotifiPopup(Helper::GetText("notifi"), Helper::GetText("video_not_ready"), true,
                           isCloseParent);
}

}  // namespace Brivane::Core::FreeCoin
