/*
 * These tests show the house advert on two screens, the lobby and the disk table, and check what
 * the player sees and what the caller is told. The fixture brings up the screen named by the
 * parameter and takes the advert that belongs to it. Each showing is given callbacks that append
 * to a log, and comparing the whole log checks the order and the number of the calls at once. Time
 * passes only as the tests move the world on, so limits such as 4.9 s can be approached closely.
 * Loading a scene replaces the advert, so a test that goes on with it must fetch it again.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/BackgroundMusic.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/PublisherCatalogue.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/HouseAdvert.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Brivane::Popups::HouseAdvert;
using Brivane::Popups::HouseAdvertEvents;
using Core::Model::Helper;
using Core::Model::PublisherCatalogue;

// What the one who showed the advert heard, in order.
struct Heard {
  std::vector<std::string> events;
  // The callbacks hold `this`, so a Heard has to stay where it is and outlive the showing it
  // listens to. The four are matched by position: opened, clicked, watched, closed.
  HouseAdvertEvents Events() {
    return {[this] { events.push_back("opened"); }, [this] { events.push_back("clicked"); },
            [this] { events.push_back("watched"); },
            [this](bool watched) { events.push_back(watched ? "closed:end" : "closed:early"); }};
  }
};

// A screen the advert shows on, with a button of its own that the advert must cover.
struct Screen {
  // Passed to world.Load, and also used as the test's name suffix, so it may hold only letters,
  // digits and underscores.
  const char* scene;
  const char* button;
};

class HouseAdvertTest : public LobbyTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    StartLobby(50000);
    // Wrapped in std::string so that the text is compared, not two pointers. StartLobby has
    // already brought up the lobby, so only another scene needs loading.
    if (std::string(GetParam().scene) != "LobbyScene") {
      world.Load(GetParam().scene);
      world.Frame();
    }
    advert = HouseAdvert::Current();
    // A fatal failure here keeps googletest from running the test body, which uses the pointer
    // unchecked.
    ASSERT_NE(advert, nullptr);
  }

  platform::Node* Button() { return world.Find(GetParam().button); }
  // The popup the screen's back key opens when nothing covers the screen.
  platform::Node* BackPopup() {
    if (std::string(GetParam().scene) == "LobbyScene") return Lobby()->popupExit;
    return world.Find("GameTaiXiu")
        ->GetComponent<TaiXiu::Game::GameTaiXiu>()
        ->popups.popupNavigator;
  }
  // Asks for the state in the hierarchy, so a button that is itself active under a hidden parent
  // counts as not shown.
  bool CloseShown() { return advert->btnClose->node()->activeInHierarchy(); }

  // Belongs to the loaded scene, not to the fixture; stale after the next world.Load.
  HouseAdvert* advert = nullptr;
  Heard heard;
};

TEST_P(HouseAdvertTest, CountsDownOverEverythingThenClosesWithTheCloseButtonAsWatched) {
  ASSERT_FALSE(advert->IsShowing());
  // Proves the button can be tapped at all. Without this, the refused tap under the advert would
  // prove nothing.
  ASSERT_TRUE(Tap(Button())) << "the screen's own button answers before the advert";
  Settle();
  world.Load(GetParam().scene);  // a fresh screen, nothing open on it
  world.Frame();
  advert = HouseAdvert::Current();

  advert->Show(heard.Events());
  world.Frame();
  EXPECT_TRUE(advert->IsShowing());
  EXPECT_TRUE(advert->view->activeInHierarchy());
  EXPECT_EQ(heard.events, std::vector<std::string>{"opened"});
  EXPECT_EQ(advert->txtCountdown->text, "5");
  EXPECT_FALSE(CloseShown());
  EXPECT_EQ(advert->txtName->text, PublisherCatalogue::At(advert->ShownGame()).name);
  EXPECT_EQ(advert->txtPitch->text,
            Helper::GetText(PublisherCatalogue::At(advert->ShownGame()).pitchKey));

  // Nothing behind it takes a tap, and the close button is not there to tap yet.
  EXPECT_FALSE(Tap(Button()));
  EXPECT_FALSE(Tap(advert->btnClose->node()));
  // With the first frame and 2.1 s gone, a little under 2.9 s of the 5 remain. The label must say
  // 3, so the seconds are not simply cut down to 2.
  world.Advance(2.1);
  EXPECT_EQ(advert->txtCountdown->text, "3");
  EXPECT_TRUE(advert->IsShowing());
  world.Advance(2.8);
  EXPECT_FALSE(CloseShown()) << "still counting at 4.9 s";
  EXPECT_EQ(heard.events, std::vector<std::string>{"opened"});
  // The view counts as watched in the very frame that first says the reward is earned.
  while (advert->txtReward->text != Helper::GetText("advert_reward_earned")) {
    // Only the last stretch, about 0.1 s, is walked frame by frame; a second or more left here
    // means the countdown is off.
    ASSERT_LT(advert->SecondsLeft(), 1.f);
    EXPECT_EQ(heard.events, std::vector<std::string>{"opened"});
    world.Frame();
  }
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "watched"}));
  EXPECT_TRUE(CloseShown());
  EXPECT_FALSE(advert->countdown->activeInHierarchy());
  // Well past the end, to catch a "watched" that is repeated on later frames.
  world.Advance(3);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "watched"})) << "watched once";

  ASSERT_TRUE(Tap(advert->btnClose->node()));
  EXPECT_FALSE(advert->IsShowing());
  EXPECT_FALSE(advert->view->activeInHierarchy());
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "watched", "closed:end"}));
  // The screen is the player's again.
  EXPECT_TRUE(Tap(Button()));
}

TEST_P(HouseAdvertTest, TheCallToActionIsToldEachTapAndLeavesTheAdvertOnScreen) {
  advert->Show(heard.Events());
  world.Frame();
  ASSERT_TRUE(Tap(advert->btnInstall->node()));
  ASSERT_TRUE(Tap(advert->btnInstall->node()));
  EXPECT_TRUE(advert->IsShowing());
  // Past the 5 s countdown, so the third tap shows that the button still answers once the reward
  // is earned.
  world.Advance(6);
  ASSERT_TRUE(Tap(advert->btnInstall->node()));
  ASSERT_TRUE(Tap(advert->btnClose->node()));
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "clicked", "clicked", "watched",
                                                    "clicked", "closed:end"}));
}

TEST_P(HouseAdvertTest, TheBackKeyClosesItEarlyAndIsNotAlsoTheScreens) {
  advert->Show(heard.Events());
  world.Advance(1);
  Back();
  // Settle before looking, so that a popup the same key had opened would be seen.
  Settle();
  EXPECT_FALSE(advert->IsShowing());
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "closed:early"}));
  EXPECT_FALSE(Shown(BackPopup())) << "the back key that closed the advert also reached the screen";

  // Afterwards the back key is the screen's again.
  Back();
  Settle();
  EXPECT_TRUE(Shown(BackPopup()));
  // The second back key must add nothing to the log of an advert already closed.
  EXPECT_EQ(heard.events.size(), 2u);
}

TEST_P(HouseAdvertTest, WhileItCountsALinkSaysThatClosingNowPaysNothingAndClosesItEarly) {
  // The caption is in both languages, and the screen shows the one in use.
  for (const char* lang : {"en", "vi"})
    EXPECT_FALSE(Helper::GetText(lang, "advert_close_early").empty()) << lang;
  // A lookup that gave the same fallback for both languages would pass the check for empty text
  // but fail here.
  EXPECT_NE(Helper::GetText("en", "advert_close_early"),
            Helper::GetText("vi", "advert_close_early"));
  Heard one;
  advert->Show(one.Events());
  world.Advance(2);
  platform::Node* link = advert->btnCloseEarly->node();
  ASSERT_TRUE(link->activeInHierarchy());
  EXPECT_EQ(link->GetChild(0)->GetComponent<platform::Label>()->text,
            Helper::GetText("en", "advert_close_early"));
  ASSERT_TRUE(Tap(link));
  EXPECT_FALSE(advert->IsShowing());
  EXPECT_EQ(one.events, (std::vector<std::string>{"opened", "closed:early"}));
  // Once the reward is earned the link gives way to the close button.
  Heard two;
  // The same advert is shown a second time, so this also checks that the countdown starts afresh
  // after an early close.
  advert->Show(two.Events());
  world.Advance(advert->countdownSeconds + 0.1);
  EXPECT_FALSE(link->activeInHierarchy());
  EXPECT_EQ(two.events, (std::vector<std::string>{"opened", "watched"}));
  Back();
  EXPECT_EQ(two.events, (std::vector<std::string>{"opened", "watched", "closed:end"}));
}

TEST_P(HouseAdvertTest, TheKeyboardReachesOnlyTheAdvertsOwnButtons) {
  advert->Show(heard.Events());
  world.Frame();
  std::set<platform::Node*> reached;
  auto focused = [this] {
    platform::Selectable* focus = world.engine().keyboardFocus();
    return focus ? focus->node() : nullptr;
  };
  // More presses than the advert has buttons, so the focus goes round more than once. A press that
  // leaves no focus puts a null in the set, which fails below.
  for (int k = 0; k < 12; ++k) {
    world.Key(platform::Key::Tab);
    reached.insert(focused());
  }
  // Of what lies in the window: the table's chart popup waits parked above it, out of sight.
  const platform::Vec2 canvas = world.engine().canvasSize();
  for (platform::Node* node : reached) {
    ASSERT_NE(node, nullptr);
    const platform::Vec3 at = node->position();
    // Positions are measured from the middle of the canvas, so half its size is the edge: on a
    // canvas 720 high, a node at y = 400 is skipped.
    if (std::abs(at.x) > canvas.x / 2 || std::abs(at.y) > canvas.y / 2) continue;
    EXPECT_TRUE(node == advert->btnInstall->node() || node == advert->btnCloseEarly->node())
        << node->Path();
  }
  // Keeps the loop above from passing merely because every node reached was skipped.
  EXPECT_EQ(reached.count(advert->btnInstall->node()), 1u);
  for (int k = 0; k < 12 && focused() != advert->btnInstall->node(); ++k)
    world.Key(platform::Key::Tab);
  world.Key(platform::Key::Enter);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "clicked"}));

  world.Advance(advert->countdownSeconds);
  for (int k = 0; k < 12 && focused() != advert->btnClose->node(); ++k)
    world.Key(platform::Key::Tab);
  // The walk above also ends after 12 presses without success, so the focus is checked before
  // Enter is pressed.
  ASSERT_EQ(focused(), advert->btnClose->node());
  world.Key(platform::Key::Enter);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "clicked", "watched", "closed:end"}));
}

TEST_P(HouseAdvertTest, TheMusicIsSilentWhileItPlaysAndComesBackAsThePlayerHadIt) {
  auto* music = Core::Model::BackgroundMusic::Instance();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->audio, nullptr);
  // Goes on, off and on again, so that a setting remembered from an earlier showing would be
  // noticed. The rounds with music close by the button after the full countdown, the silent one by
  // the back key early, so both ways out must restore the sound.
  for (bool musicOn : {true, false, true}) {
    SCOPED_TRACE(musicOn);
    music->OnOffMusic(musicOn);
    advert->Show(heard.Events());
    world.Frame();
    EXPECT_TRUE(music->audio->mute());
    if (musicOn) {
      world.Advance(advert->countdownSeconds);
      ASSERT_TRUE(Tap(advert->btnClose->node()));
    } else {
      Back();
    }
    EXPECT_EQ(music->audio->mute(), !musicOn);
  }
}

TEST_P(HouseAdvertTest, OnceTheCountdownHasRunOutTheBackKeyKeepsTheRewardItSaysIsEarned) {
  // Just before the end it is early; at the end the advert says the reward is earned, and the
  // back key then closes it as the close button would.
  struct Row {
    float watched;
    std::vector<std::string> heard;
  };
  for (const Row& row :
       {Row{4.8f, {"opened", "closed:early"}}, Row{5.1f, {"opened", "watched", "closed:end"}}}) {
    SCOPED_TRACE(row.watched);
    Heard one;
    advert->Show(one.Events());
    world.Advance(row.watched);
    Back();
    EXPECT_EQ(one.events, row.heard);
    EXPECT_FALSE(Shown(BackPopup()));
  }
}

TEST_P(HouseAdvertTest, ItsCountdownIsTheOneSetAndASecondRequestWhileItShowsIsRefused) {
  // Neither value is the default 5, so a countdown that ignored the field would fail.
  for (float seconds : {2.f, 8.f}) {
    SCOPED_TRACE(seconds);
    Heard first, second;
    advert->countdownSeconds = seconds;
    advert->Show(first.Events());
    world.Frame();
    EXPECT_EQ(advert->txtCountdown->text, std::to_string(static_cast<int>(seconds)));
    // The refused caller hears "closed:early" without an "opened", and the first showing runs on
    // undisturbed.
    advert->Show(second.Events());
    EXPECT_EQ(second.events, std::vector<std::string>{"closed:early"});
    // The two steps straddle the end: for 2 s, the button is still hidden after 1.8 s and a frame,
    // and there after 2.2 s and a frame.
    world.Advance(seconds - 0.2);
    EXPECT_FALSE(CloseShown());
    world.Advance(0.4);
    ASSERT_TRUE(Tap(advert->btnClose->node()));
    EXPECT_EQ(first.events, (std::vector<std::string>{"opened", "watched", "closed:end"}));
  }
}

TEST_P(HouseAdvertTest, EachShowingPromotesTheNextGameOfTheCatalogue) {
  std::vector<size_t> shown;
  // One showing more than there are games, so the last must wrap round to the game shown first,
  // whichever that was.
  for (size_t k = 0; k < PublisherCatalogue::kGames + 1; ++k) {
    Heard any;
    advert->Show(any.Events());
    world.Frame();
    shown.push_back(advert->ShownGame());
    EXPECT_EQ(advert->imgArt->sprite->name, PublisherCatalogue::At(advert->ShownGame()).art);
    Back();
  }
  // With three games, for example, 2 is followed by (2 + 1) % 3 = 0.
  for (size_t k = 1; k < shown.size(); ++k)
    EXPECT_EQ(shown[k], (shown[k - 1] + 1) % PublisherCatalogue::kGames);
  EXPECT_EQ(std::set<size_t>(shown.begin(), shown.end()).size(), PublisherCatalogue::kGames);
}

TEST_P(HouseAdvertTest, ShownOnTheCurrentScreenOnlyWhereThereIsOneFree) {
  ASSERT_TRUE(HouseAdvert::ShowOnCurrentScreen(heard.Events()));
  EXPECT_TRUE(advert->IsShowing());
  Heard second;
  // Unlike Show, which tells a refused caller "closed:early", this reports the refusal by its
  // result alone and calls nothing back.
  EXPECT_FALSE(HouseAdvert::ShowOnCurrentScreen(second.Events()));
  EXPECT_TRUE(second.events.empty());
  Back();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "closed:early"}));

  // The card table carries no advert.
  world.Load("SourthCardScene");
  world.Frame(3);
  EXPECT_EQ(HouseAdvert::Current(), nullptr);
  EXPECT_FALSE(HouseAdvert::ShowOnCurrentScreen(second.Events()));
  EXPECT_TRUE(second.events.empty());
}

TEST_P(HouseAdvertTest, AScreenThatGoesWhileItShowsStillTellsThatItClosed) {
  // The old advert's node id, not its address: a new advert may be made where the old one was.
  const uint64_t oldAdvert = advert->node()->id();
  advert->Show(heard.Events());
  world.Advance(1);
  // In the lobby's own run this loads the same scene again, which must still replace the advert.
  world.Load("LobbyScene");
  world.Frame(3);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"opened", "closed:early"}));
  ASSERT_NE(HouseAdvert::Current(), nullptr);
  EXPECT_NE(HouseAdvert::Current()->node()->id(), oldAdvert);
  EXPECT_FALSE(HouseAdvert::Current()->IsShowing());
}

INSTANTIATE_TEST_SUITE_P(Screens, HouseAdvertTest,
                         ::testing::Values(Screen{"LobbyScene", "Lobby/BtnGift"},
                                           Screen{"DiskShakeScene", "Hud/BtnNavigator"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace lobby_test
