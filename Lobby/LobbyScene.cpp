/*
 * Controls the lobby screen: it wires the buttons, shows the player's name and gold, opens the
 * popups and decides who may go on to a table. Both ways in, the tiles and the card table button,
 * end in LoadTable, which compares the balance with the entry gold held in GameStatic and either
 * loads the scene or explains the refusal. A player too poor for the cheapest tier is offered ways
 * to earn gold instead. Once leaving_ is set, further loads, notices and the back key are turned
 * away.
 */
#include "Lobby/LobbyScene.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/FreeCoin/AdmodRewardVideo.h"
#include "BrivaneCore/FreeCoin/FreeCoinReward.h"
#include "BrivaneCore/Player/Player.h"
#include "BrivaneCore/Profile/PlayerProfile.h"
#include "GameCore/Adapter/AdAccount.h"
#include "GameCore/Adapter/MyAdvertisement.h"
#include "GameCore/Adapter/ScreenBanner.h"
#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/DataManager.h"
#include "GameCore/Model/EventListener.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/Util/Utils.h"
#include "GameCore/Util/WallClock.h"
#include "Lobby/LobbyManager.h"
#include "Lobby/LobbyTableConfig.h"
#include "Popups/HouseAdvert.h"
#include "Popups/PopupGift.h"
#include "Popups/PopupLuckyWheel.h"
#include "Popups/PopupMission.h"
#include "Popups/PopupNotifi.h"
#include "Popups/PopupPersional.h"
#include "Protocol/LoginResult.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"

namespace SourthCard::Lobby {

using Brivane::Config::GameConfig;
using Brivane::Config::GameStatic;
using Core::Dialog::DialogHandler;
using Core::Model::Helper;
using Core::Model::SoundManager;
using Protocol::LoginResult;

namespace {
Core::Dialog::DialogHandler* DialogOf(platform::Node* popup) {
  return popup ? popup->GetComponent<DialogHandler>() : nullptr;
}

// A popup that is active itself but sits under a hidden parent does not count as shown.
bool IsShown(platform::Node* popup) { return popup && popup->activeInHierarchy(); }

// Gold in full, its thousands grouped as the language writes them (5,000 or 5.000): a notice of
// what is lacking names the exact amounts.
std::string Money(int64_t gold) {
  // A negative amount is written as 0, which also keeps a minus sign out of the grouping below.
  std::string digits = std::to_string(gold < 0 ? 0 : gold);
  const char mark = Helper::lang() == "vi" ? '.' : ',';
  // Works from the right, so that an insertion never shifts the places still to come: 1234567 gets
  // its mark at 4, then at 1, giving 1,234,567. Three digits or fewer get none.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), 1, mark);
  return digits;
}

// A text with "{gold}" and "{entry}" read as the player's gold and a table's entry gold.
std::string WithGold(const std::string& key, int64_t gold, int64_t entry) {
  using Core::Util::Utils;
  // The amounts hold only digits and marks, so the second replacement cannot hit text put in by
  // the first.
  return Utils::ReplaceAll(Utils::ReplaceAll(Helper::GetText(key), "{gold}", Money(gold)),
                           "{entry}", Money(entry));
}
}  // namespace

void LobbyScene::Awake() {
  // A run started at the lobby has not been through the start-up screen's profile step.
  if (!LoginResult::IsLoaded()) Brivane::Core::Profile::PlayerProfile::CreateIfMissing();
  // Must be set before LoadAd, which passes it on to the banner.
  _adUnitId = Core::Adapter::AdAccount::kBannerId;
  LoadAd();
  freeGold_.Load();
  Instance() = this;
  ResizeCamera();
  SoundManager::isSound() = Core::Model::DataManager::IsSound();
  initEventHandlers();
}

void LobbyScene::OnDestroy() {
  // Nothing the SDKs still send may reach a lobby that is gone.
  freeGold_.End();
  // A banner left behind would stay over the next screen.
  DestroyAd();
  // The base class comes last, once the videos and the banner have been let go.
  SceneBase::OnDestroy();
}

void LobbyScene::OnEnable() { Instance() = this; }

// Other code finds the lobby through Instance, so a lobby that is switched off must not stay
// published; OnEnable puts it back.
void LobbyScene::OnDisable() { Instance() = nullptr; }

void LobbyScene::Start() {
  // Comes first because it loads the texts and fills the player panel; the notice below may open
  // straight away and needs those texts.
  Init();
  SaveTimeOnline();
  // A player who comes back from a table with too little gold to sit down again is told how to
  // get some, rather than left at tiles that all refuse.
  OfferWaysBack();
  InvokeRepeating(
      "ShowBadges", [this] { ShowBadges(); }, 0, kBadgeSeconds);
}

// Polled rather than pushed, because the gift's gold grows with time alone. Each run sets the
// badges both ways, so a reward just taken loses its mark within half a second. The gift's badge
// waits for the smallest claim, while OfferWaysBack lists the gift whatever it holds.
void LobbyScene::ShowBadges() {
  using SourthCard::Popups::PopupGift;
  using SourthCard::Popups::PopupLuckyWheel;
  if (badgeLuckyWheel) badgeLuckyWheel->SetActive(PopupLuckyWheel::SpinWaiting());
  auto* gift = popupGift ? popupGift->GetComponent<PopupGift>() : nullptr;
  if (badgeGift) badgeGift->SetActive(gift && gift->GoldWaiting() >= PopupGift::kMinClaim);
}

void LobbyScene::Update(float) {
  // While a house advert shows, the back key is the advert's.
  if (platform::Input::BackPressed() && !Brivane::Popups::HouseAdvert::TakesBackKey()) ExitEvent();
}

void LobbyScene::ResizeCamera() {
  // The aspect, 16:10, is set before the base class's step so that it is in place when that runs.
  engine().cameraAspect = 1.6f;
  SceneBase::ResizeCamera();
}

void LobbyScene::Init() {
  Helper::Init();
  auto onTap = [](platform::Node* btn, std::function<void()> action) {
    if (btn) Core::Model::EventListener::AddEvent(btn->GetComponent<platform::Button>(), action);
  };
  onTap(btnAvatar, [this] { OnAvatarClick(); });
  onTap(btnMission, [this] { OnMissionClick(); });
  onTap(btnMissions, [this] { OnMissionsClick(); });
  onTap(btnLuckyWheel, [this] { OnLuckyWheel(); });
  onTap(btnGift, [this] { OnGiftClick(); });
  onTap(btnHelp, [this] { OnHelpClick(); });
  onTap(btnSetting, [this] { OnSettingClick(); });
  onTap(btnExit, [this] { OnExitClick(); });
  onTap(btnCardTable, [this] { OnCardTableClick(); });
  using Core::Util::Utils;
  Utils::SetText(btnMission, "+2000 " + Helper::GetText("coin"));
  Utils::SetText(btnMissions, Helper::GetText("missions"));
  Utils::SetText(btnLuckyWheel, Helper::GetText("lucky_wheel"));
  Utils::SetText(btnHelp, Helper::GetText("help"));
  Utils::SetText(btnGift, Helper::GetText("gift"));
  // Last step of the set-up: besides the panel it hands the shown gold to the table tiles for
  // their lock marks.
  PlayerInfoUpdate();
}

void LobbyScene::PlayerInfoUpdate() {
  auto* player = playerInfo ? playerInfo->GetComponent<Brivane::Core::Player::Player>() : nullptr;
  if (!player) return;
  // A wheel's prize is stored when the spin starts and shown only when the wheels stop.
  auto* wheel = popupLuckyWheel
                    ? popupLuckyWheel->GetComponent<SourthCard::Popups::PopupLuckyWheel>()
                    : nullptr;
  // With 7,000 stored, of which 2,000 is a prize still spinning, the panel shows 5,000. The tiles
  // are marked by the same figure, so that they do not give the prize away.
  const int64_t gold = LoginResult::gold() - (wheel ? wheel->prizeNotShown() : 0);
  player->SetInfo(0, 0, LoginResult::userName(), LoginResult::pathAvatar(), gold, 0);
  if (tables) tables->MarkTiles(gold);
}

// Tiers are numbered from 1 here. A tier added to the lobby has to be added to this list too.
int64_t LobbyScene::CheapestEntry() {
  return std::min({LobbyTableConfig::EntryGoldOfTier(1), LobbyTableConfig::EntryGoldOfTier(2),
                   LobbyTableConfig::EntryGoldOfTier(3), LobbyTableConfig::EntryGoldOfTier(4),
                   LobbyTableConfig::EntryGoldOfTier(5)});
}

bool LobbyScene::OfferWaysBack(const std::string& before) {
  const int64_t gold = LoginResult::gold();
  // False also means that there is no notice popup to use, so a caller with something to say must
  // then say it itself, as LoadTable does.
  if (gold >= CheapestEntry() || !popupNotifi) return false;
  auto* notice = popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>();
  if (!notice) return false;
  std::string text = WithGold("broke_notice", gold, CheapestEntry());
  // The refusal goes above the general notice, so the player reads first why this table turned
  // them away.
  if (!before.empty()) text = before + "\n" + text;
  ShowNotifiPopup(Helper::GetText("notifi"), text, true, true);

  using Offer = SourthCard::Popups::PopupNotifi::Offer;
  std::vector<Offer> offers;
  offers.push_back({"+" + std::to_string(Brivane::Core::FreeCoin::FreeCoinReward::kGold) + " " +
                        Helper::GetText("coin"),
                    [this] { OnMissionClick(); }});
  auto* gift = popupGift ? popupGift->GetComponent<SourthCard::Popups::PopupGift>() : nullptr;
  // Without a gift popup the offer still stands and names 0.
  const int waiting = gift ? gift->GoldWaiting() : 0;
  offers.push_back(
      {Core::Util::Utils::ReplaceAll(Helper::GetText("offer_gift"), "{gold}", Money(waiting)),
       [this] { OnGiftClick(); }});
  if (SourthCard::Popups::PopupLuckyWheel::SpinWaiting())
    offers.push_back({Helper::GetText("lucky_wheel"), [this] { OnLuckyWheel(); }});
  // The offers are attached after the notice has been given its text, and their buttons call the
  // same handlers as the lobby's own, sounds included.
  notice->SetOffers(std::move(offers));
  return true;
}

void LobbyScene::SaveTimeOnline() {
  using Core::Util::WallClock;
  using SourthCard::Popups::PopupGift;
  // One reading of the clock serves both entries: the day is marked by the local date, while the
  // start time is written in UTC.
  const std::time_t now = WallClock::Now();
  platform::Prefs::SetInt(WallClock::DateKey(WallClock::Local(now)), 1);
  platform::Prefs::SetString(PopupGift::KEY_ONLINE_TIME, "0:0:0");
  platform::Prefs::SetString(PopupGift::KEY_START_TIME,
                             WallClock::StartTimeText(WallClock::Utc(now)));
  PopupGift::StartCountNow();
  // Written out at once, so the restarted count survives if the app is ended abruptly.
  platform::Prefs::Save();
}

// Takes the tile's way in. The entry gold of the chosen table must already be in GameStatic, since
// LoadTable reads it from there.
void LobbyScene::LoadScene() { LoadTable(GameConfig::GameScene); }

void LobbyScene::OnCardTableClick() {
  // A table already on its way keeps what the lobby handed it.
  if (leaving_) return;
  PlayButtonSound(btnCardTable);
  using CardTable = LobbyTableConfig::TienLen::Table1;
  // Stake and entry gold go in before LoadTable, which checks the player against that very entry.
  GameStatic::goldBet() = CardTable::goldCuoc;
  GameStatic::goldEnterTable() = CardTable::goldIntoTable;
  LoadTable(GameConfig::CardScene);
}

void LobbyScene::LoadTable(const std::string& sceneName) {
  if (LoginResult::gold() < GameStatic::goldEnterTable()) {
    const std::string refusal =
        WithGold("enought_not_enter_table", LoginResult::gold(), GameStatic::goldEnterTable());
    // Gold below the cheapest tier gets the notice with offers. If the cheapest asked 1,000 and
    // this table 5,000, a player with 3,000 would get only the plain refusal, since another table
    // is open to them.
    if (!OfferWaysBack(refusal))
      if (SceneBase* scene = SceneBase::Instance())
        scene->ShowNotifiPopup(Helper::GetText("notifi"), refusal, true, true);
    // Leaves before leaving_ is set, so the lobby stays usable after a refusal.
    return;
  }
  // A key press on a tile under the overlay must not start a second load.
  if (leaving_) return;
  // Nothing in this class clears it again: from here on this lobby is on its way out.
  leaving_ = true;
  if (popupLoadScene) popupLoadScene->SetActive(true);
  // The class name is needed: a plain LoadScene() would be the virtual one and lead back into
  // LoadTable.
  SceneBase::LoadScene();
  // The name is copied into the callback, because the reference may no longer be valid when the
  // bar has filled.
  FillThenLoad(progress, [this, sceneName] { StartRoutine(LoadGame(sceneName)); });
}

platform::Routine LobbyScene::LoadGame(std::string sceneName) {
  return LoadWithBar(progress ? progress->ref() : platform::NodeRef(), std::move(sceneName));
}

void LobbyScene::ShowNotifiPopup(std::string titler, std::string content, bool isOne,
                                 bool isCloseParent) {
  auto* notice =
      popupNotifi ? popupNotifi->GetComponent<SourthCard::Popups::PopupNotifi>() : nullptr;
  if (!notice) return;
  // A notice already on screen only has its contents changed; it is not opened a second time.
  if (popupNotifi->activeInHierarchy()) {
    notice->SetNotifiInfo(titler, content, isOne, isCloseParent);
    return;
  }
  popupNotifi->SetActive(true);
  // The parent is switched on as well, since a node under an inactive parent stays invisible.
  if (popupNotifi->parent()) popupNotifi->parent()->SetActive(true);
  notice->OpenNotifi(titler, content, isOne, isCloseParent);
}

bool LobbyScene::ShowNotice(const std::string& msg) {
  // False tells the caller that the message was not shown, so it can try again later; an open
  // notice is not overwritten.
  if (!popupNotifi || popupNotifi->activeInHierarchy() || leaving_) return false;
  ShowNotifiPopup(Helper::GetText("notifi"), msg, true, true);
  return true;
}

void LobbyScene::PlayButtonSound(platform::Node* btn) {
  if (!btn) return;
  if (auto* button = btn->GetComponent<platform::Button>()) SoundManager::PlaySound(button->audio);
}

void LobbyScene::ShowPopup(platform::Node* popup) {
  if (DialogHandler* dialog = DialogOf(popup)) dialog->Show();
}

void LobbyScene::ClosePopup(platform::Node* popup) {
  if (DialogHandler* dialog = DialogOf(popup)) dialog->Close();
}

void LobbyScene::OpenExitPopup() {
  DialogHandler* dialog = DialogOf(popupExit);
  if (!dialog) return;
  // Set on each opening, because the back key clears it when it closes this dialog.
  dialog->_okCallback = [this] { QuitGame(); };
  dialog->Show();
}

void LobbyScene::ExitEvent() {
  // The screen is already on its way to a table or out of the app.
  if (leaving_) return;
  PlayButtonSound(btnExit);
  // One press closes one popup, the first shown in this order; the exit question comes up only
  // when none of them is open.
  for (platform::Node* popup :
       {popupSetting, popupLuckyWheel, popupNotifi, popupPersional, popupMission}) {
    if (IsShown(popup)) {
      ClosePopup(popup);
      return;
    }
  }
  if (IsShown(popupExit)) {
    if (DialogHandler* dialog = DialogOf(popupExit)) {
      // Cleared before closing, so that dismissing the question with the back key cannot run
      // QuitGame.
      dialog->_okCallback = nullptr;
      dialog->Close();
    }
    return;
  }
  Core::Adapter::MyAdvertisement::ShowFullWhenExit();
  OpenExitPopup();
}

void LobbyScene::OnAvatarClick() {
  PlayButtonSound(btnAvatar);
  auto* profile =
      popupPersional ? popupPersional->GetComponent<Brivane::Popups::PopupPersional>() : nullptr;
  if (!profile) return;
  // The details are passed as a callback for the popup to run, so they are read from the profile
  // at that moment and not at the tap.
  profile->Show([profile] {
    profile->SetInfo(LoginResult::userName(), LoginResult::pathAvatar(), LoginResult::gold(),
                     LoginResult::level());
    profile->SetEditName(true);
  });
}

void LobbyScene::OnMissionClick() {
  PlayButtonSound(btnMission);
  // The first offer of the low-gold notice arrives here too, so both ways start the same video.
  freeGold_.Play();
}

// ---------------------------------------------------------------- banner

void LobbyScene::LoadAd() { Core::Adapter::ScreenBanner::LoadAd(_bannerView, _adUnitId); }

void LobbyScene::CreateBannerView() {
  Core::Adapter::ScreenBanner::CreateBannerView(_bannerView, _adUnitId);
}

void LobbyScene::DestroyAd() { Core::Adapter::ScreenBanner::DestroyAd(_bannerView); }

void LobbyScene::OnMissionsClick() {
  PlayButtonSound(btnMissions);
  auto* mission =
      popupMission ? popupMission->GetComponent<Brivane::Popups::PopupMission>() : nullptr;
  if (!mission) return;
  // A mission's video is the Android plug-in's rewarded video.
  if (!mission->showRewardVideo)
    mission->showRewardVideo = [] {
      // The plug-in is looked up when the video is asked for, not when the popup opens; if there
      // is none, nothing happens. A handler already set on the popup is kept.
      if (auto* video = Brivane::Core::FreeCoin::AdmodRewardVideo::Instance()) video->Show();
    };
  mission->Show();
}

void LobbyScene::OnLuckyWheel() {
  PlayButtonSound(btnLuckyWheel);
  ShowPopup(popupLuckyWheel);
}

void LobbyScene::OnGiftClick() {
  PlayButtonSound(btnGift);
  ShowPopup(popupGift);
}

void LobbyScene::OnHelpClick() {
  PlayButtonSound(btnHelp);
  ShowPopup(popupHelp);
}

void LobbyScene::OnSettingClick() {
  PlayButtonSound(btnSetting);
  ShowPopup(popupSetting);
}

// Unlike the back key, the button goes straight to the question without closing other popups
// first.
void LobbyScene::OnExitClick() {
  Core::Adapter::MyAdvertisement::ShowFullWhenExit();
  PlayButtonSound(btnExit);
  OpenExitPopup();
}

void LobbyScene::QuitGame() {
  // Set first, so that a back key press or a notice arriving during the last frame is ignored.
  leaving_ = true;
  // The profile is saved and the app ends at once: there is nothing to load on the way out. The
  // overlay, without its bar, keeps the last frame's taps off the lobby.
  LoginResult::SaveIfLoaded(0);
  if (popupLoadScene) {
    popupLoadScene->SetActive(true);
    // The parts are found by name under the overlay; one that is not there is passed over.
    for (const char* part : {"ProgressBg", "Progress", "Caption"})
      if (platform::Node* node = popupLoadScene->Find(part)) node->SetActive(false);
  }
  // Comes last, after the profile has been saved and the overlay put up.
  platform::Application::Quit();
}

}  // namespace SourthCard::Lobby
