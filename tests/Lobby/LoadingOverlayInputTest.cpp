#include <string>
#include <vector>

#include "BrivaneCore/Config/GameConfig.h"
#include "GameCore/Dialog/DialogHandler.h"
#include "Lobby/LobbyWorld.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "platform/ui/Button.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;
using Brivane::Config::GameStatic;
using Protocol::LoginResult;

// Every key the game answers (F11 belongs to the window), and a tap on each of `targets`, all in
// one frame, as a player hammering the keyboard and the screen while the bar fills.
void Poke(TestWorld& world, const std::vector<platform::Node*>& targets) {
  using platform::Key;
  for (Key key : {Key::Back, Key::Tab, Key::Enter, Key::Space, Key::Left, Key::Right, Key::Up,
                  Key::Down, Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6,
                  Key::Tab, Key::Enter, Key::Space})
    world.engine().PushKey(key);
  for (platform::Node* node : targets) {
    const platform::Rect r = node->LocalRect();
    world.engine().PushTap(node->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
  }
  world.Frame();
}

// The first of `popups` on screen, or "". The statistics stay awake while parked, so a popup
// counts as shown while it is open.
std::string OpenPopup(const std::vector<platform::Node*>& popups) {
  for (platform::Node* popup : popups) {
    if (!popup || !popup->activeInHierarchy()) continue;
    auto* dialog = popup->GetComponent<Core::Dialog::DialogHandler>();
    if (!dialog || dialog->isOpen()) return popup->Path();
  }
  return "";
}

std::vector<platform::Node*> LobbyPopups(LobbyScene* lobby) {
  return {lobby->popupSetting, lobby->popupLuckyWheel, lobby->popupNotifi,  lobby->popupExit,
          lobby->popupGift,    lobby->popupHelp,       lobby->popupMission, lobby->popupPersional};
}

std::vector<platform::Node*> TablePopups(TaiXiu::Game::GameTaiXiu* table) {
  return {table->popups.popExitGame,  table->popups.popupMenu,    table->popups.popupNavigator,
          table->popups.popupThongKe, table->popups.popupSetting, table->popups.popupPersional,
          table->popups.popupNotifi};
}

// The lobby's and the table's loading bars, each way: until the next screen is there, nothing
// the player presses or taps acts, neither behind the overlay nor on the screen that follows.
class LoadingOverlayInputTest : public LobbyTest {
 protected:
  // Pokes every frame while `from` is the active screen (at most `seconds`); counts the screen
  // changes seen and reports the first popup that opened behind the overlay.
  void PokeUntilLeft(const std::string& from, const std::vector<platform::Node*>& targets,
                     const std::vector<platform::Node*>& popups, double seconds) {
    const double end = world.engine().time() + seconds;
    while (ActiveScene() == from && world.engine().time() < end) {
      Poke(world, targets);
      if (ActiveScene() != from) break;
      const std::string open = OpenPopup(popups);
      if (!open.empty()) {
        ADD_FAILURE() << open << " opened behind the loading overlay at " << world.engine().time();
        return;
      }
    }
  }

  // Runs `seconds` on the screen that arrived; false if another screen change came.
  bool StaysOn(const std::string& scene, double seconds) {
    const double end = world.engine().time() + seconds;
    while (world.engine().time() < end) {
      world.Frame();
      if (ActiveScene() != scene) return false;
    }
    return true;
  }
};

TEST_F(LoadingOverlayInputTest, OnTheWayToATableNothingActsAndTheTableOpensOnce) {
  StartLobby(5000);
  LobbyScene* lobby = Lobby();
  // The keyboard focus rests on the first tile, where Enter would go to the table again.
  world.Key(platform::Key::Tab);
  while (world.engine().keyboardFocus()->node() != Manager()->listLobbyTable[0])
    world.Key(platform::Key::Tab);
  const int64_t chip = GameStatic::goldMeBet();
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  ASSERT_TRUE(Shown(lobby->popupLoadScene));

  PokeUntilLeft(GameConfig::LobbyScene,
                {Manager()->listLobbyTable[0], Manager()->listLobbyTable[1], lobby->btnSetting,
                 lobby->btnExit, lobby->btnAvatar, lobby->btnHelp},
                LobbyPopups(lobby), 6);
  ASSERT_EQ(ActiveScene(), GameConfig::GameScene);

  auto* table = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
  ASSERT_NE(table, nullptr);
  world.Frame();
  EXPECT_EQ(OpenPopup(TablePopups(table)), "");
  EXPECT_EQ(GameStatic::goldMeBet(), chip) << "a number key chose a chip";
  EXPECT_EQ(LoginResult::gold(), 5000);
  EXPECT_TRUE(StaysOn(GameConfig::GameScene, 5)) << "a second screen change followed";
  EXPECT_EQ(Core::View::SceneBase::Instance(), table);
}

TEST_F(LoadingOverlayInputTest, OnTheWayBackToTheLobbyNothingActsAtTheTable) {
  StartLobby(5000);
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  ASSERT_TRUE(RunUntilScene(GameConfig::GameScene, 5));
  auto* table = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
  ASSERT_NE(table, nullptr);
  world.Advance(1);
  // The focus rests on a door, where Enter would bet.
  world.Key(platform::Key::Tab);
  const int64_t chip = GameStatic::goldMeBet();
  table->LoadScene();
  ASSERT_TRUE(Shown(table->popups.popupLoadScene));
  const int64_t gold = LoginResult::gold();

  std::vector<platform::Node*> targets{table->btnNavigator->node(), table->arrDoorBet[0],
                                       table->arrDoorBet[1], table->arrDoorBet[10]};
  PokeUntilLeft(GameConfig::GameScene, targets, TablePopups(table), 6);
  ASSERT_EQ(ActiveScene(), GameConfig::LobbyScene);

  EXPECT_EQ(GameStatic::goldMeBet(), chip) << "a number key chose a chip";
  EXPECT_EQ(LoginResult::gold(), gold) << "a bet was taken behind the overlay";
  world.Frame();
  EXPECT_EQ(OpenPopup(LobbyPopups(Lobby())), "");
  EXPECT_TRUE(StaysOn(GameConfig::LobbyScene, 4)) << "a second screen change followed";
}

}  // namespace
}  // namespace lobby_test
