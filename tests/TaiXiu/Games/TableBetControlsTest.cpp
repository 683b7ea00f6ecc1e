#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BrivaneCore/Config/GameStatic.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "TableFixture.h"
#include "TaiXiu/Games/GoldLedger.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "platform/FilePrefsStore.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/DiskGold.h"
#include "support/TempFolder.h"

namespace {

using Brivane::Config::GameStatic;
using Protocol::LoginResult;
using TaiXiu::Game::DoorUtil;

constexpr int kBig = DoorUtil::kBig;
constexpr int kSmall = DoorUtil::kSmall;
const int kFace3 = DoorUtil::FaceDoor(3);

// The table with the player's bet controls beside the chip row, on a quiet table: once the
// window is open the computer players stop betting, so the doors hold only what the test puts.
class TableBetControlsTest : public TableFixture {
 protected:
  static void StoreProfile(int64_t gold) {
    LoginResult::userName() = "Tester";
    LoginResult::pathAvatar() = "GUI_7";
    LoginResult::ResetGold(gold);
    LoginResult::Save(0);
  }
  // The gold as the store holds it, flushed: what a killed process finds on the next start.
  int64_t FlushedGold() const {
    const auto& saved = world->store().Saved();
    const auto it = saved.find("gold0");
    return it == saved.end() ? -1 : std::stoll(std::get<std::string>(it->second));
  }

  // Picks chip `i` and taps each door once with it.
  void Bet(int chip, const std::vector<int>& doors) {
    ASSERT_TRUE(world->Tap(Chip(chip)));
    for (int d : doors) ASSERT_TRUE(world->Tap(DoorPath(d)));
  }

  int64_t Mine(int d) const { return Door(d)->GetGoldUserBet(0); }
  std::string MineText(int d) const { return Door(d)->txtMeGoldBet->text; }
  std::string TotalText(int d) const { return Door(d)->txtTotalGoldBet->text; }
  std::string Net() const {
    return Seat(0)->txtNet->node()->activeSelf() ? Seat(0)->txtNet->text : "";
  }
  static std::string Money(int64_t gold) {
    return Brivane::Utility::BrivaneUtility::ConvertMoney(gold);
  }
  float Alpha(const std::string& path) const {
    return world->Find(path)->GetComponent<platform::CanvasGroup>()->alpha;
  }
  // The chips of the selector drawn full, '1', or dimmed, '0'.
  std::string LitChips() const {
    std::string lit;
    for (int i = 0; i < 6; ++i) lit += Alpha(Chip(i)) == 1.f ? '1' : '0';
    return lit;
  }
  // Runs to the settlement of the game in progress.
  void RunToSettlement() {
    bool settled = false;
    platform::Subscription onSettled =
        game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
    ASSERT_TRUE(RunUntil([&] { return settled; }, 40));
    onSettled.Cancel();
  }
};

TEST_F(TableBetControlsTest, UndoAndARightClickTakeBackChipsAndTheirGold) {
  StoreProfile(50'000);
  Open();
  OpenQuietWindow();
  Bet(2, {kBig});            // 1,000 on big
  Bet(1, {kSmall, kSmall});  // 100 twice on small
  Bet(1, {kBig});            // 100 on big, the last chip of all
  EXPECT_EQ(LoginResult::gold(), 48'700);
  EXPECT_EQ(MineText(kBig), "1.1K");

  ASSERT_TRUE(world->Tap(Control("Undo")));
  EXPECT_EQ(Mine(kBig), 1000) << "the last chip placed goes first";
  EXPECT_EQ(Mine(kSmall), 200);
  EXPECT_EQ(LoginResult::gold(), 48'800);
  EXPECT_EQ(Seat(0)->Gold(), 48'800);
  EXPECT_EQ(MineText(kBig), "1K");
  EXPECT_EQ(TotalText(kBig), "1K");

  // A right click on a door takes the last chip on that door, whatever came after it.
  ASSERT_TRUE(world->RightClick(DoorPath(kBig)));
  EXPECT_EQ(Mine(kBig), 0);
  EXPECT_EQ(MineText(kBig), "") << "no amount is left on the door";
  EXPECT_EQ(TotalText(kBig), "");
  EXPECT_EQ(Mine(kSmall), 200);
  EXPECT_EQ(LoginResult::gold(), 49'800);
  ASSERT_TRUE(world->RightClick(DoorPath(kBig)));
  EXPECT_EQ(Message(), Text("no_bet_on_door"));
  EXPECT_EQ(LoginResult::gold(), 49'800);

  world->Key(platform::Key::U);
  EXPECT_EQ(Mine(kSmall), 100);
  world->Key(platform::Key::U);
  EXPECT_EQ(Mine(kSmall), 0);
  EXPECT_EQ(LoginResult::gold(), 50'000);
  EXPECT_TRUE(game->round().BetsOn(kSmall).empty()) << "the board holds no empty entry";
  ASSERT_TRUE(world->Tap(Control("Undo")));
  EXPECT_EQ(Message(), Text("no_bets_yet"));

  // The chips went back to the seat and are hidden when they arrive; a new bet still flies.
  world->Advance(1);
  for (platform::Node* chip : Seat(0)->listChipStore) EXPECT_FALSE(chip->activeSelf());
  EXPECT_TRUE(Seat(0)->listChipsPlayed.empty());
  Bet(0, {kFace3});
  EXPECT_EQ(Mine(kFace3), 10);
  EXPECT_TRUE(Seat(0)->listChipsPlayed.back()->activeSelf());
}

TEST_F(TableBetControlsTest, ALongPressOnADoorTakesBackItsLastChipAndAShortOneBets) {
  StoreProfile(50'000);
  Open();
  OpenQuietWindow();
  Bet(2, {kSmall, kBig});
  ASSERT_TRUE(world->Hold(DoorPath(kSmall), 0.7));
  EXPECT_EQ(Mine(kSmall), 0) << "held still, the press took the chip back";
  EXPECT_EQ(Mine(kBig), 1000);
  EXPECT_EQ(LoginResult::gold(), 49'000);
  ASSERT_TRUE(world->Hold(DoorPath(kSmall), 0.2));
  EXPECT_EQ(Mine(kSmall), 1000) << "let go early, the press was a tap";
  EXPECT_EQ(LoginResult::gold(), 48'000);
}

TEST_F(TableBetControlsTest, ClearTakesBackEveryChipOfTheWindow) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "key C" : "button");
    NewWorld(seed);
    StoreProfile(50'000);
    Open();
    OpenQuietWindow();
    Bet(2, {kBig, kFace3});
    Bet(0, {kSmall});
    if (byKey)
      world->Key(platform::Key::C);
    else
      ASSERT_TRUE(world->Tap(Control("Clear")));
    for (int d : {kBig, kFace3, kSmall}) {
      EXPECT_EQ(Mine(d), 0);
      EXPECT_EQ(MineText(d), "");
    }
    EXPECT_EQ(LoginResult::gold(), 50'000);
    EXPECT_EQ(game->round().StakesOf(0), 0);
  }
}

// Doubling repeats the window's chips in the order placed for as long as the gold lasts.
TEST_F(TableBetControlsTest, DoubleRepeatsTheWindowsBetsAsFarAsTheGoldGoes) {
  struct Case {
    const char* name;
    int64_t gold;
    std::vector<std::pair<int, int>> bets;  // chip, door
    std::map<int, int64_t> after;           // door -> my bet after doubling
    std::string message;                    // a key, or a text with {0} and {1}
  };
  const std::vector<Case> cases = {
      {"all of it", 10'000, {{2, kBig}, {1, kSmall}}, {{kBig, 2000}, {kSmall, 200}}, ""},
      {"the first bet fits, the second does not",
       1'300,
       {{1, kSmall}, {2, kBig}},
       {{kSmall, 200}, {kBig, 1000}},
       "partly 100 1.1K"},
      {"a later smaller bet is not placed once one did not fit",
       1'550,
       {{2, kBig}, {1, kSmall}},
       {{kBig, 1000}, {kSmall, 100}},
       "enought_money_bet"},
      {"nothing to double", 10'000, {}, {{kBig, 0}}, "no_bets_yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld(seed);
    StoreProfile(c.gold);
    Open();
    OpenQuietWindow();
    for (const auto& [chip, door] : c.bets) Bet(chip, {door});
    ASSERT_TRUE(world->Tap(Control("Double")));
    int64_t doubled = 0;
    for (const auto& [door, bet] : c.after) {
      EXPECT_EQ(Mine(door), bet) << "door " << door;
      doubled += bet;
    }
    if (!c.bets.empty()) {
      EXPECT_EQ(LoginResult::gold(), c.gold - doubled);
    }
    if (c.message.rfind("partly", 0) == 0)
      EXPECT_EQ(Message(), "Not enough gold: placed 100 of 1.1K.");
    else if (!c.message.empty())
      EXPECT_EQ(Message(), Text(c.message));
    else
      EXPECT_EQ(Message(), "");
  }
}

TEST_F(TableBetControlsTest, RebetPlacesTheLastGamesBetsOnceAWindowAsFarAsTheGoldGoes) {
  StoreProfile(20'000);
  Open();
  OpenQuietWindow();
  ASSERT_TRUE(world->Tap(Control("Rebet")));
  EXPECT_EQ(Message(), Text("no_last_bets"));
  Bet(3, {kBig, kSmall});  // 5,000 on each
  Bet(2, {kBig});          // and 1,000 more on big
  ASSERT_TRUE(world->Tap(Control("Undo")));
  game->round().SetDice(1, 2, 4);  // small wins: 10,000 back for 10,000 staked
  RunToSettlement();
  EXPECT_EQ(LoginResult::gold(), 20'000);

  // The next game: the bets of the last one, as they stood when the window closed.
  OpenQuietWindow();
  world->Key(platform::Key::Space);
  EXPECT_EQ(Mine(kBig), 5000);
  EXPECT_EQ(Mine(kSmall), 5000);
  EXPECT_EQ(LoginResult::gold(), 10'000);
  world->Key(platform::Key::R);
  EXPECT_EQ(Message(), Text("rebet_done"));
  EXPECT_EQ(Mine(kBig), 5000);
  game->round().SetDice(6, 6, 6);  // a triple: both lose
  RunToSettlement();
  EXPECT_EQ(LoginResult::gold(), 10'000);

  // With 10,000 and 1,000 of it bet first, only the first of the two 5,000 chips fits.
  OpenQuietWindow();
  Bet(2, {kFace3});
  ASSERT_TRUE(world->Tap(Control("Rebet")));
  EXPECT_EQ(Mine(kBig), 5000);
  EXPECT_EQ(Mine(kSmall), 0);
  EXPECT_EQ(LoginResult::gold(), 4'000);
  EXPECT_EQ(Message(), "Not enough gold: placed 5K of 10K.");
}

// After a rebet, what the board holds decides what Rebet does next: emptied by Clear or by Undo
// (by button or key) it places the last game's bets again; partly taken back it says so; whole,
// it says they are already there. The board and the gold always agree with what was said.
TEST_F(TableBetControlsTest, RebetAfterTheBoardWasEmptiedPlacesTheBetsAgainAndSaysOnlyWhatIsTrue) {
  using platform::Key;
  struct Case {
    const char* name;
    std::function<void()> afterRebet;
    bool placedAgain;
    const char* message;
  };
  const auto undo = [this](int times, bool byKey) {
    for (int i = 0; i < times; ++i) {
      if (byKey)
        world->Key(Key::U);
      else
        ASSERT_TRUE(world->Tap(Control("Undo")));
    }
  };
  const Case cases[] = {
      {"clear by button", [this] { ASSERT_TRUE(world->Tap(Control("Clear"))); }, true, ""},
      {"clear by key", [this] { world->Key(Key::C); }, true, ""},
      {"undo every chip by button", [&] { undo(3, false); }, true, ""},
      {"undo every chip by key", [&] { undo(3, true); }, true, ""},
      {"undo one chip", [&] { undo(1, true); }, false, "rebet_changed"},
      {"nothing taken back", [] {}, false, "rebet_done"},
      {"a chip more on the board", [this] { Bet(0, {kFace3}); }, false, "rebet_done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld(seed);
    StoreProfile(50'000);
    Open();
    OpenQuietWindow();
    Bet(2, {kBig, kSmall, kBig});  // 1,000 each: 2,000 on big, 1,000 on small
    game->round().SetDice(1, 2, 4);
    RunToSettlement();
    const int64_t before = LoginResult::gold();

    OpenQuietWindow();
    world->Key(Key::R);
    ASSERT_EQ(Mine(kBig), 2000);
    ASSERT_EQ(Mine(kSmall), 1000);
    c.afterRebet();
    const int64_t big = Mine(kBig), small = Mine(kSmall), gold = LoginResult::gold();
    world->Advance(3);  // the notices of the steps before are gone
    ASSERT_EQ(Message(), "");
    world->Key(Key::Space);
    if (c.placedAgain) {
      EXPECT_EQ(Mine(kBig), 2000);
      EXPECT_EQ(Mine(kSmall), 1000);
      EXPECT_EQ(LoginResult::gold(), before - 3000);
      EXPECT_EQ(Message(), "");
    } else {
      EXPECT_EQ(Mine(kBig), big);
      EXPECT_EQ(Mine(kSmall), small);
      EXPECT_EQ(LoginResult::gold(), gold);
      EXPECT_EQ(Message(), Text(c.message));
    }
  }
}

// Each control, by button and by key, does nothing outside the window but say so, as a door does.
TEST_F(TableBetControlsTest, EveryControlIsDimmedAndRefusedWhileBetsAreClosed) {
  StoreProfile(50'000);
  Open();
  OpenQuietWindow();
  Bet(2, {kBig});
  for (const char* name : {"Undo", "Clear", "Rebet", "Double"})
    EXPECT_EQ(Alpha(Control(name)), 1.f) << name;
  ASSERT_TRUE(RunUntil([] { return !GameStatic::isStartGame(); }, 20));
  world->Frame();
  const int64_t gold = LoginResult::gold();
  const auto bets = game->round().BetsOn(kBig);

  struct Press {
    const char* control;
    platform::Key key;
  };
  for (const Press& p : {Press{"Undo", platform::Key::U}, Press{"Clear", platform::Key::C},
                         Press{"Rebet", platform::Key::R}, Press{"Double", platform::Key::D}}) {
    SCOPED_TRACE(p.control);
    EXPECT_LT(Alpha(Control(p.control)), 1.f);
    ASSERT_TRUE(world->Tap(Control(p.control)));
    EXPECT_EQ(Message(), Text("not_time_bet"));
    world->Key(p.key);
    EXPECT_EQ(LoginResult::gold(), gold);
    EXPECT_EQ(game->round().BetsOn(kBig), bets);
  }
  ASSERT_TRUE(world->RightClick(DoorPath(kBig)));
  EXPECT_EQ(Message(), Text("not_time_bet"));
  EXPECT_EQ(game->round().BetsOn(kBig), bets);
  EXPECT_EQ(Seat(0)->listChipsPlayed.size(), 1u);
}

// The keys do what their buttons do, and a button under a popup cannot be tapped: with a popup
// in front of the table the keys change no bet and no chip.
TEST_F(TableBetControlsTest, TheKeysDoNothingWhileAPopupCoversTheirButtons) {
  StoreProfile(50'000);
  Open();
  OpenQuietWindow();
  Bet(2, {kBig});
  game->ShowPopupSetting();
  world->Advance(1);
  for (const platform::Key key : {platform::Key::U, platform::Key::C, platform::Key::D,
                                  platform::Key::R, platform::Key::Space, platform::Key::Num1}) {
    world->Key(key);
    EXPECT_EQ(Mine(kBig), 1000);
    EXPECT_EQ(GameStatic::goldMeBet(), 1000);
  }
  EXPECT_EQ(LoginResult::gold(), 49'000);
  world->Key(platform::Key::Back);  // closes the settings
  world->Advance(1);
  world->Key(platform::Key::D);
  EXPECT_EQ(Mine(kBig), 2000);
  world->Key(platform::Key::Num1);
  EXPECT_EQ(GameStatic::goldMeBet(), 10);
}

// What was taken back never reaches the disk as spent, and what was bet is on the disk as spent
// once the window closes: a process killed then finds the gold the board left.
TEST_F(TableBetControlsTest, TheGoldOnDiskAfterTheRoundCountsOnlyTheChipsLeftOnTheBoard) {
  TempFolder folder;
  game = nullptr;
  world.reset();
  world =
      std::make_unique<TestWorld>(std::make_unique<platform::FilePrefsStore>(folder.path()), seed);
  Scenes::RegisterDiskShakeScene(world->engine().scenes());
  const auto diskGold = [&] { return DiskGold(folder.path()); };
  StoreProfile(50'000);
  EXPECT_EQ(diskGold(), 50'000);
  Open();
  OpenQuietWindow();
  Bet(3, {kBig, kSmall});  // 10,000
  world->Key(platform::Key::U);
  ASSERT_TRUE(world->Tap(Control("Double")));  // 5,000 more on big
  world->Key(platform::Key::U);
  ASSERT_TRUE(world->RightClick(DoorPath(kBig)));
  Bet(2, {kFace3});
  world->Key(platform::Key::D);  // 2,000 on face 3 in all
  EXPECT_EQ(diskGold(), 50'000) << "nothing is written for every bet";
  game->round().SetDice(3, 4, 5);  // face 3 wins: 4,000 back
  ASSERT_TRUE(RunUntil([] { return !GameStatic::isStartGame(); }, 20));
  world->Frame();
  EXPECT_EQ(diskGold(), 48'000);
  RunToSettlement();
  EXPECT_EQ(LoginResult::gold(), 52'000);
  EXPECT_EQ(diskGold(), 52'000);
  EXPECT_EQ(Net(), Text("net_result") + " +2K");
  // The run ends before its folder goes.
  game = nullptr;
  world.reset();
}

// After a settlement the seat shows what the game came to, beside the gross payout the notice
// gives: a game that paid something back can still have lost.
TEST_F(TableBetControlsTest, TheSeatShowsTheNetResultOfEachGame) {
  struct Case {
    const char* name;
    std::array<int, 3> dice;
    const char* notice;
    const char* net;
  };
  // 1,000 on big, 500 on small and 100 on face 3: 1,600 staked.
  const std::vector<Case> cases = {
      {"big wins", {2, 4, 6}, "+2K", "+400"},
      {"small wins, 1,000 back for 1,600",
       {1, 2, 4},
       "+1K",
       "\xE2\x88\x92"
       "600"},
      {"small and face 3 win",
       {1, 3, 4},
       "+1.2K",
       "\xE2\x88\x92"
       "400"},
      {"big and face 3 win", {3, 4, 6}, "+2.2K", "+600"},
      {"a triple", {5, 5, 5}, "+2K", "+400"},
      {"a triple that beats big and small",
       {6, 6, 6},
       "-1.6K",
       "\xE2\x88\x92"
       "1.6K"},
  };
  StoreProfile(100'000);
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenQuietWindow();
    EXPECT_EQ(Net(), "") << "the last game's result goes when bets open";
    Bet(2, {kBig});
    Bet(1, {kFace3});
    ASSERT_TRUE(world->Tap(Chip(1)));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(world->Tap(DoorPath(kSmall)));
    game->round().SetDice(c.dice[0], c.dice[1], c.dice[2]);
    RunToSettlement();
    EXPECT_EQ(Seat(0)->txtNotify->text, c.notice);
    EXPECT_EQ(Net(), Text("net_result") + " " + c.net);
  }
}

TEST_F(TableBetControlsTest, ChipsTheGoldDoesNotPayForAreDimmedAndCannotBePicked) {
  StoreProfile(6'000);
  Open();
  OpenQuietWindow();
  EXPECT_EQ(LitChips(), "111100");
  ASSERT_TRUE(world->Tap(Chip(4)));
  EXPECT_EQ(Message(), Text("chip_too_dear"));
  EXPECT_EQ(GameStatic::goldMeBet(), 10) << "the chip picked before stays";
  world->Key(platform::Key::Num6);
  EXPECT_EQ(GameStatic::goldMeBet(), 10);

  Bet(3, {kBig});  // 1,000 left
  EXPECT_EQ(LitChips(), "111000") << "the chip picked dims too once it is dearer than the gold";
  Bet(2, {kSmall});
  EXPECT_EQ(LitChips(), "000000");
  world->Key(platform::Key::U);
  world->Frame();  // the row shows the gold of the frame before
  EXPECT_EQ(LitChips(), "111000");
  ASSERT_TRUE(world->Tap(Control("Clear")));
  EXPECT_EQ(LitChips(), "111100");

  // A win brings them back: 5,000 on big that wins makes 11,000.
  Bet(3, {kBig});
  game->round().SetDice(2, 4, 6);
  RunToSettlement();
  world->Frame();
  EXPECT_EQ(LoginResult::gold(), 11'000);
  EXPECT_EQ(LitChips(), "111100");
}

// A key that presses the button in focus is spent on it; with no focus, Space rebets.
TEST_F(TableBetControlsTest, SpacePressesTheFocusedButtonWhenThereIsOneAndRebetsOtherwise) {
  StoreProfile(50'000);
  Open();
  OpenQuietWindow();
  Bet(2, {kFace3});
  RunToSettlement();
  OpenQuietWindow();
  world->Key(platform::Key::Tab);
  auto* focus = world->engine().keyboardFocus<platform::Button>();
  ASSERT_NE(focus, nullptr);
  ASSERT_NE(focus->node(), game->arrDoorBet[static_cast<size_t>(kFace3)]);
  int pressed = 0;
  focus->AddListener([&] { ++pressed; });
  world->Key(platform::Key::Space);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(Mine(kFace3), 0) << "the key did not also rebet";
}

// A player who pressed Tab once and went back to the mouse sees no focus frame, and Space
// rebets again, whichever way the pointer came back: a chip, a door, a right click.
TEST_F(TableBetControlsTest, BackOnThePointerTheFocusGoesAndSpaceRebetsAgain) {
  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"a tap on a chip", [&] { ASSERT_TRUE(world->Tap(Chip(1))); }},
      {"a tap on a door", [&] { ASSERT_TRUE(world->Tap(DoorPath(kBig))); }},
      {"a right click on a door", [&] { ASSERT_TRUE(world->RightClick(DoorPath(kBig))); }},
  };
  StoreProfile(500'000);
  Open();
  OpenQuietWindow();
  Bet(2, {kFace3});
  const int64_t stake = Mine(kFace3);
  ASSERT_GT(stake, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunToSettlement();
    OpenQuietWindow();
    world->Key(platform::Key::Tab);
    ASSERT_NE(world->engine().keyboardFocus<platform::Button>(), nullptr);
    c.press();
    EXPECT_EQ(world->engine().keyboardFocus<platform::Button>(), nullptr)
        << "the focus frame stays after the pointer";
    world->Key(platform::Key::C);  // a key, so the pointer plays no further part
    world->Key(platform::Key::Space);
    EXPECT_EQ(Mine(kFace3), stake) << "Space did not rebet";
  }
}

// Whatever the player does with the controls, every seat's gold moves only by the rules.
TEST_F(TableBetControlsTest, GoldMovesOnlyByTheRulesWhateverThePlayerDoesWithTheControls) {
  const platform::Key keys[] = {platform::Key::U, platform::Key::C, platform::Key::R,
                                platform::Key::D, platform::Key::Space};
  long games = 0;
  for (uint64_t s = 1; s <= 6; ++s) {
    SCOPED_TRACE("seed " + std::to_string(s));
    NewWorld(s);
    StoreProfile(200'000);
    Open();
    TaiXiu::Game::GoldLedger ledger(game);
    std::mt19937 player(static_cast<uint32_t>(s));
    double next = 0;
    while (ledger.games() < 3) {
      world->Frame();
      ledger.Poll();
      ASSERT_FALSE(game->leaving());
      ASSERT_LT(Now(), 200.0) << "the table stopped";
      if (!GameStatic::isStartGame() || Now() < next) continue;
      next = Now() + 0.25;
      const int what = std::uniform_int_distribution<int>(0, 9)(player);
      const int door = std::uniform_int_distribution<int>(0, DoorUtil::kDoorCount - 1)(player);
      if (what < 4) {
        world->Tap(Chip(std::uniform_int_distribution<int>(0, 3)(player)));
        world->Tap(DoorPath(door));
      } else if (what < 6) {
        world->RightClick(DoorPath(door));
      } else {
        world->Key(keys[std::uniform_int_distribution<size_t>(0, 4)(player)]);
      }
    }
    for (const auto& p : ledger.problems()) ADD_FAILURE() << p;
    EXPECT_EQ(ledger.violations(), 0);
    EXPECT_EQ(FlushedGold(), LoginResult::gold());
    games += ledger.games();
  }
  EXPECT_EQ(games, 18);
}

}  // namespace
