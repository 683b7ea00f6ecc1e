// Ten games at the table as a player plays them, on virtual time with the profile in a real
// folder: every bet control by key, tap and right click, the gold on disk checked game by game,
// the road filling, and the statistics' fairness page opened from the road.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BrivaneCore/Config/GameStatic.h"
#include "TableFixture.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "TaiXiu/RowThongKe.h"
#include "TaiXiu/Stats/FairnessPage.h"
#include "TaiXiu/Stats/RoadStrip.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/FilePrefsStore.h"
#include "support/DiskGold.h"
#include "support/TempFolder.h"

namespace {

using Protocol::LoginResult;

// The three doors the player bets on here.
constexpr int kBig = TaiXiu::Game::DoorUtil::kBig;
constexpr int kSmall = TaiXiu::Game::DoorUtil::kSmall;
const int kFace3 = TaiXiu::Game::DoorUtil::FaceDoor(3);

// What the player leaves on big, small and face 3 when the window closes.
struct Board {
  int64_t big = 0, small = 0, face3 = 0;
  bool operator==(const Board&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Board& b) {
  return out << "big " << b.big << ", small " << b.small << ", face 3 " << b.face3;
}

class TableTenGamesTest : public TableFixture, public testing::WithParamInterface<const char*> {
 protected:
  // The gold as the profile file on disk holds it.
  int64_t DiskGold() const { return ::DiskGold(folder.path()); }

  Board Mine() const {
    return {Door(kBig)->GetGoldUserBet(0), Door(kSmall)->GetGoldUserBet(0),
            Door(kFace3)->GetGoldUserBet(0)};
  }

  TempFolder folder;
};

// A step of the player's, and what the player's side of the board shows after it.
struct Step {
  const char* what;
  std::function<void(TestWorld&, const std::function<std::string(int)>&)> act;
  Board after;
};

TEST_P(TableTenGamesTest, TenGamesWithEveryControlKeepTheGoldRuleOnDiskAndFillTheRoad) {
  Core::Model::LaunchOptions::lang() = GetParam();
  game = nullptr;
  world.reset();
  world =
      std::make_unique<TestWorld>(std::make_unique<platform::FilePrefsStore>(folder.path()), seed);
  Scenes::RegisterDiskShakeScene(world->engine().scenes());
  LoginResult::userName() = "Tester";
  LoginResult::pathAvatar() = "GUI_7";
  LoginResult::ResetGold(500'000);
  LoginResult::Save(0);
  ASSERT_EQ(DiskGold(), 500'000);
  Open();

  using Press = platform::Key;
  const auto key = [](Press k) {
    return [k](TestWorld& w, const std::function<std::string(int)>&) { w.Key(k); };
  };
  const auto tap = [](std::string path) {
    return [path](TestWorld& w, const std::function<std::string(int)>&) {
      ASSERT_TRUE(w.Tap(path)) << path;
    };
  };
  const auto tapDoor = [](int door) {
    return [door](TestWorld& w, const std::function<std::string(int)>& doorPath) {
      ASSERT_TRUE(w.Tap(doorPath(door)));
    };
  };
  const auto rightClick = [](int door) {
    return [door](TestWorld& w, const std::function<std::string(int)>& doorPath) {
      ASSERT_TRUE(w.RightClick(doorPath(door)));
    };
  };
  // Five ways through a window, played twice; each leans on the game before it.
  const std::vector<std::vector<Step>> windows = {
      {{"key 3 picks 1K", key(Press::Num3), {}},
       {"tap big", tapDoor(kBig), {1'000, 0, 0}},
       {"tap small", tapDoor(kSmall), {1'000, 1'000, 0}},
       {"key U", key(Press::U), {1'000, 0, 0}}},
      {{"tap the 100 chip", tap(Chip(1)), {}},
       {"tap face 3", tapDoor(kFace3), {0, 0, 100}},
       {"tap face 3", tapDoor(kFace3), {0, 0, 200}},
       {"tap face 3", tapDoor(kFace3), {0, 0, 300}},
       {"right click face 3", rightClick(kFace3), {0, 0, 200}}},
      {{"key R", key(Press::R), {0, 0, 200}}, {"key D", key(Press::D), {0, 0, 400}}},
      {{"tap Rebet", tap(Control("Rebet")), {0, 0, 400}},
       {"tap Clear", tap(Control("Clear")), {}},
       {"key C on a bare board", key(Press::C), {}},
       {"key 4 picks 5K", key(Press::Num4), {}},
       {"tap small", tapDoor(kSmall), {0, 5'000, 0}}},
      {{"key Space", key(Press::Space), {0, 5'000, 0}},
       {"tap Double", tap(Control("Double")), {0, 10'000, 0}},
       {"tap Undo", tap(Control("Undo")), {0, 5'000, 0}}},
  };
  // The dice under the bowl, and which of the three doors each throw pays.
  struct Throw {
    std::array<int, 3> dice;
    bool big, small, face3;
  };
  const Throw throws[10] = {
      {{2, 4, 6}, true, false, false},  {{1, 3, 3}, false, true, true},
      {{3, 5, 6}, true, false, true},   {{1, 2, 4}, false, true, false},
      {{2, 2, 2}, false, true, false},  {{4, 5, 6}, true, false, false},
      {{3, 3, 3}, false, true, true},   {{1, 1, 1}, false, false, false},
      {{6, 6, 6}, false, false, false}, {{3, 4, 4}, true, false, true},
  };
  const auto doorPath = [this](int d) { return DoorPath(d); };

  for (int g = 0; g < 10; ++g) {
    SCOPED_TRACE("game " + std::to_string(g + 1));
    OpenQuietWindow();
    const int64_t before = LoginResult::gold();
    EXPECT_EQ(DiskGold(), before) << "the gold on disk is not the gold at the table";
    for (const Step& step : windows[static_cast<size_t>(g % 5)]) {
      SCOPED_TRACE(step.what);
      step.act(*world, doorPath);
      ASSERT_EQ(Mine(), step.after);
    }
    const Board staked = Mine();
    const Throw& t = throws[g];
    game->round().SetDice(t.dice[0], t.dice[1], t.dice[2]);
    bool settled = false;
    platform::Subscription onSettled =
        game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
    ASSERT_TRUE(RunUntil([&] { return settled; }, 40));
    onSettled.Cancel();
    // Each door here pays one to one, and a winning bet gets its stake back too.
    const int64_t payouts = 2 * ((t.big ? staked.big : 0) + (t.small ? staked.small : 0) +
                                 (t.face3 ? staked.face3 : 0));
    const int64_t expected = before - (staked.big + staked.small + staked.face3) + payouts;
    EXPECT_EQ(LoginResult::gold(), expected);
    EXPECT_EQ(DiskGold(), expected) << "the profile file does not hold the settled gold";
    EXPECT_EQ(game->roadStrip->road().Games(), g + 1);
  }

  // The road: runs of big and small, the triple of 1s and the 6s in columns of their own.
  EXPECT_FALSE(game->roadStrip->txtEmpty->node()->activeInHierarchy());
  EXPECT_EQ(world->TextOf("Table/Road/TxtStreak"), Text("road_big") + " × 1");
  size_t columnsInUse = 0;
  for (auto* column : game->roadStrip->columns)
    if (!column->listChild.empty() && column->listChild[0]->activeSelf()) ++columnsInUse;
  EXPECT_GE(columnsInUse, 7u);

  // A tap on the road opens the statistics, and their second tab the fairness page.
  auto* stats = game->popups.popupThongKe->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
  ASSERT_TRUE(world->Tap("Table/Road"));
  world->Advance(0.5);
  ASSERT_TRUE(stats->isOpen());
  ASSERT_TRUE(world->Tap(stats->node()->Path() + "/Pages/BtnFairness"));
  EXPECT_TRUE(stats->fairness->node()->activeInHierarchy());
  std::string games = Text("fair_games");
  games.replace(games.find("{n}"), 3, "10");
  EXPECT_EQ(stats->fairness->txtGames->text, games);
  // Threes came up in four of the ten throws: seven times in all.
  EXPECT_EQ(stats->fairness->faceBars[2].count->text, "7");
  game = nullptr;
  world.reset();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TableTenGamesTest, testing::Values("en", "vi"));

}  // namespace
