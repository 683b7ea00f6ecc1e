/*
 * Checks the missions popup: how it opens and closes, which of its entries runs a video, and which
 * language it speaks. The fixture swaps the popup's video service for a counter, so a tap on an
 * entry shows up as a number and no advert plays. The language tests start their own lobby,
 * because the texts have to be reset before the scene is built.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameCore/Model/Helper.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/ItemFreeCoin.h"
#include "Popups/PopupMission.h"
#include "Protocol/ItemName.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Brivane::Popups::ItemFreeCoin;
using Brivane::Popups::PopupMission;
using Brivane::Protocol::ItemName;
using Core::Model::Helper;

class LobbyMissionTest : public LobbyTest {
 protected:
  // The popup is part of the lobby scene, so the scene must be up before the popup can be looked
  // up and its service replaced.
  void SetUp() override {
    LobbyTest::SetUp();
    StartLobby(5000);
    mission = Lobby()->popupMission->GetComponent<PopupMission>();
    mission->showRewardVideo = [this] { ++videos; };
  }
  // Finds an entry by its node's name, hidden ones included, and gives null when no entry has that
  // name.
  ItemFreeCoin* Entry(const std::string& name) {
    for (platform::Node* entry : mission->listItemVideo)
      if (entry->name() == name) return entry->GetComponent<ItemFreeCoin>();
    return nullptr;
  }
  // The tap's result is taken before the popup settles, so true means both that the button was
  // reachable and that the popup is now shown.
  bool OpenMissions() {
    const bool reached = Tap(Lobby()->btnMissions);
    Settle();
    return reached && Shown(Lobby()->popupMission);
  }

  PopupMission* mission = nullptr;
  int videos = 0;
};

TEST_F(LobbyMissionTest, TheMissionsButtonOpensThePopupWithItsTitleAndVideoEntry) {
  EXPECT_EQ(world.TextOf("Lobby/BtnMissions/Text"), Helper::GetText("missions"));
  ASSERT_FALSE(Shown(Lobby()->popupMission));
  ASSERT_TRUE(OpenMissions());
  EXPECT_EQ(mission->txtTitler->text, Helper::GetText("mission_titler"));
  ItemFreeCoin* video = Entry(ItemName::ADMOD_REWARD_VIDEO);
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->txtContent->text, Helper::GetText("watch_video"));
  EXPECT_TRUE(video->node()->activeInHierarchy());

  // Its close button and the back key both put it away, and the back key opens nothing else.
  ASSERT_TRUE(Tap(mission->btnQuit->node()));
  Settle();
  EXPECT_FALSE(Shown(Lobby()->popupMission));
  ASSERT_TRUE(OpenMissions());
  Back();
  Settle();
  EXPECT_FALSE(Shown(Lobby()->popupMission));
  EXPECT_FALSE(Shown(Lobby()->popupExit));
}

// Taps a known entry, a hidden one and an unknown one in turn. The numbers in the rows are running
// totals: 1 after the first video, still 1 after the two entries that run nothing, then 2 when the
// video is tapped again.
TEST_F(LobbyMissionTest, OnlyTheRewardedVideosEntryRunsTheVideoEachTimeItIsTapped) {
  // An entry of a name the popup does not know, added as the screen adds its own.
  ItemFreeCoin* other = Scenes::Popups::AddMissionEntry(Lobby()->popupMission, "ItemOther");
  ASSERT_TRUE(OpenMissions());
  struct Row {
    std::string name;
    int videosAfterTap;
  };
  const Row rows[] = {{ItemName::ADMOD_REWARD_VIDEO, 1},
                      {ItemName::VUNGLE, 1},
                      {"ItemOther", 1},
                      {ItemName::ADMOD_REWARD_VIDEO, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ItemFreeCoin* entry = Entry(row.name);
    ASSERT_NE(entry, nullptr);
    if (entry->node()->activeInHierarchy())
      EXPECT_TRUE(Tap(entry->btnWatchVideo->node()));
    else
      entry->OnWatchVideoClick();  // the hidden entry, as its button would
    EXPECT_EQ(videos, row.videosAfterTap);
  }
  // These entries stay without a callback, which is why clicking them above left the count alone.
  EXPECT_FALSE(static_cast<bool>(Entry(ItemName::VUNGLE)->_callback));
  EXPECT_FALSE(static_cast<bool>(other->_callback));
  EXPECT_FALSE(Entry(ItemName::VUNGLE)->node()->activeSelf()) << "the player never sees it";
}

// The service is replaced after the popup has opened. Only the new counter may move, so the entry
// must look the service up when tapped and not keep a copy from opening time.
TEST_F(LobbyMissionTest, TheVideoRunIsTheServiceHandedInAtTheTimeOfTheTap) {
  ASSERT_TRUE(OpenMissions());
  int later = 0;
  mission->showRewardVideo = [&later] { ++later; };
  ASSERT_TRUE(Tap(Entry(ItemName::ADMOD_REWARD_VIDEO)->btnWatchVideo->node()));
  EXPECT_EQ(later, 1);
  EXPECT_EQ(videos, 0);
}

// The popup in each language: its title and entry follow the player's language.
class LobbyMissionLanguageTest : public LobbyTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(LobbyMissionLanguageTest, TitleAndEntryAreInThePlayersLanguage) {
  Core::Model::LaunchOptions::lang() = GetParam();
  // The language is set first, then the texts are reset, and only then is the lobby built, so its
  // labels are filled in the language under test.
  Helper::ResetForTests();
  StartLobby(5000);
  ASSERT_TRUE(Tap(Lobby()->btnMissions));
  Settle();
  auto* mission = Lobby()->popupMission->GetComponent<PopupMission>();
  // The expected text names its language outright, so the check does not depend on the current
  // setting.
  EXPECT_EQ(mission->txtTitler->text, Helper::GetText(GetParam(), "mission_titler"));
  EXPECT_EQ(world.TextOf("Lobby/BtnMissions/Text"), Helper::GetText(GetParam(), "missions"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyMissionLanguageTest, ::testing::Values("vi", "en"));

}  // namespace
}  // namespace lobby_test
