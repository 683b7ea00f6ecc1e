// The road of results at the table: games played through the table's own flow on virtual time,
// their dice scripted under the bowl, and the road read off the built screen.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "../Games/TableFixture.h"
#include "GameCore/UI/PageTabs.h"
#include "TaiXiu/RowThongKe.h"
#include "TaiXiu/Stats/DiceRecord.h"
#include "TaiXiu/Stats/FairnessPage.h"
#include "TaiXiu/Stats/RoadStrip.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/Prefs.h"
#include "platform/ui/Image.h"

namespace {

using platform::Color;
using platform::Node;
using TaiXiu::Game::RoadStrip;
using TaiXiu::Game::RowThongKe;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

class RoadTableTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    Core::Model::LaunchOptions::lang() = "en";
  }

  RoadStrip* Road() const { return game->roadStrip; }

  // Plays one game at the table with these dice under the bowl, up to its settlement.
  void Play(int d1, int d2, int d3) {
    RunToWindow();
    game->round().SetDice(d1, d2, d3);
    bool settled = false;
    platform::Subscription onSettled =
        game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>&) { settled = true; });
    ASSERT_TRUE(RunUntil([&] { return settled; }, 40));
    onSettled.Cancel();
  }

  // What a road column shows, cell by cell: its total, a t for the triple's ring, and its
  // colour: R red (big), W white (small), G green (neither); "" for a column not in use.
  std::string Column(size_t i) const {
    RowThongKe* row = Road()->columns.at(i);
    std::string text;
    for (Node* cell : row->listChild) {
      if (!cell->activeSelf()) break;
      const Color c = cell->GetComponent<platform::Image>()->color;
      auto* label = cell->GetChild(0)->GetComponent<platform::Label>();
      if (!text.empty()) text += ' ';
      text += c == kRed ? 'R' : c == kWhite ? 'W' : c == RoadStrip::kNeitherColor ? 'G' : '?';
      text += label->node()->activeSelf() ? label->text : "";
      if (cell->GetChild(1)->activeSelf()) text += 't';
    }
    return text;
  }

  std::string Counts(const std::array<platform::Label*, 3>& labels) const {
    return labels[0]->text + "/" + labels[1]->text + "/" + labels[2]->text;
  }
};

TEST_F(RoadTableTest, EachGameAddsACellAndAChangeOfSideStartsAColumn) {
  Open();
  EXPECT_TRUE(Road()->txtEmpty->node()->activeInHierarchy());
  EXPECT_EQ(Column(0), "");
  const int games[][3] = {
      {2, 5, 6},  // 13: big
      {4, 4, 4},  // 12: big, and a triple
      {1, 2, 3},  // 6: small
      {1, 1, 1},  // 3: neither side wins, a triple
      {6, 5, 1},  // 12: big
  };
  for (const auto& g : games) Play(g[0], g[1], g[2]);

  EXPECT_EQ(Column(0), "R13 R12t");
  EXPECT_EQ(Column(1), "W6");
  EXPECT_EQ(Column(2), "G3t");
  EXPECT_EQ(Column(3), "R12");
  EXPECT_EQ(Column(4), "");
  EXPECT_FALSE(Road()->txtEmpty->node()->activeInHierarchy());
  EXPECT_EQ(world->TextOf("Table/Road/TxtStreak"), "Big × 1");
  // Big, small, triple: 4-4-4 counts as big, as the board pays it, and as a triple.
  EXPECT_EQ(Counts(Road()->shortCounts), "3/1/2");
  EXPECT_EQ(Counts(Road()->longCounts), "3/1/2");
  // The columns stand left to right in the order they were played.
  for (size_t i = 1; i < Road()->columns.size(); ++i)
    EXPECT_LT(Road()->columns[i - 1]->node()->localPosition.x,
              Road()->columns[i]->node()->localPosition.x);
}

TEST_F(RoadTableTest, ATapOnTheRoadOpensTheStatisticsAndTheRoadOutlivesThePopup) {
  Open();
  Play(6, 6, 5);
  Play(6, 6, 4);
  const std::string before = Column(0);
  ASSERT_EQ(before, "R17 R16");
  auto* stats = game->popups.popupThongKe->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
  ASSERT_FALSE(stats->isOpen());
  ASSERT_TRUE(world->Tap("Table/Road"));
  EXPECT_TRUE(stats->isOpen());
  world->Advance(1);
  stats->Close();
  world->Advance(1);
  EXPECT_FALSE(stats->isOpen());
  EXPECT_EQ(Column(0), before);
  EXPECT_EQ(world->TextOf("Table/Road/TxtStreak"), "Big × 2");
  // A tap on a cell of the road reaches the road too.
  ASSERT_TRUE(world->Tap(Road()->columns[0]->listChild[0]->Path()));
  EXPECT_TRUE(stats->isOpen());
}

TEST_F(RoadTableTest, AFullRoadScrollsOneColumnForEachNewRun) {
  Open();
  const size_t places = Road()->columns.size();
  ASSERT_GE(places, 4u);
  std::vector<float> xs;
  for (RowThongKe* row : Road()->columns) xs.push_back(row->node()->localPosition.x);
  // Big and small in turn: one column a game; five columns more than the road has places. The
  // totals say which game a cell holds: game k shows 4 + k % 7 when small and 11 + k % 7 when
  // big.
  const int runs = static_cast<int>(places) + 5;
  auto dice = [](int k) -> std::array<int, 3> {
    const int total = (k % 2 ? 11 : 4) + k % 7;
    const int d1 = std::min(6, total - 2), d2 = std::min(6, total - d1 - 1);
    return {d1, d2, total - d1 - d2};
  };
  for (int k = 0; k < runs; ++k) {
    const auto d = dice(k);
    Road()->Add(d[0], d[1], d[2]);
  }
  // A game that goes on the newest run fills the rightmost column, without a scroll.
  const auto extra = dice(runs - 1);
  Road()->Add(extra[0], extra[1], extra[2]);

  for (size_t i = 0; i < places; ++i) {
    const int k = static_cast<int>(i) + 5;
    const auto d = dice(k);
    std::string expected = std::string(k % 2 ? "R" : "W") + std::to_string(d[0] + d[1] + d[2]);
    if (k == runs - 1) expected += " " + expected;
    EXPECT_EQ(Column(i), expected) << "place " << i;
    // Whichever row shows it, a place stays where it was.
    EXPECT_FLOAT_EQ(Road()->columns[i]->node()->localPosition.x, xs[i]);
  }
  // Drawn again from the record, the road looks the same.
  std::vector<std::string> shown;
  for (size_t i = 0; i < places; ++i) shown.push_back(Column(i));
  Road()->Show();
  for (size_t i = 0; i < places; ++i) EXPECT_EQ(Column(i), shown[i]);
}

TEST_F(RoadTableTest, EveryGameReachesTheFairnessPageAndTheAllTimeCountsAreFlushedAtSettlement) {
  // Counts an earlier run left in the store: ten games of 1-2-3.
  platform::Prefs::SetString("dice_faces0", "10,10,10,0,0,0");
  platform::Prefs::SetString("dice_totals0", "0,0,0,10,0,0,0,0,0,0,0,0,0,0,0,0");
  Open();
  Play(3, 3, 3);
  Play(1, 2, 6);
  auto* stats = game->popups.popupThongKe->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
  EXPECT_EQ(stats->visit().Games(), 2);
  EXPECT_EQ(stats->visit().FaceCount(3), 3);
  EXPECT_EQ(stats->visit().TotalCount(9), 2);
  // Flushed with the gold after the settlement: what a killed process finds.
  const auto& saved = world->store().Saved();
  ASSERT_TRUE(saved.count("dice_faces0"));
  EXPECT_EQ(std::get<std::string>(saved.at("dice_faces0")), "11,11,13,0,0,1");
  EXPECT_EQ(std::get<std::string>(saved.at("dice_totals0")), "0,0,0,10,0,0,2,0,0,0,0,0,0,0,0,0");

  // The page is one tap away in the popup, and shows the visit's counts.
  stats->Open();
  world->Advance(0.5);
  Node* page = stats->fairness->node();
  EXPECT_FALSE(page->activeInHierarchy());
  ASSERT_TRUE(world->Tap(stats->node()->Path() + "/Pages/BtnFairness"));
  EXPECT_TRUE(page->activeInHierarchy());
  EXPECT_FALSE(stats->thongke1->activeInHierarchy());
  EXPECT_EQ(stats->fairness->faceBars[2].count->text, "3");
  EXPECT_EQ(stats->fairness->totalBars[9 - 3].count->text, "2");
  EXPECT_EQ(stats->fairness->txtGames->text, "2 games");
  EXPECT_EQ(stats->fairness->txtVerdict->text, "Too few games to judge yet: 2 of the 10 it takes");
  // A game played while the page is open reaches it at once.
  stats->Close();
  world->Advance(1);
  Play(6, 6, 6);
  stats->Open();
  world->Advance(0.5);
  EXPECT_TRUE(page->activeInHierarchy()) << "the popup opens on the page it was left at";
  EXPECT_EQ(stats->fairness->faceBars[5].count->text, "4");
  // All time: the earlier run's games and this visit's three.
  ASSERT_TRUE(world->Tap(page->Path() + "/Scope/BtnAllTime"));
  EXPECT_EQ(stats->fairness->txtGames->text, "13 games");
  EXPECT_EQ(stats->fairness->faceBars[0].count->text, "11");
  EXPECT_EQ(stats->fairness->totalBars[6 - 3].count->text, "10");
  EXPECT_FALSE(stats->fairness->txtFigure->text.empty());
  EXPECT_EQ(stats->fairness->txtVerdict->text, Text("fair_unusual"))
      << "faces 4 and 5 never came up in 39 dice";
  ASSERT_TRUE(world->Tap(page->Path() + "/Scope/BtnVisit"));
  EXPECT_EQ(stats->fairness->txtGames->text, "3 games");
  ASSERT_TRUE(world->Tap(stats->node()->Path() + "/Pages/BtnCharts"));
  EXPECT_TRUE(stats->thongke1->activeInHierarchy());
  EXPECT_FALSE(page->activeInHierarchy());
}

}  // namespace
