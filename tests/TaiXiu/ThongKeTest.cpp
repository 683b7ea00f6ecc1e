/*
 * Drives the dice charts: games go in through ViewXucxac, and the tests inspect the points, lines
 * and recorded values that ThongKe1 keeps for three dice and their total. ChartTest builds a small
 * chart with a chosen number of columns; once these are full, a further game moves the two
 * containers left and the oldest nodes go away. That move takes time, so scrolling tests advance
 * the world before they read the final positions. The last test sends fifty games through the real
 * popup and TaiXiuThongKe::Instance().
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCore/Model/Helper.h"
#include "Scenes/Popups/PopupBuilders.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "TaiXiu/ThongKe1.h"
#include "platform/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"

namespace {

using platform::Node;
using TaiXiu::Game::TaiXiuThongKe;
using TaiXiu::Game::ThongKe1;

// One frame at 60 a second, used to stop just before and just after the end of the 0.1 s scroll.
constexpr float kFrame = 1.f / 60.f;

Node* Point(Node* parent) {
  Node* p = parent->AddChild("Point");
  p->size = {20, 20};
  // Grey is none of the chart's own colours, so a point still grey was not recoloured.
  p->AddComponent<platform::Image>()->color = {0.5f, 0.5f, 0.5f, 1};
  Node* text = p->AddChild("Text");
  text->AddComponent<platform::Label>();
  // Off to begin with, so a visible number proves that the chart switched it on.
  text->SetActive(false);
  return p;
}

Node* Line(Node* parent) {
  Node* l = parent->AddChild("Line");
  l->AddComponent<platform::Image>();
  return l;
}

// A chart panel with a grid of `columns` "doc" lines and a few other children that do not count.
class ChartTest : public ::testing::Test {
 protected:
  void Make(int columns) {
    world.Build([&](Node* root) {
      Node* panel = root->AddChild("ThongKe1");
      chart = panel->AddComponent<ThongKe1>();
      // The chart makes its nodes through these two functions, which is why a test can know a
      // point by its name.
      chart->xucxac = Point;
      chart->line = Line;
      Node* grid = panel->AddChild("Grid");
      for (int i = 0; i < columns; ++i) grid->AddChild("doc");
      // Near misses that the count must leave out: another name, a capital letter and a trailing
      // space.
      grid->AddChild("ngang");
      grid->AddChild("Doc");
      grid->AddChild("doc ");
      chart->listLineTable1 = grid;
      chart->xucxacBig1 = panel->AddChild("Totals");
      chart->xucxacBig2 = panel->AddChild("Dice");
    });
  }
  // Dice 1 to 3 and then the totals; Lines() keeps the same order, and the tests rely on index 3
  // being the totals.
  std::vector<std::vector<Node*>*> Points() {
    return {&chart->listXucXac1, &chart->listXucXac2, &chart->listXucXac3, &chart->listXucxacTong};
  }
  std::vector<std::vector<Node*>*> Lines() {
    return {&chart->listLine1, &chart->listLine2, &chart->listLine3, &chart->listLineTong};
  }

  TestWorld world;
  ThongKe1* chart = nullptr;
};

platform::Color ColorOf(Node* n) { return n->GetComponent<platform::Image>()->color; }
platform::Label* LabelOf(Node* point) {
  return point->GetChild(0)->GetComponent<platform::Label>();
}

void ExpectColor(platform::Color got, platform::Color want) {
  EXPECT_FLOAT_EQ(got.r, want.r);
  EXPECT_FLOAT_EQ(got.g, want.g);
  EXPECT_FLOAT_EQ(got.b, want.b);
  EXPECT_FLOAT_EQ(got.a, want.a);
}

TEST_F(ChartTest, CountsOnlyGridChildrenNamedExactlyDoc) {
  Make(4);
  EXPECT_EQ(chart->lineDocCount, 4);
}

TEST_F(ChartTest, PointsSitAtTheirFaceAndTotalWithTheSeriesColours) {
  Make(5);
  struct Game {
    int d1, d2, d3;
    float y1, y2, y3, yTotal;
  };
  // Faces: -95 + 34 k. Totals: -114 + 34 (6 t - 18) / 15, 13.6 per unit.
  const Game games[] = {{1, 6, 3, -61, 109, 7, -18.8f},
                        {1, 1, 1, -61, -61, -61, -114},
                        {6, 6, 6, 109, 109, 109, 90},
                        {4, 5, 2, 41, 75, -27, -5.2f}};
  for (size_t g = 0; g < std::size(games); ++g) {
    const Game& game = games[g];
    SCOPED_TRACE(g);
    chart->ViewXucxac(game.d1, game.d2, game.d3);
    // Columns are 35 apart, starting at -388.3, so the fourth game sits at -283.3.
    const float x = -388.3f + 35 * static_cast<float>(g);
    const float ys[] = {game.y1, game.y2, game.y3, game.yTotal};
    for (int s = 0; s < 4; ++s) {
      Node* p = Points()[static_cast<size_t>(s)]->back();
      EXPECT_NEAR(p->localPosition.x, x, 1e-3);
      EXPECT_NEAR(p->localPosition.y, ys[s], 1e-3);
      EXPECT_EQ(p->parent(), s == 3 ? chart->xucxacBig1 : chart->xucxacBig2);
    }
    ExpectColor(ColorOf(chart->listXucXac1.back()), {1, 0.972549f, 0.023529412f, 1});
    ExpectColor(ColorOf(chart->listXucXac2.back()), {1, 0, 0.6431373f, 1});
    ExpectColor(ColorOf(chart->listXucXac3.back()), {1, 1, 1, 1});
  }
  // Values are kept in order of play: die 1 showed 1, 1, 6, 4 and the sums were 10, 3, 18, 11.
  EXPECT_EQ(chart->listKetQuaXucxac1, (std::vector<int>{1, 1, 6, 4}));
  EXPECT_EQ(chart->listKetQuaXucxacTong, (std::vector<int>{10, 3, 18, 11}));
}

TEST_F(ChartTest, FirstGameHasNoLinesAndTheSecondJoinsEachSeriesBeneathItsPoints) {
  Make(5);
  chart->ViewXucxac(2, 5, 3);
  for (auto* lines : Lines()) EXPECT_TRUE(lines->empty());
  // From 2, 5, 3 to 6, 1, 3 die 1 climbs, die 2 falls, and die 3 and the total of 10 stay level,
  // so rising, falling and flat lines are checked.
  chart->ViewXucxac(6, 1, 3);
  for (auto* lines : Lines()) ASSERT_EQ(lines->size(), 1u);

  const platform::Color lineColors[] = {
      {1, 0.972549f, 0.023529412f, 1}, {1, 0, 0.6431373f, 1}, {1, 1, 1, 1}, {0, 1, 0.41960785f, 1}};
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    const auto& points = *Points()[static_cast<size_t>(s)];
    Node* line = Lines()[static_cast<size_t>(s)]->front();
    const platform::Vec3 p = points[0]->localPosition, q = points[1]->localPosition;
    // With the pivot at the middle of its left edge, a line starts at its first point, and
    // rotation swings the other end.
    EXPECT_EQ(line->pivot, (platform::Vec2{0, 0.5f}));
    EXPECT_EQ(line->localPosition, p);
    // For die 1 the step is 35 across and 136 up, a length of about 140.4 at about 75.6 degrees.
    EXPECT_NEAR(line->size.x, std::hypot(q.x - p.x, q.y - p.y), 1e-3);
    EXPECT_FLOAT_EQ(line->size.y, 3);
    EXPECT_NEAR(line->localRotation, std::atan2(q.y - p.y, q.x - p.x) * 180 / M_PI, 1e-3);
    ExpectColor(ColorOf(line), lineColors[s]);
    // The line's far end lands on the second point.
    const platform::Vec2 end = line->WorldMatrix().Apply({line->size.x, 0});
    EXPECT_NEAR(end.x, points[1]->position().x, 1e-2);
    EXPECT_NEAR(end.y, points[1]->position().y, 1e-2);
  }
  // Lines come first among the container's children, so points are drawn over them.
  for (Node* container : {chart->xucxacBig1, chart->xucxacBig2}) {
    bool seenPoint = false;
    for (int i = 0; i < container->childCount(); ++i) {
      const bool isPoint = container->GetChild(i)->name() == "Point";
      EXPECT_FALSE(seenPoint && !isPoint) << "a line above a point at " << i;
      seenPoint = seenPoint || isPoint;
    }
  }
}

TEST_F(ChartTest, TotalsAboveTenAreBigAndShowTheirNumber) {
  Make(5);
  chart->ViewXucxac(4, 4, 2);  // 10: small
  chart->ViewXucxac(5, 4, 2);  // 11: big
  Node* small = chart->listXucxacTong[0];
  Node* big = chart->listXucxacTong[1];
  ExpectColor(ColorOf(small), {0.5f, 0.5f, 0.5f, 1});  // the template's own colour
  ExpectColor(LabelOf(small)->color, {1, 0, 0, 1});
  EXPECT_EQ(LabelOf(small)->text, "10");
  EXPECT_TRUE(LabelOf(small)->node()->activeSelf());
  ExpectColor(ColorOf(big), {1, 0, 0, 1});
  ExpectColor(LabelOf(big)->color, {1, 1, 1, 1});
  EXPECT_EQ(LabelOf(big)->text, "11");
  // Dice points keep their label hidden.
  EXPECT_FALSE(LabelOf(chart->listXucXac1[0])->node()->activeSelf());
}

TEST_F(ChartTest, GameAfterAFullGridScrollsEveryChartOneColumnAndDropsTheOldest) {
  constexpr int kColumns = 3;
  Make(kColumns);
  const int dice[][3] = {{1, 2, 3}, {4, 5, 6}, {6, 5, 4}, {2, 2, 2}};
  for (int g = 0; g < kColumns; ++g) chart->ViewXucxac(dice[g][0], dice[g][1], dice[g][2]);
  world.Frame();
  std::vector<float> newestX;
  // A NodeRef can be asked alive() after its node is gone, which a plain pointer cannot.
  std::vector<platform::NodeRef> oldestPoint, oldestLine;
  for (int s = 0; s < 4; ++s) {
    // World position, because the local one does not change when the container slides.
    newestX.push_back(Points()[static_cast<size_t>(s)]->back()->position().x);
    oldestPoint.push_back(Points()[static_cast<size_t>(s)]->front()->ref());
    oldestLine.push_back(Lines()[static_cast<size_t>(s)]->front()->ref());
  }
  EXPECT_FLOAT_EQ(chart->xucxacBig1->localPosition.x, 0);

  chart->ViewXucxac(dice[3][0], dice[3][1], dice[3][2]);
  // Dice 2 and 3 drop theirs at once; die 1 and the totals once their container has moved.
  EXPECT_EQ(chart->listXucXac1.size(), 4u);
  EXPECT_EQ(chart->listXucXac2.size(), 3u);
  EXPECT_EQ(chart->listXucXac3.size(), 3u);
  EXPECT_EQ(chart->listXucxacTong.size(), 4u);
  // One frame short of 0.1 s the container has not yet reached -35; two frames more take it past
  // the end of the move.
  world.Advance(0.1 - kFrame);
  EXPECT_GT(chart->xucxacBig2->localPosition.x, -35);
  world.Advance(2 * kFrame);
  for (Node* container : {chart->xucxacBig1, chart->xucxacBig2})
    EXPECT_NEAR(container->localPosition.x, -35, 1e-3);
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(Points()[static_cast<size_t>(s)]->size(), static_cast<size_t>(kColumns));
    EXPECT_EQ(Lines()[static_cast<size_t>(s)]->size(), static_cast<size_t>(kColumns - 1));
    // The new point is 35 further right inside a container moved 35 left, so it lands where the
    // former newest one stood.
    EXPECT_NEAR(Points()[static_cast<size_t>(s)]->back()->position().x, newestX[s], 1e-3);
    EXPECT_FALSE(oldestPoint[s].alive());
    EXPECT_FALSE(oldestLine[s].alive());
  }
  // The recorded values are never trimmed.
  EXPECT_EQ(chart->listKetQuaXucxacTong.size(), 4u);
}

TEST_F(ChartTest, GamesReportedWithinOneScrollStillScrollOneColumnEach) {
  Make(3);
  // No frame passes between the calls, so the scrolls of games four and five overlap, yet together
  // they must give 2 * -35 = -70.
  for (int g = 0; g < 5; ++g) chart->ViewXucxac(1 + g, 2, 3);  // two past a full grid at once
  world.Advance(0.2);
  for (Node* container : {chart->xucxacBig1, chart->xucxacBig2})
    EXPECT_NEAR(container->localPosition.x, -70, 1e-3);
  for (auto* points : Points()) EXPECT_EQ(points->size(), 3u);
  for (auto* lines : Lines()) EXPECT_EQ(lines->size(), 2u);
  // Games one and two are dropped and the third keeps its own place, -318.3; only the container
  // moves.
  EXPECT_EQ(chart->listXucXac1.front()->localPosition.x, -388.3f + 35 * 2);
}

// The real popup: 21 columns, reports reach it while it is parked, and however many games are
// played the drawn objects stay bounded.
TEST(ThongKePopup, RecordsEveryGameWhileHiddenAndStaysBounded) {
  TestWorld world;
  Node* popup = nullptr;
  world.Build([&](Node* root) { popup = Scenes::Popups::BuildPopupThongKe(root); });
  ASSERT_EQ(TaiXiuThongKe::Instance(), popup->GetComponent<TaiXiuThongKe>());
  auto* chart = world.Find("PopupThongKeHolder/PopupThongKe/ThongKe1")->GetComponent<ThongKe1>();
  EXPECT_EQ(chart->lineDocCount, 21);

  for (int g = 0; g < 50; ++g) {
    // The remainders keep the dice within 1 to 6: g = 7 gives 2, 2, 6.
    TaiXiuThongKe::Instance()->ViewXucxac(g % 6 + 1, (g / 6) % 6 + 1, (g * 5) % 6 + 1);
    // Longer than one scroll, so a move is over before the next game is reported.
    world.Advance(0.2);
  }
  EXPECT_FLOAT_EQ(popup->localPosition.y, 2000);
  EXPECT_EQ(chart->listKetQuaXucxac3.size(), 50u);
  // Three dice with 21 points and 20 lines each make 123 nodes, though fifty games were played.
  EXPECT_EQ(chart->xucxacBig2->childCount(), 3 * 21 + 3 * 20);
  EXPECT_EQ(chart->xucxacBig1->childCount(), 21 + 20);
  // The first 21 games fill the grid and the other 29 scroll it by 35 each, to -1015.
  EXPECT_NEAR(chart->xucxacBig1->localPosition.x, -35 * (50 - 21), 1e-2);

  // Every point on show lies inside the grid.
  TaiXiuThongKe::Instance()->Open();
  world.Advance(0.4);
  Node* grid = chart->listLineTable1;
  const float left = grid->GetChild(0)->position().x, right = grid->GetChild(20)->position().x;
  for (Node* p : chart->listXucxacTong) {
    EXPECT_GE(p->position().x, left - 1e-2);
    EXPECT_LE(p->position().x, right + 1e-2);
  }
  EXPECT_NEAR(chart->listXucxacTong.back()->position().x, right, 1e-2);
}

}  // namespace
