/*
 * Drives the lobby's missions popup through taps and checks the daily tasks behind it: what a row
 * shows, what a claim pays and what is saved. Progress enters through the static
 * DailyMissions::Record, the popup shows it in rows, and a tap on a row's claim button moves the
 * reward into LoginResult's gold and the store. The clock is pinned before the lobby starts, since
 * progress belongs to a calendar day. The last test does without the fixture, so that two worlds
 * in turn can share one folder on disk.
 */
#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "GameCore/Model/Helper.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/DailyMissions.h"
#include "Popups/PopupGift.h"
#include "Popups/PopupMission.h"
#include "Protocol/LoginResult.h"
#include "platform/FilePrefsStore.h"
#include "platform/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/TempFolder.h"

namespace lobby_test {
namespace {

using Brivane::Popups::DailyMissions;
using Brivane::Popups::PopupMission;
using Event = DailyMissions::Event;
using Core::Model::Helper;
using Protocol::LoginResult;

class LobbyDailyMissionsTest : public LobbyTest {
 protected:
  // The clock is set before the lobby starts, so the first day the missions see is 20 May 2026.
  // The popup can be looked up only once the lobby exists.
  void SetUp() override {
    LobbyTest::SetUp();
    SetClock(Utc(2026, 5, 20, 12, 0, 0));
    StartLobby(5000);
    mission = Lobby()->popupMission->GetComponent<PopupMission>();
  }
  // Searches the popup's rows by event. A missing row fails the test without stopping it, and the
  // first row is returned because a reference must refer to something; the list must therefore not
  // be empty.
  const PopupMission::TaskRow& Row(Event event) {
    for (const PopupMission::TaskRow& row : mission->listTask)
      if (row.event == event) return row;
    ADD_FAILURE() << "no row for the task";
    return mission->listTask.front();
  }
  // Settles even after a missed tap, and is true only if the tap reached the button and the popup
  // shows.
  bool OpenMissions() {
    const bool reached = Tap(Lobby()->btnMissions);
    Settle();
    return reached && Shown(Lobby()->popupMission);
  }
  void CloseMissions() {
    ASSERT_TRUE(Tap(mission->btnQuit->node()));
    Settle();
  }
  // Taps the task's claim button as the player does.
  bool Claim(Event event) { return Tap(Row(event).btnClaim->node()); }
  // Looks in the store's saved map. A missing key and a value of another type both give -1, which
  // keeps them apart from a saved 0.
  int SavedInt(const std::string& key) {
    const auto& saved = world.store().Saved();
    const auto it = saved.find(key);
    return it != saved.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                        : -1;
  }

  PopupMission* mission = nullptr;
};

TEST_F(LobbyDailyMissionsTest, EachTaskShowsItsNameProgressAndReward) {
  ASSERT_TRUE(OpenMissions());
  ASSERT_EQ(mission->listTask.size(), DailyMissions::Tasks().size());
  DailyMissions::Record(Event::DiceGame);
  DailyMissions::Record(Event::DiceGame);
  DailyMissions::Record(Event::DiceGame);
  CloseMissions();
  ASSERT_TRUE(OpenMissions());
  const PopupMission::TaskRow& dice = Row(Event::DiceGame);
  EXPECT_EQ(dice.txtName->text, "Play 10 dice games");
  EXPECT_EQ(dice.txtProgress->text, "3/10");
  EXPECT_FLOAT_EQ(dice.barFill->localScale.x, 0.3f);
  EXPECT_FALSE(dice.btnClaim->interactable) << "not reached yet";
  EXPECT_EQ(dice.btnClaim->node()->GetComponentInChildren<platform::Label>()->text, "+1K");
  // The video's entry is still the first row.
  EXPECT_TRUE(mission->listItemVideo.front()->activeInHierarchy());
}

TEST_F(LobbyDailyMissionsTest, AReachedTaskPaysItsRewardOnceThroughTheSavedProfile) {
  struct Case {
    Event event;
    int times;
    int64_t reward;
  };
  const Case cases[] = {{Event::DiceGame, 10, 1000},
                        {Event::TripleWin, 1, 1500},
                        {Event::CardGame, 1, 500},
                        {Event::GiftClaim, 1, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(DailyMissions::TaskOf(c.event).textKey);
    for (int i = 0; i < c.times; ++i) DailyMissions::Record(c.event);
    ASSERT_TRUE(OpenMissions());
    EXPECT_TRUE(Row(c.event).btnClaim->interactable);
    // Taken anew for each case because the gold of earlier claims stays: the four rewards add up
    // to 3300 by the end.
    const int64_t before = LoginResult::gold();
    ASSERT_TRUE(Claim(c.event));
    EXPECT_EQ(LoginResult::gold(), before + c.reward);
    EXPECT_EQ(world.store().Saved().count("gold0"), 1u);
    EXPECT_EQ(std::get<std::string>(world.store().Saved().at("gold0")),
              std::to_string(before + c.reward))
        << "saved at once";
    EXPECT_EQ(SavedInt(DailyMissions::ClaimedKey(c.event)), 1);
    EXPECT_FALSE(Row(c.event).btnClaim->interactable);
    EXPECT_EQ(Row(c.event).btnClaim->node()->GetComponentInChildren<platform::Label>()->text,
              Helper::GetText("mission_claimed"));
    // A second tap, and a tap on the button as a script would, pay nothing more.
    Claim(c.event);
    Row(c.event).btnClaim->Click();
    EXPECT_EQ(LoginResult::gold(), before + c.reward);
    // The next case opens the popup from the lobby, so what this one left on top has to go first.
    Back();  // the notice
    Settle();
    if (Shown(Lobby()->popupMission)) CloseMissions();
  }
}

TEST_F(LobbyDailyMissionsTest, ATaskNotReachedPaysNothing) {
  DailyMissions::Record(Event::DiceGame);
  ASSERT_TRUE(OpenMissions());
  const int64_t before = LoginResult::gold();
  // One dice game of ten and no triple win at all: Click goes straight to the button, so the
  // refusal must hold without a tap.
  Row(Event::DiceGame).btnClaim->Click();
  Row(Event::TripleWin).btnClaim->Click();
  EXPECT_EQ(LoginResult::gold(), before);
  EXPECT_FALSE(DailyMissions::Claimed(Event::DiceGame));
}

TEST_F(LobbyDailyMissionsTest, ANewDayStartsTheTasksAfreshAndAClockSetBackKeepsTheDay) {
  DailyMissions::Record(Event::DiceGame);
  DailyMissions::Record(Event::GiftClaim);
  ASSERT_TRUE(OpenMissions());
  ASSERT_TRUE(Claim(Event::GiftClaim));
  Back();
  Settle();
  if (Shown(Lobby()->popupMission)) CloseMissions();

  struct Step {
    const char* what;
    std::time_t clock;
    std::string diceShown;
    bool giftClaimed;
  };
  // The steps build on one another. Day 20 holds one dice game and a claimed gift; day 21 clears
  // both; back on day 20 nothing is cleared or restored, and the game recorded then makes the last
  // step read 1/10.
  const Step steps[] = {
      {"later the same day", Utc(2026, 5, 20, 23, 59, 0), "1/10", true},
      {"past midnight", Utc(2026, 5, 21, 0, 1, 0), "0/10", false},
      {"set back to the day before", Utc(2026, 5, 20, 18, 0, 0), "0/10", false},
      {"the new day again", Utc(2026, 5, 21, 9, 0, 0), "1/10", false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    SetClock(step.clock);
    ASSERT_TRUE(OpenMissions());
    EXPECT_EQ(Row(Event::DiceGame).txtProgress->text, step.diceShown);
    EXPECT_EQ(DailyMissions::Claimed(Event::GiftClaim), step.giftClaimed);
    CloseMissions();
    // Progress made while the clock reads the day before counts towards the day held.
    if (std::string(step.what) == "set back to the day before")
      DailyMissions::Record(Event::DiceGame);
  }
  EXPECT_EQ(DailyMissions::Progress(Event::DiceGame), 1);
  // The day is kept as one number, year, month and day in turn: 21 May 2026 gives 20260521,
  // although the clock was set back in between.
  EXPECT_EQ(platform::Prefs::GetInt(DailyMissions::kLastDayKey), 20260521);
}

TEST_F(LobbyDailyMissionsTest, ClaimingTheGiftCountsTowardsItsTask) {
  world.Advance(61);
  ASSERT_TRUE(Tap(Lobby()->btnGift));
  Settle();
  auto* gift = Lobby()->popupGift->GetComponent<SourthCard::Popups::PopupGift>();
  ASSERT_TRUE(Tap(gift->btnGet->node()));
  EXPECT_EQ(DailyMissions::Progress(Event::GiftClaim), 1);
  EXPECT_EQ(SavedInt(DailyMissions::CountKey(Event::GiftClaim)), 1) << "saved at once";
}

// A claim reaches the file the game keeps, and the next start does not pay it again.
TEST(LobbyDailyMissionsFileTest, AClaimIsKeptInTheFileAndNotPaidAgainAfterARestart) {
  // Declared before both worlds, so the folder outlives them.
  TempFolder folder;
  ASSERT_FALSE(folder.path().empty());
  int64_t paidGold = 0;
  {
    // Lives in an inner block whose end closes the first run before the second opens the same
    // folder.
    TestWorld world(std::make_unique<platform::FilePrefsStore>(folder.path()));
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterAll(world.engine().scenes());
    Core::Util::WallClock::Set(Utc(2026, 5, 20, 12, 0, 0));
    platform::Prefs::SetString("gold0", "5000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_8");
    LoginResult::Load(0);
    world.Load("LobbyScene");
    world.Frame();
    DailyMissions::Record(Event::CardGame);
    ASSERT_TRUE(world.Tap("Lobby/BtnMissions"));
    world.Advance(0.5);
    // Task2 is a place in the list, so this path holds only while the card game's row stays there.
    // Its 500 turns 5000 into 5500.
    ASSERT_TRUE(world.Tap("PopupMissionHolder/PopupMission/Task2/BtnClaim"));
    paidGold = LoginResult::gold();
    EXPECT_EQ(paidGold, 5500);
  }
  TestWorld world(std::make_unique<platform::FilePrefsStore>(folder.path()));
  // What the file holds, read as the next start reads it.
  const platform::PrefMap stored = platform::FilePrefsStore(folder.path()).Load();
  ASSERT_EQ(stored.count("gold0"), 1u);
  EXPECT_EQ(std::get<std::string>(stored.at("gold0")), "5500");
  ASSERT_EQ(stored.count(DailyMissions::ClaimedKey(Event::CardGame)), 1u);
  Scenes::RegisterAll(world.engine().scenes());
  // Three hours later on the same day; a new day would clear the claim mark that the checks below
  // rely on.
  Core::Util::WallClock::Set(Utc(2026, 5, 20, 15, 0, 0));
  LoginResult::Load(0);
  world.Load("LobbyScene");
  world.Frame();
  EXPECT_TRUE(DailyMissions::Claimed(Event::CardGame));
  EXPECT_EQ(DailyMissions::Claim(Event::CardGame), 0);
  EXPECT_EQ(LoginResult::gold(), paidGold);
}

}  // namespace
}  // namespace lobby_test
