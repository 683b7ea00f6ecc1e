#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/PopupNotifi.h"
#include "platform/Log.h"
#include "platform/ads/Ads.h"
#include "platform/ads/DesktopActivity.h"
#include "platform/ads/DesktopAds.h"
#include "platform/ads/DesktopMobileAds.h"
#include "platform/ads/DesktopPlacementVideo.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/LogCapture.h"

namespace lobby_test {

// A stand-in for the game's house advert: it keeps each video it is asked to show until the
// test ends it, as a player watching would.
class HeldPresenter : public platform::ads::VideoPresenter {
 public:
  void Present(const platform::ads::VideoShowing& showing,
               platform::ads::VideoReport report) override {
    showings.push_back(showing);
    if (report.opened) report.opened();
    pending.push_back(std::move(report));
  }
  // Ends the oldest video still shown: watched to its end or closed early.
  bool Finish(bool watchedToEnd, bool clicked = false) {
    if (pending.empty()) return false;
    platform::ads::VideoReport report = std::move(pending.front());
    pending.erase(pending.begin());
    if (clicked && report.clicked) report.clicked();
    if (watchedToEnd && report.watched) report.watched();
    if (report.closed) report.closed(watchedToEnd);
    return true;
  }

  std::vector<platform::ads::VideoShowing> showings;
  std::vector<platform::ads::VideoReport> pending;
};

// The lobby with the desktop ad layer configured by the test and the test's presenter.
class FreeGoldTest : public LobbyTest {
 protected:
  static constexpr int64_t kStart = 5000;
  static constexpr int64_t kReward = Brivane::Core::FreeCoin::FreeCoinReward::kGold;

  platform::ads::DesktopAds& Ads() { return platform::ads::DesktopAds::Current(); }
  platform::ads::DesktopAdsConfig& Config() { return Ads().config(); }

  void EnterLobby(int64_t gold = kStart) {
    Ads().SetVideoPresenter(presenter);
    StartLobby(gold);
    Pump();
  }
  // Lets the callbacks of worker threads land, then the frames that hand them to the game.
  void Pump(int frames = 6) {
    for (int i = 0; i < frames; ++i) {
      Ads().WaitForCallbacks();
      world.Frame();
    }
  }
  platform::ads::DesktopRewardedAd* LoadedAd() {
    return dynamic_cast<platform::ads::DesktopRewardedAd*>(Lobby()->freeGold()._rewardedAd.get());
  }
  SourthCard::Popups::PopupNotifi* Notice() {
    return Lobby()->popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
  }
  // Closes the notice a reward or a refusal left open.
  void DismissNotice() {
    if (!Shown(Lobby()->popupNotifi)) return;
    ASSERT_TRUE(Tap(Notice()->btnSure->node()));
    Settle();
  }
  void PressFreeGold() {
    ASSERT_TRUE(Tap(Lobby()->btnMission));
    Pump();
  }

  std::shared_ptr<HeldPresenter> presenter = std::make_shared<HeldPresenter>();
};

}  // namespace lobby_test
