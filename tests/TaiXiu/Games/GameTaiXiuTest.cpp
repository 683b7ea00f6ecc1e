/*
 * Plays games at the table frame by frame and checks their schedule, the bets, the settlement, the
 * computer players and the popups. A test opens the table, runs to the betting window, taps doors
 * and chips by their node paths, then waits on a condition or on the table's start and settled
 * callbacks. Options and the entry gold are shared static state, so tests that need them set them
 * before opening the table. The runs of many games also have a GoldLedger watch the gold of the
 * seats after each frame.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "TableFixture.h"
#include "TaiXiu/Games/GoldLedger.h"
#include "TaiXiu/Object/BatDia.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/ui/Image.h"

using Brivane::Config::GameStatic;
using TaiXiu::Game::DoorUtil;

namespace {

class GameTaiXiuTest : public TableFixture {};

// When each step of one game is first seen, from the moment the game starts.
struct Timeline {
  // Each moment is a reading of Now(), with -1 for a step not seen yet. The loop fills a field
  // only while it is negative, so the first sighting stays.
  double start = -1, window = -1, windowClosed = -1, diceShown = -1, bowlRising = -1, result = -1,
         five = -1, zero = -1, collected = -1, settled = -1, reset = -1, firstPause = -1,
         nextGame = -1;
  std::vector<std::string> pauseTexts;
};

TEST_F(GameTaiXiuTest, OneGameFollowsTheTimeline) {
  Open();
  Timeline tl;
  // Subscribed before the first frame, because the first game starts in that frame and its
  // callback would otherwise be missed.
  platform::Subscription onGameStart =
      game->_callbackGameStart.Subscribe([&] { tl.start = Now(); });
  world->Frame();
  ASSERT_GE(tl.start, 0) << "the first game starts in the first frame";
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { tl.settled = Now(); });
  // The handle is reused so that the next start goes to nextGame. The first start has to stay in
  // tl.start, because the length of the shake is measured from it.
  onGameStart = game->_callbackGameStart.Subscribe([&] { tl.nextGame = Now(); });
  // The shake is under way and bets are closed.
  EXPECT_FALSE(GameStatic::isStartGame());
  EXPECT_TRUE(game->batDia->activeSelf());
  EXPECT_EQ(world->TextOf("Hud/Clock/TxtTimer"), "15");

  // The bowl's height at rest, against which its lifting is noticed later.
  const float restY = game->batDia->position().y;
  bool flagOutsideWindow = false;
  int firstWinner = -1;
  // Ends at the start of the second game. If the table stalls, the 60 s limit ends the loop,
  // nextGame stays -1 and the last timing check fails.
  while (tl.nextGame < 0 && Now() < 60) {
    world->Frame();
    const double t = Now();
    if (GameStatic::isStartGame() && tl.window < 0) tl.window = t;
    if (!GameStatic::isStartGame() && tl.window >= 0 && tl.windowClosed < 0) tl.windowClosed = t;
    // The two lines above have already recorded the first opening and closing, so a mismatch here
    // means that the flag rose again before the next game.
    if (GameStatic::isStartGame() != (tl.window >= 0 && tl.windowClosed < 0))
      flagOutsideWindow = true;
    if (tl.diceShown < 0 && game->XucXacBig->activeSelf()) tl.diceShown = t;
    // Counted only once the dice are out, so no earlier movement of the bowl is taken for the
    // reveal. One unit of margin ignores tiny shifts.
    if (tl.bowlRising < 0 && tl.diceShown >= 0 && game->batDia->position().y > restY + 1)
      tl.bowlRising = t;
    if (tl.result < 0 && game->bgOpentTimer->activeSelf()) {
      tl.result = t;
      // One winning door is remembered, because its light going out after the settlement is how
      // the reset is recognised below.
      firstWinner = game->round().WinningDoors().front();
      EXPECT_TRUE(Door(firstWinner)->light->activeSelf());
      EXPECT_EQ(world->TextOf("Table/BowlHome/XucXacBig/BgOpenTimer/TxtTimerOpen"),
                std::to_string(game->round().Total()));
    }
    const std::string open = world->TextOf("Table/BowlHome/XucXacBig/BgOpenTimer/TxtTimerOpen");
    // The same label shows the total first and the countdown afterwards. The leading zero tells
    // them apart: a total of 5 reads "5", the countdown reads "05".
    if (tl.five < 0 && open == "05") tl.five = t;
    if (tl.zero < 0 && open == "00") tl.zero = t;
    if (tl.collected < 0 && tl.result >= 0 && !game->batDia->activeSelf()) tl.collected = t;
    if (tl.reset < 0 && tl.settled >= 0 && !Door(firstWinner)->light->activeSelf()) tl.reset = t;
    const std::string message = Message();
    // A text is noted only when it differs from the last one, so a message standing for many
    // frames counts once.
    if (!message.empty() && (tl.pauseTexts.empty() || tl.pauseTexts.back() != message)) {
      if (tl.firstPause < 0) tl.firstPause = t;
      tl.pauseTexts.push_back(message);
    }
  }
  EXPECT_FALSE(flagOutsideWindow) << "the betting flag was set outside the window";

  // A step is on time when it is seen in the frame its moment falls in.
  const double T = tl.window;
  // Allows one frame either way, plus a hair for rounding in the summed times.
  auto near = [](double seen, double expected) {
    return std::fabs(seen - expected) <= kFrame + 1e-6;
  };
  // Counted from the opening at T: bets close after 15 s, the dice appear 0.3 s later, the bowl
  // lifts 3 s after that and the result follows in 1 s, at 19.3. The display reaches 05 at 25.3
  // and 00 at 30.3, payment comes at 33.3, the reset at 33.8, the pause at 38.8 and the next game
  // at 44.2.
  EXPECT_PRED2(near, T - tl.start, Scenes::kBowlShakeSeconds + 3.3);
  EXPECT_PRED2(near, tl.windowClosed, T + 15);
  EXPECT_PRED2(near, tl.diceShown, T + 15.3);
  EXPECT_PRED2(near, tl.bowlRising, T + 18.3);
  EXPECT_PRED2(near, tl.result, T + 19.3);
  EXPECT_PRED2(near, tl.five, T + 25.3);
  EXPECT_PRED2(near, tl.zero, T + 30.3);
  EXPECT_PRED2(near, tl.collected, T + 30.3);
  EXPECT_PRED2(near, tl.settled, T + 33.3);
  EXPECT_PRED2(near, tl.reset, T + 33.8);
  EXPECT_PRED2(near, tl.firstPause, T + 38.8);
  EXPECT_PRED2(near, tl.nextGame, T + 44.2);
}

TEST_F(GameTaiXiuTest, PauseMessageCountsDownFromFiveToZero) {
  Open();
  bool settled = false;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
  // Collecting begins only after the settlement, so messages from earlier in the game cannot get
  // into the list.
  ASSERT_TRUE(RunUntil([&] { return settled; }, 60));
  std::vector<std::string> texts;
  bool started = false;
  platform::Subscription onGameStart = game->_callbackGameStart.Subscribe([&] { started = true; });
  // The condition doubles as the sampler: it notes each new message while waiting, and stops the
  // run once the next game has started.
  RunUntil(
      [&] {
        const std::string m = Message();
        if (!m.empty() && (texts.empty() || texts.back() != m)) texts.push_back(m);
        return started;
      },
      20);
  // Six texts, for 5 down to 0. Comparing whole lists catches a skipped, repeated or misplaced
  // count as well as wrong wording.
  std::vector<std::string> expected;
  for (int count = 5; count >= 0; --count)
    expected.push_back(Text("game_start_after") + " " + std::to_string(count) + " " +
                       Text("second"));
  EXPECT_EQ(texts, expected);
  ASSERT_TRUE(started);
  EXPECT_FALSE(game->popups.popupMessanger->activeInHierarchy())
      << "the next game starts once it has closed";
}

// Taps on a door: refused with a message outside the window, a bet inside it.
TEST_F(GameTaiXiuTest, DoorTapsBetOnlyWhileTheWindowIsOpen) {
  Open();
  const int64_t gold = Protocol::LoginResult::gold();
  const std::string door = DoorPath(DoorUtil::kBig);
  const std::string refused = Text("not_time_bet");

  world->Advance(1);  // the shake
  ASSERT_TRUE(world->Tap(door));
  EXPECT_EQ(Message(), refused);
  EXPECT_EQ(game->round().DoorTotal(DoorUtil::kBig), 0);

  RunToWindow();
  // 10.5 s into a window of 15 s leaves 4.5 s, so the tap still falls inside it.
  world->Advance(10.5);  // the last five seconds of the clock
  ASSERT_TRUE(world->Tap(door));
  // No chip has been picked, so the stake is the 10 of the chip selected at the start. It leaves
  // the account and the seat at the tap, not at the settlement.
  EXPECT_EQ(game->round().BetOf(DoorUtil::kBig, 0), 10);
  EXPECT_EQ(Door(DoorUtil::kBig)->GetGoldUserBet(0), 10);
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 10);
  EXPECT_EQ(Seat(0)->Gold(), gold - 10);

  // The reveal, the result, the settlement and the pause all refuse it.
  for (double wait : {5.0, 4.0, 10.0, 5.0}) {
    // The waits add up to about 15.5, 19.5, 29.5 and 34.5 s after the opening, all of them before
    // another window can open.
    world->Advance(wait);
    ASSERT_FALSE(GameStatic::isStartGame());
    // Read afresh on each pass, because the settlement at about 33.3 s may pay the bet on big
    // between two taps.
    const int64_t before = Protocol::LoginResult::gold();
    ASSERT_TRUE(world->Tap(door));
    EXPECT_EQ(Message(), refused) << "after " << wait << " s more";
    EXPECT_EQ(Protocol::LoginResult::gold(), before);
  }
}

TEST_F(GameTaiXiuTest, DiceAreDrawnWhenTheWindowOpensAndBetsDoNotChangeThem) {
  Open();
  RunToWindow();
  // Copied to plain numbers, so that the later checks compare with the draw as it stood before the
  // bets.
  const int dice[3] = {game->round().Dice()[0], game->round().Dice()[1], game->round().Dice()[2]};
  for (int d : dice) {
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 6);
  }
  EXPECT_EQ(game->round().Total(), dice[0] + dice[1] + dice[2]);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(world->Tap(DoorPath(i)));
  RunUntil([&] { return game->bgOpentTimer->activeSelf(); }, 30);
  EXPECT_EQ(game->round().Dice()[0], dice[0]);
  EXPECT_EQ(game->round().Dice()[1], dice[1]);
  EXPECT_EQ(game->round().Dice()[2], dice[2]);
  EXPECT_EQ(game->round().WinningDoors(), DoorUtil::CalculationResults(dice[0], dice[1], dice[2]));
  // The dice display shows the drawn faces.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(game->XucXacBig->GetChild(i)->GetComponent<platform::Image>()->sprite->name,
              "GUI_" + std::to_string(dice[i] - 1));
}

// The worked example at the table: dice 2-5-6, 100 on big and 50 on total 13.
TEST_F(GameTaiXiuTest, SettlementPaysTheHumanSeatAndShowsTheAmount) {
  Open();
  const int64_t gold = Protocol::LoginResult::gold();
  RunToWindow();
  ASSERT_TRUE(world->Tap("Hud/ChipSelector/Chip_1"));  // 100
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  ASSERT_TRUE(world->Tap("Hud/ChipSelector/Chip_0"));  // 10
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::TotalDoor(13))));
  EXPECT_EQ(game->round().BetOf(DoorUtil::TotalDoor(13), 0), 50);
  EXPECT_EQ(world->TextOf("Table/Amounts/Mine_18"), "50");
  // Has to come after the window opens, because the opening draws the dice and would replace
  // these.
  game->round().SetDice(2, 5, 6);
  std::map<int, int64_t> amounts;
  bool settled = false;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>& a) {
        amounts = a;
        settled = true;
      });
  ASSERT_TRUE(RunUntil([&] { return settled; }, 40));
  // Big returns 2 * 100 = 200 and total 13 returns 9 * 50 = 450, together 650. The stakes of 150
  // were taken at the taps, so these amounts are the full return and not the profit.
  EXPECT_EQ(amounts.at(0), 650);
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 150 + 650);
  EXPECT_EQ(Seat(0)->Gold(), gold - 150 + 650);
  EXPECT_EQ(world->TextOf("Table/Seats/Seat_0/Notify"), "+650");
  EXPECT_TRUE(world->Find("Table/Seats/Seat_0/Notify")->activeSelf());
}

TEST_F(GameTaiXiuTest, ALosingBetBesideAWinningOneCostsItsStakeOnce) {
  Open();
  const int64_t gold = Protocol::LoginResult::gold();
  RunToWindow();
  ASSERT_TRUE(world->Tap("Hud/ChipSelector/Chip_1"));  // 100
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kSmall)));
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::FaceDoor(1))));
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 300);
  game->round().SetDice(2, 5, 6);  // big, faces 2, 5 and 6, total 13
  bool settled = false;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
  ASSERT_TRUE(RunUntil([&] { return settled; }, 40));
  // Big pays 200; small and face 1 cost their 100 each, once.
  EXPECT_EQ(Protocol::LoginResult::gold(), gold - 300 + 200);
  // Net result: 300 staked and 200 returned make a loss of 100, while the seat's notice below
  // shows the 200 paid out.
  EXPECT_EQ(Seat(0)->Gold(), gold - 100);
  EXPECT_EQ(world->TextOf("Table/Seats/Seat_0/Notify"), "+200");
}

TEST_F(GameTaiXiuTest, TooLittleGoldIsRefusedAndALastLosingBetSendsThePlayerToTheLobby) {
  Open();
  RunToWindow();
  ASSERT_TRUE(world->Tap("Hud/ChipSelector/Chip_2"));  // 1,000
  // The account is changed directly, so PlayerInfoUpdate has to bring the table into line. 100 is
  // less than the chip of 1,000 and the bet must be refused.
  Protocol::LoginResult::ResetGold(100);
  game->PlayerInfoUpdate();
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  EXPECT_EQ(Message(), Text("enought_money_bet"));
  EXPECT_EQ(Door(DoorUtil::kBig)->GetGoldUserBet(0), 0);

  // Exactly one chip's worth: the stake may equal the gold, and the bet then leaves nothing.
  Protocol::LoginResult::ResetGold(1000);
  game->PlayerInfoUpdate();
  // A door that loses with the dice already drawn under the bowl.
  const auto winners = DoorUtil::CalculationResults(
      game->round().Dice()[0], game->round().Dice()[1], game->round().Dice()[2]);
  // Tries doors from 0 upwards until one is not among the winners. The search ends, because no
  // throw wins on both big and small.
  int losing = 0;
  while (std::find(winners.begin(), winners.end(), losing) != winners.end()) ++losing;
  ASSERT_TRUE(world->Tap(DoorPath(losing)));
  EXPECT_EQ(Protocol::LoginResult::gold(), 0);
  EXPECT_EQ(Seat(0)->Gold(), 0);

  ASSERT_TRUE(RunUntil([&] { return game->leaving(); }, 40));
  EXPECT_TRUE(game->popups.popupLoadScene->activeInHierarchy());
  EXPECT_FALSE(Core::Model::SoundManager::isSound()) << "taps are silent while the lobby loads";
  const auto& saved = world->store().Saved();
  ASSERT_TRUE(saved.count("gold0"));
  EXPECT_EQ(std::get<std::string>(saved.at("gold0")), "0") << "the profile is saved on leaving";
  ASSERT_TRUE(RunUntil([&] { return world->Find("StandInLobby") != nullptr; }, 5));
  EXPECT_EQ(world->engine().scenes().activeScene(), "LobbyScene");
}

TEST_F(GameTaiXiuTest, ComputerPlayersStartWithTheTablesGoldRange) {
  // Set before the table opens, because the computer players get their gold as they are seated.
  GameStatic::goldEnterTable() = 200;
  Open();
  for (int s = 1; s <= 6; ++s) {
    const int64_t gold = Seat(s)->Gold();
    // The bounds are 500 and 999 times the entry gold of 200, and the gold is a whole multiple of
    // it.
    EXPECT_GE(gold, 100000);
    EXPECT_LE(gold, 199800);
    EXPECT_EQ(gold % 200, 0);
    EXPECT_EQ(Seat(s)->roomId, 1);
    EXPECT_FALSE(world->TextOf("Table/Seats/Seat_" + std::to_string(s) + "/Name").empty());
  }
  EXPECT_EQ(Seat(0)->Gold(), Protocol::LoginResult::gold());
  EXPECT_EQ(Seat(0)->name, Protocol::LoginResult::userName());
}

TEST_F(GameTaiXiuTest, TableOpenedDirectlyUsesTheTiersFirstTable) {
  // Only the tier is chosen here. Opening the table has to fill in the entry gold and load an
  // account with the starting gold by itself.
  Core::Model::LaunchOptions::tier() = 4;
  Open();
  EXPECT_EQ(GameStatic::goldEnterTable(), 2000000);
  EXPECT_TRUE(Protocol::LoginResult::IsLoaded());
  EXPECT_EQ(Protocol::LoginResult::gold(), Protocol::LoginResult::kStartGold);
}

TEST_F(GameTaiXiuTest, ABrokeComputerPlayerLeavesAndANewOneSitsDown) {
  GameStatic::goldEnterTable() = 200;
  Open();
  auto* seat = Seat(3);
  const platform::Vec2 home = seat->node()->localPosition.xy();
  const int joins = seat->joinCount;
  world->Frame();  // the first game has started
  seat->SetGold(0);
  // The next reset finds it broke.
  bool settled = false;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
  ASSERT_TRUE(RunUntil([&] { return settled; }, 60));
  // The reset comes 0.5 s after the settlement, so 0.6 s is just enough to pass it.
  world->Advance(0.6);
  const double leaveFrom = Now();
  ASSERT_TRUE(RunUntil([&] { return seat->IsAway(); }, 8));
  const double away = Now() - leaveFrom;
  // Leaving takes 3 to 7 s. The lower bound allows for the 0.6 s that has already run, 3 - 0.6 =
  // 2.4, and the upper one leaves half a second to spare.
  EXPECT_GE(away, 2.4);
  EXPECT_LE(away, 7.5);
  // Away: not triggered into betting even during a window.
  game->round().OpenBets();
  seat->Play();
  EXPECT_FALSE(seat->isBet);
  game->round().CloseBets();
  const double awayAt = Now();
  ASSERT_TRUE(RunUntil([&] { return !seat->IsAway(); }, 12));
  EXPECT_GE(Now() - awayAt, 5 - 0.1);
  EXPECT_LE(Now() - awayAt, 11 + 0.1);
  // Exactly one newcomer has taken the seat, at the old place and with gold from the same range as
  // at the opening.
  EXPECT_EQ(seat->joinCount, joins + 1);
  EXPECT_EQ(seat->node()->localPosition.xy(), home);
  EXPECT_GE(seat->Gold(), 100000);
  EXPECT_LE(seat->Gold(), 199800);
  EXPECT_EQ(seat->Gold() % 200, 0);
}

// Many games in coarse frames of a tenth of a second, with the bot at the human seat.
class ManyGamesTest : public TableFixture {
 protected:
  ManyGamesTest() { frameSeconds = 0.1f; }

  // Runs until the ledger has counted the given number of games. eachFrame comes after the poll,
  // so a change it makes is met by the next poll. A game takes the shake plus 3.3 + 44.2 = 47.5 s,
  // so 50 s a game and 60 s over tell a slow table from a stopped one.
  void Play(TaiXiu::Game::GoldLedger& ledger, long games,
            const std::function<void()>& eachFrame = nullptr) {
    while (ledger.games() < games) {
      world->Frame();
      ledger.Poll();
      if (eachFrame) eachFrame();
      ASSERT_FALSE(game->leaving()) << "the human seat went broke";
      ASSERT_LT(Now(), 50.0 * static_cast<double>(games) + 60) << "the table stopped";
    }
  }
};

// Every seat's gold moves only by the rules, game after game.
TEST_F(ManyGamesTest, GoldMovesOnlyByTheRules) {
  Core::Model::LaunchOptions::autoplay() = true;
  GameStatic::goldEnterTable() = 200;
  Open();
  // Enough for the bot to lose for 15 games without going broke, which would make the table leave
  // and stop the run.
  Protocol::LoginResult::ResetGold(10'000'000);
  game->PlayerInfoUpdate();
  // Made after the gold is reset, so that the jump to 10,000,000 is not among the moves it
  // watches.
  TaiXiu::Game::GoldLedger ledger(game);
  Play(ledger, 15);
  for (const auto& p : ledger.problems()) ADD_FAILURE() << p;
  EXPECT_EQ(ledger.violations(), 0);
  // Without stakes and payments the ledger would have nothing to object to, and the test would
  // pass on an idle table.
  int64_t stakes = 0;
  for (const auto& d : ledger.doors()) stakes += d.stakes;
  EXPECT_GT(stakes, 0) << "the seats did bet";
  EXPECT_GT(ledger.paid(), 0) << "and were paid";
  EXPECT_EQ(Seat(0)->Gold(), Protocol::LoginResult::gold());
}

// The ledger is no rubber stamp: gold that appears from nowhere is reported.
TEST_F(ManyGamesTest, LedgerReportsGoldMadeOutsideTheRules) {
  Open();
  TaiXiu::Game::GoldLedger ledger(game);
  bool given = false;
  // Adds a single coin, once, while bets are open. Exactly one problem must result: the smallest
  // error is noticed, and it is not reported again on later frames.
  Play(ledger, 1, [&] {
    if (!given && GameStatic::isStartGame()) {
      Seat(2)->SetGold(Seat(2)->Gold() + 1);
      given = true;
    }
  });
  EXPECT_EQ(ledger.violations(), 1);
  ASSERT_EQ(ledger.problems().size(), 1u);
  EXPECT_NE(ledger.problems()[0].find("seat 2"), std::string::npos) << ledger.problems()[0];
}

}  // namespace

namespace {

// The table's own panel reaches its statistics: menu, then the statistics entry.
TEST_F(GameTaiXiuTest, TheMenusStatisticsEntryOpensTheTablesStatistics) {
  Open();
  world->Advance(1);
  platform::Node* stats = game->popups.popupThongKe;
  // It records every game while parked off the top of the screen.
  ASSERT_FLOAT_EQ(stats->localPosition.y, 2000);
  ASSERT_TRUE(world->Tap("Hud/BtnNavigator"));
  // Gives the menu time to open before its entry is tapped.
  world->Advance(0.4);
  ASSERT_TRUE(world->Tap("Popups/PopupNavigatorHolder/PopupNavigator/BtnThongKe"));
  world->Advance(1);
  EXPECT_TRUE(stats->activeInHierarchy());
  EXPECT_NEAR(stats->localPosition.y, 0, 1e-3);
}

}  // namespace

namespace {

// A computer player who goes broke while the window is open is away 3 to 7 s later and seated
// again 5 to 11 s after that, whatever bet triggers and table resets come in between; on every
// seed, not one that happens to pass.
TEST_F(GameTaiXiuTest, ABrokeComputerPlayerKeepsItsLeavingTimesThroughTriggersAndResets) {
  frameSeconds = 1.f / 30;
  for (uint64_t s = 1; s <= 20; ++s) {
    SCOPED_TRACE("seed " + std::to_string(s));
    NewWorld(s);
    GameStatic::goldEnterTable() = 200;
    Open();
    RunToWindow();
    // The seeds 1 to 20 go round the six computer seats: seed 1 takes seat 2, seed 5 seat 6 and
    // seed 6 seat 1.
    auto* seat = Seat(1 + static_cast<int>(s % 6));
    const int joins = seat->joinCount;
    seat->SetGold(0);
    // Called directly instead of waiting for a reset to find the seat broke, so the leaving time
    // starts inside the window.
    seat->Leave();
    const double broke = Now();
    ASSERT_TRUE(RunUntil([&] { return seat->IsAway(); }, 12));
    const double away = Now();
    // The slack of 0.1 s is three frames at 30 frames a second.
    EXPECT_GE(away - broke, 3 - 0.1);
    EXPECT_LE(away - broke, 7 + 0.1);
    ASSERT_TRUE(RunUntil([&] { return !seat->IsAway(); }, 20));
    EXPECT_GE(Now() - away, 5 - 0.1);
    EXPECT_LE(Now() - away, 11 + 0.1);
    EXPECT_EQ(seat->joinCount, joins + 1);
  }
}

}  // namespace

namespace {

// With the profile, the settings or the statistics in front, the back key closes that popup and
// leaves the table's menu alone.
TEST_F(GameTaiXiuTest, TheBackKeyClosesThePopupInFrontFirst) {
  struct Case {
    const char* name;
    std::function<void()> open;
    // A pointer to member, because each case builds a new world: a node taken while the list is
    // made would belong to a table that is gone.
    platform::Node* TaiXiu::Game::TablePopups::*popup;
  };
  const std::vector<Case> cases = {
      {"profile", [this] { ASSERT_TRUE(world->Tap("Table/Seats/Seat_0/Avatar")); },
       &TaiXiu::Game::TablePopups::popupPersional},
      {"settings", [this] { game->ShowPopupSetting(); }, &TaiXiu::Game::TablePopups::popupSetting},
      {"statistics",
       [this] {
         ASSERT_TRUE(world->Tap("Hud/BtnNavigator"));
         world->Advance(0.4);
         ASSERT_TRUE(world->Tap("Popups/PopupNavigatorHolder/PopupNavigator/BtnThongKe"));
       },
       &TaiXiu::Game::TablePopups::popupThongKe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld(seed);
    Open();
    world->Advance(1);
    c.open();
    world->Advance(1);
    auto* popup = (game->popups.*c.popup)->GetComponent<Core::Dialog::DialogHandler>();
    // Makes sure the popup did open, so that finding it closed after the back key means something.
    ASSERT_TRUE(popup->isOpen());
    world->Key(platform::Key::Back);
    world->Advance(1);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(game->popups.popupNavigator->activeInHierarchy()) << "the menu behind stays shut";
    world->Key(platform::Key::Back);
    world->Advance(0.5);
    EXPECT_TRUE(game->popups.popupNavigator->activeInHierarchy()) << "then the table's own steps";
  }
}

}  // namespace
