#include <string>

#include "BrivaneCore/Config/GameStatic.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "TaiXiu/Games/TableFixture.h"

namespace {

using Brivane::Config::GameStatic;
using TaiXiu::Game::DoorUtil;

const std::string kExit = "Popups/PopupExitGameHolder/PopupExitGame/";

class TableExitTest : public TableFixture {
 protected:
  std::string Question() const { return world->TextOf(kExit + "TxtContent"); }
  static std::string Plain() { return Text("dialog_pause"); }
  static std::string Warned() { return Text("dialog_pause") + "\n" + Text("leave_bets_lost"); }

  void OpenExit() {
    ASSERT_TRUE(world->Tap("Hud/BtnExit"));
    world->Advance(0.4);
  }
  void CloseExit() {
    ASSERT_TRUE(world->Tap(kExit + "BtnCancel"));
    world->Advance(0.4);
  }
};

TEST_F(TableExitTest, TheExitQuestionWarnsOfTheBetsOnTheBoardUntilTheyAreSettled) {
  Open();
  RunToWindow();
  game->CancelInvoke("UserAutoBet");
  OpenExit();
  EXPECT_EQ(Question(), Plain()) << "nothing bet yet";
  CloseExit();

  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kBig)));
  ASSERT_GT(game->round().StakesOf(0), 0);
  OpenExit();
  EXPECT_EQ(Question(), Warned());

  // Thought over while the window closes and the bowl lifts: the bets are still at stake...
  ASSERT_TRUE(RunUntil([] { return !GameStatic::isStartGame(); }, 20));
  world->Frame();
  EXPECT_EQ(Question(), Warned());
  // ...until the game has settled them, as the countdown to the next one shows.
  ASSERT_TRUE(RunUntil([&] { return !Message().empty(); }, 40));
  EXPECT_EQ(Question(), Plain());
  CloseExit();

  // Confirmed with the warning, leaving forfeits the bets as it always did.
  RunToWindow();
  game->CancelInvoke("UserAutoBet");
  ASSERT_TRUE(world->Tap(DoorPath(DoorUtil::kSmall)));
  const int64_t gold = Protocol::LoginResult::gold();
  OpenExit();
  EXPECT_EQ(Question(), Warned());
  ASSERT_TRUE(world->Tap(kExit + "BtnOk"));
  EXPECT_TRUE(RunUntil([&] { return game == nullptr || game->leaving(); }, 2));
  EXPECT_EQ(Protocol::LoginResult::gold(), gold);
}

}  // namespace
