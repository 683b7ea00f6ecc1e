#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <vector>

#include "GameLogic/CardId.h"
#include "SourthCard/CardTableFixture.h"

namespace {

using SourthCard::Game::Card;
using SourthCard::Game::CardId;
using SourthCard::Game::Player;
using SourthCard::Game::TableManager;

class CardDealTest : public CardTableFixture {};

TEST_F(CardDealTest, TheHumanSitsWithTheProfileAndTheOthersWithMadeUpPlayers) {
  NewWorld(5);
  StoreProfile(5000);
  Open();
  EXPECT_EQ(Seat(0)->txtUserName->text, "Tester");
  EXPECT_EQ(Seat(0)->txtGold->text, "5K");
  EXPECT_EQ(Seat(0)->PathAvatar(), "GUI_7");
  for (int k = 1; k < 4; ++k) {
    EXPECT_FALSE(Seat(k)->UserName().empty()) << "seat " << k;
    // The entry gold of 600 times 500 to 999.
    EXPECT_GE(Seat(k)->Gold(), 600 * 500) << "seat " << k;
    EXPECT_LE(Seat(k)->Gold(), 600 * 999) << "seat " << k;
    EXPECT_EQ(Seat(k)->Gold() % 600, 0) << "seat " << k;
  }
}

TEST_F(CardDealTest, DealsThirteenDistinctCardsToEachSeatOneAtATime) {
  NewWorld(5);
  StoreProfile(5000);
  Open();
  ASSERT_TRUE(world->Tap("Hud/BtnReady"));
  EXPECT_FALSE(world->Find("Hud/BtnReady")->activeInHierarchy());
  world->Advance(1.0);
  int dealt = 0;
  for (int k = 0; k < 4; ++k) dealt += static_cast<int>(Seat(k)->listCard.size());
  EXPECT_NEAR(dealt, 10, 1) << "one card every 0.1 s";
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(static_cast<int>(Seat(k)->listCard.size()), dealt / 4 + (k < dealt % 4 ? 1 : 0))
        << "round the table from seat 0: seat " << k;

  ASSERT_TRUE(RunUntil([this] { return table->StartGame; }, 10));
  EXPECT_TRUE(table->listID.empty()) << "the pool is empty";
  std::set<int> all;
  for (int k = 0; k < 4; ++k) {
    const std::vector<int> hand = Seat(k)->HandIds();
    EXPECT_EQ(hand.size(), 13u) << "seat " << k;
    EXPECT_EQ(std::set<int>(hand.begin(), hand.end()).size(), 13u) << "seat " << k;
    all.insert(hand.begin(), hand.end());
  }
  EXPECT_EQ(all.size(), 52u) << "every card dealt once";
  EXPECT_EQ(*all.begin(), CardId::kLowest);
  EXPECT_EQ(*all.rbegin(), CardId::kHighest);

  world->Advance(1.5);
  // The human player's cards lie 40 apart and face up; a computer's are a stack, face down,
  // with its count on a badge.
  const auto& mine = Seat(0)->listCard;
  for (size_t k = 1; k < mine.size(); ++k)
    EXPECT_NEAR(mine[k]->rest().x - mine[k - 1]->rest().x, Player::kCardStep, 1e-3);
  for (const Card* card : mine) EXPECT_TRUE(card->isShow);
  for (int seat = 1; seat < 4; ++seat) {
    const auto& theirs = Seat(seat)->listCard;
    for (size_t k = 1; k < theirs.size(); ++k)
      EXPECT_NEAR(theirs[k]->rest().x - theirs[k - 1]->rest().x, Player::kStackStep, 1e-3);
    for (const Card* card : theirs) EXPECT_FALSE(card->isShow);
    EXPECT_EQ(Seat(seat)->txtCountCard->text, "13");
  }
}

// Each card of the pool is as likely to reach each seat: 4000 deals, in the order the table
// deals (seats 0 to 3, thirteen times), with a chi-square test over the 52 x 4 counts. A draw
// that kept the pool's last card for the end would always give it to seat 3.
TEST(CardDraw, EveryCardGoesToEverySeatAlike) {
  TestWorld world(11);
  constexpr int kDeals = 4000;
  std::array<std::array<int, 4>, 52> counts{};
  for (int deal = 0; deal < kDeals; ++deal) {
    std::vector<int> pool(52);
    std::iota(pool.begin(), pool.end(), 0);
    std::set<int> seen;
    for (int n = 0; n < 52; ++n) {
      const int deckId = TableManager::DrawCard(pool);
      ASSERT_GE(deckId, 0);
      ASSERT_TRUE(seen.insert(deckId).second) << "drawn twice";
      ++counts[static_cast<size_t>(deckId)][static_cast<size_t>(n % 4)];
    }
    ASSERT_TRUE(pool.empty());
    EXPECT_EQ(TableManager::DrawCard(pool), -1) << "an empty pool gives nothing";
  }
  const double expected = kDeals / 4.0;
  double chiSquare = 0;
  for (const auto& card : counts)
    for (int c : card) chiSquare += (c - expected) * (c - expected) / expected;
  // 156 degrees of freedom: the mean is 156 and a fair draw passes 260 about once in a million.
  EXPECT_LT(chiSquare, 260);
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_GT(counts[51][static_cast<size_t>(seat)], kDeals / 5) << "the pool's last card";
}

}  // namespace
