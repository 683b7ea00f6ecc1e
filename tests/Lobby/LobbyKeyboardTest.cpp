/*
 * Plays the lobby with the keyboard alone: Tab walks the focus, the arrows move between the tier
 * row and the table tiles, and Enter presses what is focused. The tests read the focus back from
 * the engine after each key and compare it with the lobby's own nodes.
 */
#include <set>
#include <string>

#include "BrivaneCore/Config/GameConfig.h"
#include "Lobby/LobbyWorld.h"
#include "platform/Tween.h"
#include "platform/ui/Selectable.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;

// Gives null while nothing holds the focus, so callers that use the node must check it first.
platform::Node* Focused(TestWorld& world) {
  platform::Selectable* s = world.engine().keyboardFocus();
  return s ? s->node() : nullptr;
}

TEST_F(LobbyTest, TabReachesEveryButtonOfTheLobbyAndEnterPressesTheFocusedOne) {
  StartLobby(5000);
  LobbyScene* lobby = Lobby();
  std::set<platform::Node*> expected{lobby->btnAvatar, lobby->btnHelp, lobby->btnSetting,
                                     lobby->btnExit};
  for (platform::Node* tier : Manager()->TierButtons()) expected.insert(tier);
  for (platform::Node* tile : Manager()->listLobbyTable) expected.insert(tile);

  std::set<platform::Node*> reached;
  // Forty presses leave room for more stops than the expected nodes. The order does not matter,
  // since the set only records which nodes had the focus.
  for (int i = 0; i < 40; ++i) {
    world.Key(platform::Key::Tab);
    reached.insert(Focused(world));
  }
  for (platform::Node* node : expected) EXPECT_TRUE(reached.count(node)) << node->Path();

  // Enter on the fourth tier's button selects that tier.
  while (Focused(world) != Manager()->btnTaDien) world.Key(platform::Key::Tab);
  world.Key(platform::Key::Enter);
  EXPECT_EQ(Tile(0)->GoldEnterTable(), 2000000);
}

TEST_F(LobbyTest, ArrowsMoveBetweenTheTierRowAndTheTilesAndEnterOnATileGoesToTheTable) {
  StartLobby(5000);
  while (Focused(world) != Manager()->btnBinhDan) world.Key(platform::Key::Tab);
  world.Key(platform::Key::Right);
  EXPECT_EQ(Focused(world), Manager()->btnThieuGia);
  world.Key(platform::Key::Down);
  platform::Node* tile = Focused(world);
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(tile->GetComponent<TableTaiXiu>(), nullptr);
  world.Key(platform::Key::Up);
  // Up only has to land somewhere in the tier row, not on the button the focus came from.
  EXPECT_NE(Focused(world)->Path().find("TierRow"), std::string::npos);
  world.Key(platform::Key::Down);
  world.Key(platform::Key::Enter);
  EXPECT_TRUE(Shown(Lobby()->popupLoadScene));
  // A second press under the overlay does not start the way to the table again.
  const int tweens = platform::Tweens::Count();
  world.Key(platform::Key::Enter);
  EXPECT_EQ(platform::Tweens::Count(), tweens);
  EXPECT_TRUE(RunUntilScene(GameConfig::GameScene, 4));
}

}  // namespace
}  // namespace lobby_test
