#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BrivaneCore/Game/Game.h"
#include "TaiXiu/Games/Round.h"
#include "TaiXiu/Games/TablePopups.h"
#include "platform/Signal.h"
#include "platform/ads/MobileAds.h"

namespace platform {
class AsyncOperation;
class AudioSource;
class Button;
class Image;
class Label;
class Node;
}  // namespace platform

namespace TaiXiu::Game {

class BatDia;
class DoorBet;
class PlayerTaiXiu;
class RoadStrip;

// The Tai Xiu table's controller. Runs one game after another while the screen is open:
// shake, the betting window, the reveal, the result, collecting and settling the chips, a pause.
class GameTaiXiu : public Brivane::Core::Game {
 public:
  static constexpr int kBetSeconds = 15;
  static constexpr int kStopAutoBetAt = 5;
  static constexpr int kResultSeconds = 6;
  static constexpr int kPauseCount = 10;
  static constexpr int kPauseMessageFrom = 5;
  static constexpr float kAutoBetDelay = 0.2f;
  static constexpr float kAutoBetRate = 0.1f;
  static constexpr float kBowlSmallScale = 0.4f;
  static constexpr float kBowlScaleSeconds = 0.25f;
  static constexpr float kBowlMoveSeconds = 0.3f;
  static constexpr float kBowlCornerX = 335;
  static constexpr float kBowlCornerY = 335;
  static constexpr float kRevealWait = 3;
  static constexpr float kTotalShownSeconds = 5;
  static constexpr float kCollectSeconds = 3;
  static constexpr float kResetDelay = 0.5f;
  static constexpr float kPulseScale = 1.5f;
  static constexpr float kPulseSeconds = 0.2f;
  // A moment after the reveal the plate with the dice glides up to the dealer's spot.
  static constexpr float kPlateRaiseDelay = 1.2f;
  static constexpr float kPlateRaiseSeconds = 0.5f;
  static constexpr float kPlateRaisedScale = 0.65f;

  // The table's banner, at the top left.
  std::string _adUnitId;
  std::unique_ptr<platform::ads::BannerView> _bannerView;

  platform::Node* chuBan = nullptr;
  std::vector<platform::Node*> arrDoorBet;
  // The table's popups and where messages, taps and the back key go among them.
  TablePopups popups;
  platform::Node* clock = nullptr;
  platform::Button* btnNavigator = nullptr;
  std::vector<int> listResult;
  int minute = 0;
  int second = kBetSeconds;
  int minuteOpenBet = 0;
  int secondOpenBet = kResultSeconds;
  platform::Node* batDia = nullptr;
  platform::Image* bgCountTime = nullptr;
  platform::Label* txtTimer = nullptr;
  platform::Label* txtTimerOpen = nullptr;
  platform::Node* bgOpentTimer = nullptr;
  platform::Node* XucXacBig = nullptr;
  platform::Node* txtTai = nullptr;
  platform::Node* txtXiu = nullptr;
  // The seal of this game's secret, shown from the shake until the pause after it.
  platform::Label* txtSeal = nullptr;

  // The clock's tick in the last seconds of the window.
  platform::AudioSource* audioTick = nullptr;
  // Buttons of the table screen itself.
  platform::Button* btnExit = nullptr;
  platform::Button* btnOption = nullptr;
  // The road of results above the board; a tap on it opens the statistics.
  RoadStrip* roadStrip = nullptr;

  // Told when a game starts and when its bets have been settled (with every seat's amount, as
  // settlement handed it to Win or Lose): the gold ledger, the simulator and tests listen.
  platform::Signal<> _callbackGameStart;
  platform::Signal<const std::map<int, int64_t>&> _callbackSettled;

  void Awake() override;
  void OnDestroy() override;
  void LoadAd();
  void CreateBannerView();
  void DestroyAd();
  void OnEnable() override;
  void Start() override;
  void Update(float dt) override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Scene controller.
  void LoadScene() override;
  void ShowNotifySystem(const std::string& msg) override;
  // In the message popup once it is free: the pause between games uses it for its countdown.
  bool ShowNotice(const std::string& msg) override;
  // As in the lobby: a notice shown already only takes the new text.
  void ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                       bool isCloseParent) override;
  void PlayerInfoUpdate() override;
  void StartGame() override;
  void EndGame() override {}
  void ShowPlayerPersional(const std::string& userName, const std::string& pathAvatar, int64_t gold,
                           int level, bool isEditName) override;

  // The flow of a game.
  void Reset();
  void ResetAll();
  void Init();
  void SetCallBackForPlayer();
  void StartClock();
  void ShowClock();
  void RunAnimTimer();
  void EnableClock();
  void DisableClock();
  void StartBet();
  void UserAutoBet();
  void ShowXucXac();
  void MoveDisk();
  void ActiveTimeOpen();
  void ShowTimeOpen();
  void RunAminToChuBan();
  // The reveal of the game whose dice these are: the round shows them and the board lights its
  // winning doors. Dice that are not this game's reveal nothing.
  void CalculationResults(int value1, int value2, int value3);
  // Settles the game revealed with these dice, once: the round pays every seat's purse.
  void SendResult(int value1, int value2, int value3);
  void FinishAnimationBatDai();
  void WailtForAction(float second, std::function<void()> _callback);

  // The bowl, the dice display and the big and small labels.
  void RunAnimationTaiXiu(platform::Node* obj);
  void StopAnimationTaiXiu(platform::Node* obj);
  void RunResult(int total);
  void StopResult(int total);
  void ScaleBatDia();
  void RaiseResultPlate();

  // Popups.
  void ShowNotify(const std::string& msg, bool isAutoFinish);
  void OpenPopupExit();
  void OnOptionClick();
  void ExitEvent() override;
  void OnNavigatorClick();
  void ShowPopupSetting();
  void ShowPopupThongKe();

  // The game being played: its bets, dice, winners and settlement.
  Round& round() { return round_; }
  const Round& round() const { return round_; }

  // Seats in seat order, and the doors' components in door order.
  PlayerTaiXiu* Seat(int index) const;
  DoorBet* Door(int index) const;
  BatDia* Bowl() const;
  bool leaving() const { return round_.left(); }
  // Whether the player has bets of this game on the board that are not settled yet: leaving
  // now forfeits them.
  bool HasBetsAtStake() const;

 private:
  // Where the bowl's shake and lift end, by where the game stands.
  void OnBowlDone();
  platform::Routine RunClock();
  platform::Routine WaitThenCall(float seconds, std::function<void()> callback);
  platform::Routine ResultCountdown();
  platform::Routine PauseCountdown();
  static std::string TwoDigits(int value);
  void SaveProfile();

  Round round_;
  std::shared_ptr<platform::AsyncOperation> loading_;
};

}  // namespace TaiXiu::Game
