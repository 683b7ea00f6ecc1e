#include "TaiXiu/Games/GameTaiXiu.h"

#include <algorithm>
#include <array>
#include <optional>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/HomeDesk/HomeDesk.h"
#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/Adapter/AdAccount.h"
#include "GameCore/Adapter/ScreenBanner.h"
#include "GameCore/Manager/LoadSpriteManager.h"
#include "GameCore/Model/DataManager.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "Popups/DailyMissions.h"
#include "Popups/HouseAdvert.h"
#include "Protocol/LoginResult.h"
#include "TaiXiu/Object/BatDia.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "TaiXiu/Stats/DiceRecord.h"
#include "TaiXiu/Stats/RoadStrip.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace TaiXiu::Game {

using Brivane::Config::GameConfig;
using Brivane::Config::GameStatic;
using Brivane::HomeDesk::HomeDesk;
using Brivane::Popups::DailyMissions;
using Core::Model::Helper;
using Core::Model::SoundManager;
using platform::Node;
using platform::Tween;
using platform::Vec3;
using Protocol::LoginResult;

// A number out of range, an empty place and a node without the component all come back as null, so
// callers can pass a number straight in and test the result.
PlayerTaiXiu* GameTaiXiu::Seat(int index) const {
  if (index < 0 || index >= static_cast<int>(listPlayer.size())) return nullptr;
  Node* n = listPlayer[static_cast<size_t>(index)];
  return n ? n->GetComponent<PlayerTaiXiu>() : nullptr;
}

DoorBet* GameTaiXiu::Door(int index) const {
  if (index < 0 || index >= static_cast<int>(arrDoorBet.size())) return nullptr;
  Node* n = arrDoorBet[static_cast<size_t>(index)];
  return n ? n->GetComponent<DoorBet>() : nullptr;
}

BatDia* GameTaiXiu::Bowl() const { return batDia ? batDia->GetComponent<BatDia>() : nullptr; }

// The table asks for its banner here instead of the scene controller's usual creation step.
void GameTaiXiu::Awake() {
  _adUnitId = Core::Adapter::AdAccount::kBannerId;
  LoadAd();
}

void GameTaiXiu::OnDestroy() {
  // A banner left behind would stay over the lobby.
  DestroyAd();
  Game::OnDestroy();
}

void GameTaiXiu::LoadAd() { Core::Adapter::ScreenBanner::LoadAd(_bannerView, _adUnitId); }

void GameTaiXiu::CreateBannerView() {
  Core::Adapter::ScreenBanner::CreateBannerView(_bannerView, _adUnitId);
}

void GameTaiXiu::DestroyAd() { Core::Adapter::ScreenBanner::DestroyAd(_bannerView); }

void GameTaiXiu::OnEnable() {
  Instance() = this;
  Init();
  SoundManager::isSound() = Core::Model::DataManager::IsSound();
  // Opened straight from the command line, the table has no lobby before it.
  if (!LoginResult::IsLoaded()) Brivane::Core::Profile::PlayerProfile::LoadOrCreate(0);
  CreatePlayer();
  SetCallBackForPlayer();
  for (size_t i = 0; i < listPlayer.size(); ++i)
    round_.SetPurse(static_cast<int>(i), Seat(static_cast<int>(i)));
  // While the table is on screen, its game is the betting window everyone asks.
  GameStatic::bettingWindow() = &round_;
}

void GameTaiXiu::Start() { StartGame(); }

void GameTaiXiu::Update(float) {
  if (loading_ && popups.progressLoad && !loading_->isDone())
    popups.progressLoad->localScale.x = loading_->progress();
  // The window may close or the bets be settled while the player thinks it over.
  if (popups.popExitGame && popups.popExitGame->activeInHierarchy()) popups.UpdateExitQuestion();
  // While a house advert shows, the back key is the advert's.
  if (platform::Input::BackPressed() && !Brivane::Popups::HouseAdvert::TakesBackKey())
    OnOptionClick();
}

void GameTaiXiu::OnDisable() {
  if (Instance() == this) Instance() = nullptr;
  if (GameStatic::bettingWindow() == &round_) GameStatic::bettingWindow() = nullptr;
}

void GameTaiXiu::OnApplicationPause(bool paused) {
  if (paused) SaveProfile();
}

void GameTaiXiu::OnApplicationQuit() { SaveProfile(); }

void GameTaiXiu::SaveProfile() {
  // A pause or quit may come before a profile is loaded; then there is nothing to store.
  if (LoginResult::IsLoaded()) LoginResult::Save(0);
}

void GameTaiXiu::Init() {
  for (size_t i = 0; i < arrDoorBet.size(); ++i)
    if (DoorBet* door = Door(static_cast<int>(i))) {
      door->id = static_cast<int>(i);
      door->round = &round_;
      door->SetRatio(i < DoorUtil::arrRatio.size() ? DoorUtil::arrRatio[i] : 1);
    }
  if (btnNavigator) btnNavigator->AddListener([this] { OnNavigatorClick(); });
  if (btnExit) btnExit->AddListener([this] { OpenPopupExit(); });
  if (btnOption) btnOption->AddListener([this] { OnOptionClick(); });
  if (roadStrip) roadStrip->_callbackClick = [this] { ShowPopupThongKe(); };
  popups.leave = [this] { LoadScene(); };
  popups.betsAtStake = [this] { return HasBetsAtStake(); };
  Helper::Init();
  auto setText = [](Node* n, const std::string& key) {
    if (!n) return;
    if (auto* label = n->GetComponent<platform::Label>()) label->text = Helper::GetText(key);
  };
  setText(txtTai, "tai");
  setText(txtXiu, "xiu");
}

void GameTaiXiu::SetCallBackForPlayer() {
  PlayerTaiXiu* me = Seat(0);
  for (Node* n : arrDoorBet)
    if (auto* door = n ? n->GetComponent<DoorBet>() : nullptr) {
      // me is captured as it is now; without a human seat the taps do nothing.
      door->_callbackClick = [me](Node* doorNode) {
        if (me) me->MeBet(doorNode);
      };
      door->_callbackTakeBack = [this, me](Node* doorNode) {
        if (me && !me->TakeBackLastChip(doorNode))
          ShowNotifySystem(Helper::GetText("no_bet_on_door"));
      };
    }
}

// --- 1. Shaking ------------------------------------------------------------------------

void GameTaiXiu::StartGame() {
  Reset();
  ResetAll();
  // The secret is fixed before any bet; the seal tells the player so.
  round_.Seal(DiceSeal::Draw());
  if (txtSeal) {
    txtSeal->text = Core::Util::Utils::ReplaceAll(Helper::GetText("seal_table"), "{seal}",
                                                  round_.seal()->ShortSeal());
    txtSeal->node()->SetActive(true);
  }
  _callbackGameStart.Fire();
  if (!batDia) return;
  batDia->SetActive(true);
  if (BatDia* bowl = Bowl()) {
    bowl->_callBack = [this] { OnBowlDone(); };
    bowl->LacBat();
  }
}

void GameTaiXiu::OnBowlDone() {
  // The shake ends before the bets open; the lift, once they have closed.
  if (round_.phase() == Round::Phase::Waiting)
    FinishAnimationBatDai();
  else if (round_.phase() == Round::Phase::Closed)
    ActiveTimeOpen();
}

void GameTaiXiu::Reset() {
  StopResult(round_.Total());
  round_.Clear();
  if (txtSeal) txtSeal->node()->SetActive(false);
  if (bgOpentTimer) bgOpentTimer->SetActive(false);
  if (XucXacBig) {
    XucXacBig->SetActive(false);
    platform::Tweens::Kill(XucXacBig);
    XucXacBig->localPosition = {0, 0, 0};
    XucXacBig->localScale = {1, 1, 1};
  }
  if (batDia) batDia->SetActive(true);
  if (BatDia* bowl = Bowl()) bowl->Reset();
  if (batDia) batDia->localScale = {1, 1, 1};
  secondOpenBet = kResultSeconds;
  DisableClock();
  second = kBetSeconds;
  if (txtTimer) txtTimer->text = TwoDigits(second);
  for (size_t i = 0; i < arrDoorBet.size(); ++i)
    if (DoorBet* door = Door(static_cast<int>(i))) door->Reset();
  for (size_t i = 0; i < listPlayer.size(); ++i)
    if (PlayerTaiXiu* seat = Seat(static_cast<int>(i))) seat->ResetChip();
}

void GameTaiXiu::ResetAll() {
  listResult.clear();
  round_.Clear();
}

// --- 2. Opening of bets ----------------------------------------------------------------

void GameTaiXiu::FinishAnimationBatDai() {
  ScaleBatDia();
  Tween::MoveLocal(batDia, Vec3(kBowlCornerX, kBowlCornerY, batDia->localPosition.z),
                   kBowlMoveSeconds);
  // The window opens when the move is over; timed on the clock rather than by the tween, whose
  // end falls a frame early when it starts in the middle of a frame.
  StartRoutine(WaitThenCall(kBowlMoveSeconds, [this] {
    round_.OpenBets();
    if (PlayerTaiXiu* me = Seat(0)) me->ShowNet(std::nullopt);
    if (batDia) SoundManager::PlaySound(batDia->GetComponent<platform::AudioSource>());
    if (HomeDesk::Instance()) HomeDesk::Instance()->NotifyStartBet();
    StartClock();
  }));
}

void GameTaiXiu::ScaleBatDia() { Tween::Scale(batDia, kBowlSmallScale, kBowlScaleSeconds); }

// --- 3. Betting window -----------------------------------------------------------------

void GameTaiXiu::StartClock() {
  minute = 0;
  second = kBetSeconds;
  EnableClock();
  // Everything still waiting is dropped first; stopping after RunClock has been started would stop
  // the clock too.
  StopAllRoutines();
  StartRoutine(RunClock());
  RunAnimTimer();
  StartBet();
}

void GameTaiXiu::EnableClock() {
  if (clock) clock->SetActive(true);
}

void GameTaiXiu::DisableClock() {
  if (clock) clock->SetActive(false);
}

void GameTaiXiu::RunAnimTimer() {
  if (!bgCountTime) return;
  bgCountTime->fillAmount = 1;
  // Linear over the same number of seconds RunClock counts, so the dial runs empty just as the
  // bets close. second must therefore be set before this call.
  Tween::Fill(bgCountTime, 0, static_cast<float>(second)).SetEase(platform::Ease::Linear);
}

void GameTaiXiu::StartBet() {
  // Repeats on a timer of its own under this name, which RunClock and LoadScene use to cancel it.
  InvokeRepeating(
      "UserAutoBet", [this] { UserAutoBet(); }, kAutoBetDelay, kAutoBetRate);
}

void GameTaiXiu::ShowClock() {
  if (txtTimer) txtTimer->text = TwoDigits(second);
  if (second <= kStopAutoBetAt) SoundManager::PlaySound(audioTick);
}

platform::Routine GameTaiXiu::RunClock() {
  ShowXucXac();
  co_await platform::WaitForSeconds(1);
  for (;;) {
    --second;
    if (second <= kStopAutoBetAt) CancelInvoke("UserAutoBet");
    if (second <= 0) {
      round_.CloseBets();
      // The stakes have left the gold for good: a crash from here on must not give them back.
      SaveProfile();
      DisableClock();
      MoveDisk();
      co_return;
    }
    ShowClock();
    co_await platform::WaitForSeconds(1);
  }
}

void GameTaiXiu::UserAutoBet() {
  // Seat 0 is the human player's and is never played for. Each other seat takes its chance
  // separately, so they do not all bet on the same beat.
  for (int s = 1; s < static_cast<int>(listPlayer.size()); ++s)
    if (platform::Random::Range(1, 4) == 1)
      if (PlayerTaiXiu* seat = Seat(s)) seat->Play();
}

void GameTaiXiu::ShowXucXac() {
  if (!round_.seal()) round_.Seal(DiceSeal::Draw());
  round_.DrawDice();
  const std::array<int, 3>& faces = round_.Dice();
  for (int i = 0; i < 3; ++i) {
    if (!XucXacBig || XucXacBig->childCount() <= i) continue;
    if (auto* image = XucXacBig->GetChild(i)->GetComponent<platform::Image>())
      image->sprite = Core::Manager::LoadSpriteManager::getSpriteLoaded(
          "GUI_" + std::to_string(faces[i] - 1), Core::Manager::LoadSpriteManager::GUI_SHEET);
  }
}

// --- 4. Revealing ----------------------------------------------------------------------

void GameTaiXiu::MoveDisk() {
  if (!batDia) return;
  Tween::MoveLocal(batDia, Vec3(0, 0, 0), kBowlMoveSeconds);
  Tween::Scale(batDia, 1, kBowlMoveSeconds);
  StartRoutine(WaitThenCall(kBowlMoveSeconds, [this] {
    if (XucXacBig) XucXacBig->SetActive(true);
    WailtForAction(kRevealWait, [this] {
      if (BatDia* bowl = Bowl()) bowl->OpenDiskShake();
    });
  }));
}

void GameTaiXiu::WailtForAction(float seconds, std::function<void()> _callback) {
  // Every other waiting routine is dropped, so this step is the only one pending. Whatever has to
  // run beside it must be started afterwards.
  StopAllRoutines();
  StartRoutine(WaitThenCall(seconds, std::move(_callback)));
}

// Both arguments are taken by value because they must live in the coroutine across the wait, after
// the caller has returned.
platform::Routine GameTaiXiu::WaitThenCall(float seconds, std::function<void()> callback) {
  co_await platform::WaitForSeconds(seconds);
  if (callback) callback();
}

// --- 5. Result shown -------------------------------------------------------------------

void GameTaiXiu::ActiveTimeOpen() {
  if (bgOpentTimer) bgOpentTimer->SetActive(true);
  StopAllRoutines();
  ShowTimeOpen();
  const auto& dice = round_.Dice();
  CalculationResults(dice[0], dice[1], dice[2]);
  RunResult(round_.Total());
  if (TaiXiuThongKe::Instance()) {
    TaiXiuThongKe::Instance()->ViewXucxac(dice[0], dice[1], dice[2]);
    if (round_.seal()) TaiXiuThongKe::Instance()->ViewSeal(*round_.seal(), dice);
  }
  if (roadStrip) roadStrip->Add(dice[0], dice[1], dice[2]);
  // Stored with the profile at its next save, the one after settlement.
  DiceRecord::Record(dice[0], dice[1], dice[2]);
  RaiseResultPlate();
}

void GameTaiXiu::RaiseResultPlate() {
  if (!XucXacBig || !XucXacBig->parent() || !chuBan) return;
  // The doors under the plate are lit too; the dealer keeps showing the dice above the board.
  const platform::Vec2 target =
      XucXacBig->parent()->WorldMatrix().Inverse().Apply(chuBan->position().xy());
  // MoveLocal works in the coordinates of the plate's parent, which is why the dealer's world
  // position was converted above. The sequence belongs to the plate, whose tweens Reset kills
  // before the next game.
  platform::Sequence glide = Tween::NewSequence(XucXacBig);
  glide.AppendInterval(kPlateRaiseDelay);
  glide.Append(Tween::MoveLocal(XucXacBig, Vec3(target.x, target.y, 0), kPlateRaiseSeconds));
  glide.Join(Tween::Scale(XucXacBig, kPlateRaisedScale, kPlateRaiseSeconds));
}

void GameTaiXiu::ShowTimeOpen() { StartRoutine(ResultCountdown()); }

platform::Routine GameTaiXiu::ResultCountdown() {
  // The label first holds the dice total, then becomes a countdown: from 5 it would go on with 04,
  // 03, 02, 01 and 00.
  if (txtTimerOpen) txtTimerOpen->text = std::to_string(round_.Total());
  co_await platform::WaitForSeconds(kTotalShownSeconds);
  for (;;) {
    co_await platform::WaitForSeconds(1);
    --secondOpenBet;
    if (txtTimerOpen) txtTimerOpen->text = TwoDigits(secondOpenBet);
    if (secondOpenBet <= 0) break;
  }
  // 6. Collecting.
  if (batDia) batDia->SetActive(false);
  if (bgOpentTimer) bgOpentTimer->SetActive(false);
  if (XucXacBig) XucXacBig->SetActive(false);
  if (HomeDesk::Instance()) HomeDesk::Instance()->NotifySymmetrical();
  RunAminToChuBan();
  // Stops this routine along with the others, so it has to be the last thing done here.
  WailtForAction(kCollectSeconds, [this] {
    const auto& dice = round_.Dice();
    SendResult(dice[0], dice[1], dice[2]);
  });
}

void GameTaiXiu::CalculationResults(int value1, int value2, int value3) {
  if (round_.Dice() != std::array{value1, value2, value3}) return;
  for (int d : round_.Reveal())
    if (DoorBet* door = Door(d)) door->ActiveLight();
}

void GameTaiXiu::RunAminToChuBan() {
  const platform::Vec2 target = chuBan ? chuBan->localPosition.xy() : platform::Vec2{};
  for (size_t i = 0; i < listPlayer.size(); ++i)
    if (PlayerTaiXiu* seat = Seat(static_cast<int>(i))) seat->RunChipToChuBan(target);
}

// --- 7. Settling -----------------------------------------------------------------------

void GameTaiXiu::SendResult(int value1, int value2, int value3) {
  if (round_.phase() != Round::Phase::Revealed ||
      round_.Dice() != std::array{value1, value2, value3}) {
    platform::Log::Debug("no revealed game with these dice to settle");
    return;
  }
  // Each seat is handed its amount, shown as a win or a loss, inside the settlement.
  const auto amounts = round_.Settle(static_cast<int>(listPlayer.size()));
  // The notice tells the gross payout; the seat also tells what the game came to.
  if (const auto mine = amounts.find(0); mine != amounts.end())
    if (PlayerTaiXiu* me = Seat(0))
      me->ShowNet(std::max<int64_t>(mine->second, 0) - round_.StakesOf(0));
  DailyMissions::RecordDiceGame(amounts.contains(0), round_.WinningDoors(),
                                [this](int door) { return round_.BetOf(door, 0) > 0; });
  // What the game paid, and what it counted towards the day's missions, is kept whatever happens
  // to the process next.
  SaveProfile();
  _callbackSettled.Fire(amounts);
  // A broke player was just sent back to the lobby: no next game starts behind the loading bar.
  if (round_.left()) return;
  // 8. Pause.
  WailtForAction(kResetDelay, [this] {
    Reset();
    StopAllRoutines();
    StartRoutine(PauseCountdown());
  });
}

// --- 8. Pause --------------------------------------------------------------------------

platform::Routine GameTaiXiu::PauseCountdown() {
  int count = kPauseCount;
  for (;;) {
    co_await platform::WaitForSeconds(1);
    --count;
    if (count <= kPauseMessageFrom)
      ShowNotify(Helper::GetText("game_start_after") + " " + std::to_string(count) + " " +
                     Helper::GetText("second"),
                 false);
    if (count <= 0) break;
  }
  // The next game starts once the countdown has slid away, unless the player has left.
  popups.CloseMessage([this] {
    if (!round_.left()) StartGame();
  });
}

// --- The bowl and the labels ------------------------------------------------------------

void GameTaiXiu::RunAnimationTaiXiu(Node* obj) {
  if (!obj) return;
  platform::Sequence pulse = Tween::NewSequence(obj);
  pulse.Append(Tween::Scale(obj, kPulseScale, kPulseSeconds));
  pulse.Append(Tween::Scale(obj, 1, kPulseSeconds));
  // Loops without end until StopAnimationTaiXiu kills it by this id, so the two must build the id
  // alike and the labels need different names.
  pulse.SetLoops(-1).SetId("scale" + obj->name());
}

void GameTaiXiu::StopAnimationTaiXiu(Node* obj) {
  if (!obj) return;
  platform::Tweens::Kill("scale" + obj->name());
  // A pulse killed halfway would leave the label at an odd size.
  obj->localScale = {1, 1, 1};
}

void GameTaiXiu::RunResult(int value) { RunAnimationTaiXiu(value < 11 ? txtXiu : txtTai); }

// Uses the same split as RunResult, 10 to txtXiu and 11 to txtTai, so the label that was started
// is the one stopped.
void GameTaiXiu::StopResult(int value) { StopAnimationTaiXiu(value < 11 ? txtXiu : txtTai); }

std::string GameTaiXiu::TwoDigits(int value) {
  std::string digits = value >= 0 && value < 10 ? "0" : "";
  digits += std::to_string(value);
  return digits;
}

// --- Leaving ---------------------------------------------------------------------------

void GameTaiXiu::LoadScene() {
  // A broke player can be sent away twice in one game (by the loss and by the reset).
  if (round_.left()) return;
  round_.Leave();
  // The human seat's game ends here: bets still on the board are forfeited, and nothing the
  // table does behind the loading bar changes the gold that is stored now.
  StopAllRoutines();
  CancelInvoke("UserAutoBet");
  LoginResult::Save(0);
  popups.ShowLoading();
  SceneBase::LoadScene();
  const std::string target = engine().scenes().Has(GameConfig::LobbyScene) ? GameConfig::LobbyScene
                                                                           : GameConfig::GameScene;
  FillThenLoad(popups.progressLoad,
               [this, target] { loading_ = platform::SceneManager::LoadSceneAsync(target); });
}

// --- Popups ----------------------------------------------------------------------------

void GameTaiXiu::ShowNotifySystem(const std::string& msg) { popups.ShowNotify(msg, true); }

bool GameTaiXiu::ShowNotice(const std::string& msg) { return popups.ShowNotice(msg); }

void GameTaiXiu::ShowNotify(const std::string& msg, bool isAutoFinish) {
  popups.ShowNotify(msg, isAutoFinish);
}

void GameTaiXiu::ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                                 bool isCloseParent) {
  popups.ShowNotifiPopup(titler, content, isOne, isCloseParent);
}

void GameTaiXiu::PlayerInfoUpdate() {
  // The seat's own gold is handed back to it, so refreshing the name and picture leaves the
  // balance as it is.
  if (PlayerTaiXiu* me = Seat(0))
    me->SetInfo(0, 0, LoginResult::userName(), LoginResult::pathAvatar(), me->Gold(), 0);
}

void GameTaiXiu::ShowPlayerPersional(const std::string& userName, const std::string& pathAvatar,
                                     int64_t gold, int level, bool isEditName) {
  popups.ShowPlayerPersional(userName, pathAvatar, gold, level, isEditName);
}

void GameTaiXiu::OpenPopupExit() { popups.OpenPopupExit(); }

bool GameTaiXiu::HasBetsAtStake() const { return !round_.settled() && round_.StakesOf(0) > 0; }

void GameTaiXiu::OnOptionClick() { ExitEvent(); }

void GameTaiXiu::ExitEvent() { popups.BackKey(); }

void GameTaiXiu::OnNavigatorClick() { popups.ToggleNavigator(); }

void GameTaiXiu::ShowPopupThongKe() { popups.ShowPopupThongKe(); }

void GameTaiXiu::ShowPopupSetting() { popups.ShowPopupSetting(); }

}  // namespace TaiXiu::Game
