/*
 * Follows the global sound switch from the tap on a table to the table's first frames: it goes off
 * with the tap, stays off while the lobby is still active, and is on again once the table runs.
 */
#include "BrivaneCore/Config/GameConfig.h"
#include "GameCore/Model/SoundManager.h"
#include "Lobby/LobbyWorld.h"
#include "platform/headless/NullAudio.h"
#include "platform/ui/Button.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;
using Core::Model::SoundManager;

TEST_F(LobbyTest, OnTheWayToATableNoButtonSoundsUntilTheTableHasReadTheSwitch) {
  StartLobby(5000);
  LobbyScene* lobby = Lobby();
  ASSERT_TRUE(SoundManager::isSound());
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  EXPECT_FALSE(SoundManager::isSound());
  world.Advance(1);
  // A button that still answers, as the keyboard could press it under the overlay.
  const int before = world.audio().playCount();
  // Click is called directly because a tap would have to pass the hit test first.
  lobby->btnHelp->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(world.audio().playCount(), before);

  // The limit of 6 seconds ends the loop even if the table never opens; the assertion after it
  // then reports that.
  while (ActiveScene() == GameConfig::LobbyScene && world.engine().time() < 6) {
    EXPECT_FALSE(SoundManager::isSound()) << "at " << world.engine().time() << " s";
    world.Frame();
  }
  ASSERT_EQ(ActiveScene(), GameConfig::GameScene);
  world.Frame();
  EXPECT_TRUE(SoundManager::isSound());
}

}  // namespace
}  // namespace lobby_test
