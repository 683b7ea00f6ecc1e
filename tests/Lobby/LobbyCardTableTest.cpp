/*
 * Takes the player from the lobby to the card table and back, and checks that the gold a game pays
 * is the same in memory, in the saved profile and on the lobby's panel. The round trip runs once
 * in each language with the computer playing the human seat, so no cards have to be chosen by the
 * test. Two further tests start one gold short of the entry sum, to check the refusal and that it
 * doesn't spoil the entry to a dice table.
 */
#include <string>
#include <variant>

#include "BrivaneCore/Config/GameConfig.h"
#include "BrivaneCore/Player/Player.h"
#include "BrivaneCore/Utility/BrivaneUtility.h"
#include "GameLogic/GameResult.h"
#include "Lobby/LobbyTableConfig.h"
#include "Lobby/LobbyWorld.h"
#include "SourthCard/Game/TableManager.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using Brivane::Config::GameConfig;
using Brivane::Config::GameStatic;
using Protocol::LoginResult;
using SourthCard::Game::TableManager;
using CardTable = SourthCard::Lobby::LobbyTableConfig::TienLen::Table1;

std::string Saved(TestWorld& world, const std::string& key) {
  const platform::PrefMap& saved = world.store().Saved();
  auto it = saved.find(key);
  if (it == saved.end() || !std::holds_alternative<std::string>(it->second)) return "<none>";
  return std::get<std::string>(it->second);
}

class LobbyCardTableTest : public LobbyTest {
 protected:
  platform::Node* Entry() { return world.Find("Lobby/Tables/BtnCardTable"); }

  // From the lobby to the card table, a whole game played there to its result (the human seat
  // played by the computer too), and back to the lobby. Returns what the game paid the human.
  int64_t PlayAGameFromTheLobby(const std::string& lang) {
    Core::Model::LaunchOptions::lang() = lang;
    Core::Model::LaunchOptions::autoplay() = true;
    StartLobby(5000);
    EXPECT_EQ(world.TextOf("Lobby/Tables/BtnCardTable/Text"),
              Core::Model::Helper::GetText("card_table"));
    // The checks in this method are EXPECT because gtest's ASSERT returns without a value, which a
    // method returning int64_t can't do.
    EXPECT_TRUE(Tap(Entry()));
    EXPECT_TRUE(RunUntilScene(GameConfig::CardScene, 5));
    world.Frame();
    TableManager* table = TableManager::Instance();
    // The 0 returned here fails the caller's check that the game paid something, so a missing
    // table isn't taken for a draw.
    if (!table) return 0;
    EXPECT_EQ(table->goldCuoc, CardTable::goldCuoc);
    int64_t paid = 0;
    bool over = false;
    // Seat 0 is the human's, and the amount may be negative after a loss. The callback sets locals
    // of this method, which stays in the loop below until the game is over or 600 seconds of
    // engine time have passed.
    table->_callbackGameOver = [&](const SourthCard::Game::GameResult& result) {
      paid = result.amounts[0];
      over = true;
    };
    const double end = world.engine().time() + 600;
    while (!over && world.engine().time() < end) world.Frame();
    EXPECT_TRUE(over) << "the game came to its end";
    platform::Node* result = world.Find("Popups/PopupGameResultHolder/PopupGameResult");
    world.Advance(2);
    EXPECT_TRUE(Shown(result)) << "the result shows";
    EXPECT_EQ(world.TextOf("Popups/PopupGameResultHolder/PopupGameResult/Titler"),
              Core::Model::Helper::GetText("card_result_titler"));

    EXPECT_TRUE(world.Tap("Popups/PopupGameResultHolder/PopupGameResult/BtnLobby"));
    EXPECT_TRUE(RunUntilScene(GameConfig::LobbyScene, 5));
    world.Frame();
    return paid;
  }

  // The sums hold for a win and a loss alike: a paid of -200 would have to leave 4800 in all three
  // places.
  void CheckAGameFromTheLobby(const std::string& lang) {
    const int64_t paid = PlayAGameFromTheLobby(lang);
    EXPECT_NE(paid, 0) << "someone won";
    EXPECT_EQ(LoginResult::gold(), 5000 + paid);
    EXPECT_EQ(Saved(world, "gold0"), std::to_string(5000 + paid));
    ASSERT_NE(Lobby(), nullptr);
    auto* panel = Lobby()->playerInfo->GetComponent<Brivane::Core::Player::Player>();
    EXPECT_EQ(panel->Gold(), 5000 + paid) << "the lobby shows the gold the game left";
    EXPECT_EQ(panel->txtGold->text, Brivane::Utility::BrivaneUtility::ConvertMoney(5000 + paid));
  }
};

TEST_F(LobbyCardTableTest, InEnglishThePlayerPlaysAGameAndComesBackWithTheGoldItPaid) {
  CheckAGameFromTheLobby("en");
}

TEST_F(LobbyCardTableTest, InVietnameseThePlayerPlaysAGameAndComesBackWithTheGoldItPaid) {
  CheckAGameFromTheLobby("vi");
}

TEST_F(LobbyCardTableTest, TheCardTableAsksForItsEntryGold) {
  StartLobby(CardTable::goldIntoTable - 1);
  ASSERT_TRUE(Tap(Entry()));
  Settle();
  EXPECT_TRUE(Shown(Lobby()->popupNotifi));
  // It says how much the table asks and how much the player has.
  EXPECT_EQ(world.TextOf("PopupNotifiHolder/PopupNotifi/Frame/TxtContent"),
            "This table needs 600 gold to join; you have 599.");
  // Long enough for a scene change to have happened if the refused tap had started one.
  world.Advance(4);
  EXPECT_EQ(ActiveScene(), GameConfig::LobbyScene);
}

TEST_F(LobbyCardTableTest, AfterTheCardTableADiceTableStillGetsItsOwnStakes) {
  StartLobby(CardTable::goldIntoTable - 1);
  ASSERT_TRUE(Tap(Entry()));
  // The refused tap has already stored the card table's entry gold in GameStatic. The dice table's
  // tap further down has to replace it, or the dice table would open with the wrong stakes.
  EXPECT_EQ(GameStatic::goldEnterTable(), CardTable::goldIntoTable);
  Settle();
  // Closes the refusal notice so that it isn't in the way of the next tap.
  Back();
  Settle();
  ASSERT_TRUE(Tap(Manager()->listLobbyTable[0]));
  EXPECT_EQ(GameStatic::goldEnterTable(),
            SourthCard::Lobby::LobbyTableConfig::BinhDan::Table1::goldIntoTable);
  EXPECT_TRUE(RunUntilScene(GameConfig::GameScene, 5)) << "the dice table, not the card table";
}

}  // namespace
}  // namespace lobby_test
