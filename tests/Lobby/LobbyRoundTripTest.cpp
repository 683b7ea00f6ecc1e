/*
 * Follows the player's name and gold across scenes: from the splash scene to the lobby, to a table
 * and back. Each value is compared in up to three places, the live profile, the saved store and
 * the labels on screen, because they do not all change at the same moment. A new name is saved as
 * soon as it is entered, while gold won at a table reaches the store on the way back to the lobby.
 * The last test checks that extreme values still fit the player panel.
 */
#include <string>
#include <variant>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Player/Player.h"
#include "GameCore/UI/ShrinkToFit.h"
#include "Lobby/LobbyWorld.h"
#include "Popups/PopupPersional.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "platform/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;
using Brivane::Core::Player::Player;
using Protocol::LoginResult;

std::string Saved(TestWorld& world, const std::string& key) {
  const platform::PrefMap& saved = world.store().Saved();
  auto it = saved.find(key);
  if (it == saved.end() || !std::holds_alternative<std::string>(it->second)) return "<none>";
  return std::get<std::string>(it->second);
}

Player* PanelOf(LobbyScene* lobby) { return lobby->playerInfo->GetComponent<Player>(); }

// Null if the current scene is not this game's table or has no seats yet, so callers assert on it
// before use.
Player* SeatZero() {
  auto* table = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
  if (!table || table->listPlayer.empty()) return nullptr;
  return table->listPlayer[0]->GetComponent<Player>();
}

TEST_F(LobbyTest, FromStartUpToATableAndBackTheProfileIsKeptAndSavedOnLeaving) {
  world.Load(GameConfig::SplashScene);
  ASSERT_TRUE(RunUntilScene(GameConfig::LobbyScene, 6));
  world.Frame();
  const std::string name = LoginResult::userName();
  // "Player" takes six of the ten characters; the other four are not fixed, so the name is kept
  // and compared from here on.
  ASSERT_EQ(name.size(), 10u);
  EXPECT_EQ(name.substr(0, 6), "Player");
  EXPECT_EQ(Saved(world, "gold0"), "5000");
  EXPECT_EQ(Saved(world, "username0"), name);
  EXPECT_EQ(PanelOf(Lobby())->txtUserName->text, name);
  EXPECT_EQ(PanelOf(Lobby())->txtGold->text, "5K");

  // The third tier's tables take exactly the 5000 gold of a new player.
  ASSERT_TRUE(Tap(world.Find("Lobby/TierRow/BtnDaiGia")));
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[1]));
  ASSERT_TRUE(RunUntilScene(GameConfig::GameScene, 4));
  world.Advance(1);
  Player* seat = SeatZero();
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->txtUserName->text, name);
  // Gold won at the table lives in the profile, not yet in the store.
  LoginResult::Credit(1250);
  EXPECT_EQ(Saved(world, "gold0"), "5000");

  Core::View::SceneBase::Instance()->LoadScene();
  ASSERT_TRUE(RunUntilScene(GameConfig::LobbyScene, 5));
  world.Frame();
  // Leaving the table wrote the profile: 5000 + 1250 = 6250, which the panel shortens to 6.25K.
  EXPECT_EQ(Saved(world, "gold0"), "6250");
  EXPECT_EQ(Saved(world, "username0"), name);
  EXPECT_EQ(PanelOf(Lobby())->txtGold->text, "6.25K");
  EXPECT_EQ(PanelOf(Lobby())->txtUserName->text, name);
  // The new lobby opens on the first tier again.
  EXPECT_EQ(Tile(0)->GoldEnterTable(), 200);
}

TEST_F(LobbyTest, ANameChangedInTheLobbyIsSavedShownOnThePanelAndAtTheTable) {
  StartLobby(5000, "Tester42");
  // Valid only while this lobby is loaded; it is not used after the table's scene opens below.
  LobbyScene* lobby = Lobby();
  ASSERT_TRUE(Tap(lobby->btnAvatar));
  Settle();
  auto* profile = lobby->popupPersional->GetComponent<Brivane::Popups::PopupPersional>();
  ASSERT_TRUE(Shown(lobby->popupPersional));
  EXPECT_EQ(profile->txtUserName->text, "Tester42");
  EXPECT_TRUE(profile->editName());
  ASSERT_TRUE(Tap(profile->btnEditName->node()));
  ASSERT_TRUE(profile->inputFileName->focused());
  // One Backspace for each of the eight characters of the old name, so nothing of it is left
  // before the new one.
  for (size_t i = 0; i < std::string("Tester42").size(); ++i) world.Key(platform::Key::Backspace);
  world.Type("Lucky Seven");
  world.Key(platform::Key::Enter);

  // Enter alone updates the profile, the store and the panel, with the popup still open.
  EXPECT_EQ(LoginResult::userName(), "Lucky Seven");
  EXPECT_EQ(Saved(world, "username0"), "Lucky Seven");
  EXPECT_EQ(PanelOf(lobby)->txtUserName->text, "Lucky Seven");

  // The popup is closed before the tile behind it is tapped.
  Back();
  Settle();
  EXPECT_FALSE(Shown(lobby->popupPersional));
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  ASSERT_TRUE(RunUntilScene(GameConfig::GameScene, 4));
  world.Advance(1);
  Player* seat = SeatZero();
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->txtUserName->text, "Lucky Seven");
}

TEST_F(LobbyTest, ALongNameAndALargeSumStayInsideThePlayerPanel) {
  std::string wide;  // twenty broad letters, as many as a name may have
  for (int i = 0; i < 20; ++i) wide += "W";
  // The sum is too large for 32 bits, so it also shows that gold stays 64-bit on its way to the
  // panel.
  StartLobby(123'456'789'012, wide);
  world.Frame();
  Player* panel = PanelOf(Lobby());
  for (platform::Label* label : {panel->txtUserName, panel->txtGold}) {
    // Measured at the font size the label has now, after any shrinking; the half unit below allows
    // for rounding.
    const float width =
        world.engine().renderer().MeasureText(label->text, label->fontSize, label->bold).x;
    EXPECT_LE(width, label->node()->size.x + 0.5f) << label->text;
  }
  // The name stays readable: shrunk no further than the smallest name size, and cut with an
  // ellipsis where even that does not fit; the whole of it is kept.
  auto* fit = panel->txtUserName->node()->GetComponent<Core::UI::ShrinkToFit>();
  ASSERT_NE(fit, nullptr);
  EXPECT_EQ(fit->fullText(), wide);
  EXPECT_GE(panel->txtUserName->fontSize, fit->minSize);
  const std::string& shown = panel->txtUserName->text;
  // The name is cut only if it does not fit at the smallest size, so an uncut name skips these
  // checks.
  if (shown != wide) {
    // The ellipsis is three bytes in UTF-8. "WWWW" with an ellipsis has 7 bytes: the last three
    // are the mark, the first four must match the name. More than 3 bytes means at least one
    // letter is left.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
    EXPECT_EQ(wide.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << shown;
  }
}

}  // namespace
}  // namespace lobby_test
