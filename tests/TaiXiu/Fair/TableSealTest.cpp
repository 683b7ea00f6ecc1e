// The seal at the table: shown before each betting window, and after the reveal the secret it
// seals is listed in the statistics, with dice that follow from it by the stated rule.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../Games/TableFixture.h"
#include "GameCore/Util/Utils.h"
#include "SealRule.h"
#include "TaiXiu/Fair/SealPage.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/ui/Image.h"

namespace {

using Brivane::Config::GameStatic;

class TableSealTest : public TableFixture {
 protected:
  struct Game {
    std::string shown;  // the table's seal text when the window opened
    std::string secret;
    std::array<int, 3> dice{};
  };

  TaiXiu::Game::TaiXiuThongKe* Stats() const {
    return game->popups.popupThongKe->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
  }

  // Plays `count` games from the table's opening, each to its reveal.
  std::vector<Game> Play(int count) {
    std::vector<Game> games;
    Open();
    for (int g = 0; g < count; ++g) {
      SCOPED_TRACE("game " + std::to_string(g + 1));
      RunToWindow();
      Game played;
      EXPECT_TRUE(game->txtSeal->node()->activeInHierarchy()) << "no seal before the bets";
      played.shown = game->txtSeal->text;
      const int64_t listed = Stats()->sealed().count();
      // Bets open: the secret is not out yet.
      EXPECT_EQ(listed, g);
      EXPECT_TRUE(RunUntil([&] { return game->bgOpentTimer->activeSelf(); }, 30));
      EXPECT_EQ(Stats()->sealed().count(), listed + 1);
      const auto& newest = Stats()->sealed().games().front();
      played.secret = newest.seal.secret();
      played.dice = game->round().Dice();
      EXPECT_EQ(newest.dice, played.dice);
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(game->XucXacBig->GetChild(i)->GetComponent<platform::Image>()->sprite->name,
                  "GUI_" + std::to_string(played.dice[static_cast<size_t>(i)] - 1));
      games.push_back(played);
    }
    return games;
  }
};

// Over many seeds and games: what the table showed before the bets is the start of SHA-256 of
// the secret listed after the reveal, and the dice shown are the rule's dice of that secret.
TEST_F(TableSealTest, TheSealShownBeforeTheBetsMatchesTheSecretAndTheDiceFollowIt) {
  frameSeconds = 1.f / 8;
  for (uint64_t s = 1; s <= 8; ++s) {
    SCOPED_TRACE("seed " + std::to_string(s));
    NewWorld(s);
    for (const Game& played : Play(3)) {
      const std::string seal = SealRule::HexDigest(played.secret);
      EXPECT_EQ(played.shown,
                Core::Util::Utils::ReplaceAll(Text("seal_table"), "{seal}", seal.substr(0, 16)));
      EXPECT_EQ(played.dice, SealRule::DiceByTheRule(played.secret)) << played.secret;
    }
  }
}

// The same seed plays the same games: the same secrets and so the same dice.
TEST_F(TableSealTest, TheSameSeedDrawsTheSameSecrets) {
  frameSeconds = 1.f / 8;
  for (uint64_t s : {3u, 11u}) {
    SCOPED_TRACE("seed " + std::to_string(s));
    NewWorld(s);
    const auto first = Play(2);
    NewWorld(s);
    const auto second = Play(2);
    ASSERT_EQ(first.size(), second.size());
    for (size_t g = 0; g < first.size(); ++g) {
      EXPECT_EQ(first[g].secret, second[g].secret);
      EXPECT_EQ(first[g].dice, second[g].dice);
    }
    EXPECT_NE(first[0].secret, first[1].secret);
  }
}

// The player reaches the secrets by tapping the road and the statistics' Verify tab; the seal
// is taken down in the pause, when no game is sealed.
TEST_F(TableSealTest, TheVerifyPageListsTheRevealedGamesNewestFirst) {
  frameSeconds = 1.f / 8;
  const auto games = Play(2);
  ASSERT_TRUE(world->Tap("Table/Road"));
  world->Advance(0.5);
  ASSERT_TRUE(world->Tap(game->popups.popupThongKe->Path() + "/Pages/BtnVerify"));
  world->Advance(0.2);
  const auto& page = *Stats()->seals;
  ASSERT_TRUE(page.node()->activeInHierarchy());
  EXPECT_FALSE(page.txtEmpty->node()->activeInHierarchy());
  ASSERT_TRUE(page.rows[1].node->activeInHierarchy());
  EXPECT_FALSE(page.rows[2].node->activeInHierarchy());
  EXPECT_EQ(page.rows[0].secret->text, games[1].secret);
  EXPECT_EQ(page.rows[0].number->text, "#2");
  EXPECT_EQ(page.rows[1].secret->text, games[0].secret);
  EXPECT_EQ(page.rows[1].seal->text, SealRule::HexDigest(games[0].secret).substr(0, 16));
  ASSERT_TRUE(RunUntil([&] { return game->popups.popupMessanger->activeInHierarchy(); }, 30));
  EXPECT_FALSE(game->txtSeal->node()->activeInHierarchy());
}

}  // namespace
