// The road of results and the fairness page drawn by the software renderer, at the two window
// sizes the game must read well at and in both languages; the pictures are kept under the build
// folder for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/UI/PageTabs.h"
#include "GameCore/View/SceneBase.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "Scenes/Palette.h"
#include "TaiXiu/Fair/DiceSeal.h"
#include "TaiXiu/Fair/SealPage.h"
#include "TaiXiu/Fair/SealedGames.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/RowThongKe.h"
#include "TaiXiu/Stats/FairnessPage.h"
#include "TaiXiu/Stats/RoadStrip.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "platform/Node.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

using platform::Color;
using platform::Node;

bool Reddish(Color c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; }
bool Whitish(Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool Greenish(Color c) { return c.g > 0.55f && c.g > c.r + 0.2f && c.g > c.b + 0.1f; }
bool Goldish(Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.6f; }
bool Near(Color a, Color b) { return ColorDistance(a, b) < 0.12f; }

struct Look {
  int width, height;
  const char* lang;
};

class RoadRenderTest : public ::testing::TestWithParam<Look> {
 protected:
  void SetUp() override {
    const Look look = GetParam();
    world = std::make_unique<SoftwareWorld>(look.width, look.height);
    ASSERT_TRUE(world->target().ok());
    Core::Model::LaunchOptions::lang() = look.lang;
    Scenes::RegisterDiskShakeScene(world->engine().scenes());
    world->Load("DiskShakeScene");
    game = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
    ASSERT_NE(game, nullptr);
    stats = game->popups.popupThongKe->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
  }

  std::string Name(const std::string& what) const {
    const Look look = GetParam();
    return what + "_" + std::to_string(look.width) + "x" + std::to_string(look.height) + "_" +
           look.lang + ".png";
  }

  // Colour at the centre of a cell of the road, as drawn: through the centre of its label when
  // it shows a number, so a point beside the digits.
  Color CellColour(size_t column, size_t row) const {
    Node* cell = game->roadStrip->columns[column]->listChild[row];
    const float r = cell->size.x * 0.36f;
    return world->PixelAt(cell->WorldMatrix().Apply({-r, 0}));
  }

  // One game to the road and the statistics, as the table reports it at the reveal.
  void Report(int d1, int d2, int d3) {
    game->roadStrip->Add(d1, d2, d3);
    stats->ViewXucxac(d1, d2, d3);
  }

  std::unique_ptr<SoftwareWorld> world;
  TaiXiu::Game::GameTaiXiu* game = nullptr;
  TaiXiu::Game::TaiXiuThongKe* stats = nullptr;
};

TEST_P(RoadRenderTest, TheRoadShowsBigRedSmallWhiteNeitherGreenAndTheTripleMark) {
  world->Frames(2);
  world->Settle();
  // Before any game the road's places are dark felt.
  const Color empty = CellColour(0, 0);
  EXPECT_LT(Luma(empty), 0.35f) << empty.r << "," << empty.g << "," << empty.b;
  const int games[][3] = {{6, 5, 2}, {6, 6, 1}, {4, 4, 4}, {1, 2, 2}, {6, 6, 6}, {2, 3, 4}};
  for (const auto& g : games) Report(g[0], g[1], g[2]);
  world->Settle();
  world->Save(Name("road"));

  EXPECT_PRED1(Reddish, CellColour(0, 0));
  EXPECT_PRED1(Reddish, CellColour(0, 2));
  EXPECT_PRED1(Whitish, CellColour(1, 0));
  EXPECT_PRED1(Greenish, CellColour(2, 0));
  EXPECT_PRED1(Whitish, CellColour(3, 0));
  EXPECT_LT(Luma(CellColour(4, 0)), 0.35f) << "a place not yet in use stays dark";
  // The triple's mark is gold, on the cell of 4-4-4 and not on the one of 6-6-1 above it.
  const auto markAt = [&](size_t row) {
    Node* cell = game->roadStrip->columns[0]->listChild[row];
    return world->PixelAt(cell->GetChild(1)->WorldMatrix().Apply({0, 0}));
  };
  EXPECT_PRED1(Goldish, markAt(2));
  EXPECT_FALSE(Goldish(markAt(1)));
  EXPECT_EQ(world->Find("Table/Road/TxtStreak")->GetComponent<platform::Label>()->text,
            Core::Model::Helper::GetText("road_small") + " × 1");
}

TEST_P(RoadRenderTest, TheFairnessPageDrawsBarsToTheCountsAndTheFairMarks) {
  // 12 games: face 6 comes up on half the dice, face 1 never.
  for (int i = 0; i < 12; ++i) Report(6, i % 2 ? 6 : 2, 3 + i % 3);
  stats->Open();
  world->Frames(40);
  auto* tabs = world->Find(stats->node()->Path() + "/Pages")->GetComponent<Core::UI::PageTabs>();
  tabs->Select(1);
  world->Frames(2);
  world->Settle();
  world->Save(Name("fairness"));

  auto& page = *stats->fairness;
  Node* six = page.faceBars[5].fill;
  Node* four = page.faceBars[3].fill;
  EXPECT_GT(six->size.y, four->size.y);
  EXPECT_FALSE(page.faceBars[0].fill->activeSelf()) << "no bar for a face never seen";
  // Inside the tallest bar it is drawn in the bar's colour; above the shorter one, above its
  // gold mark, the felt shows.
  const Color inside = world->PixelAt(six->WorldMatrix().Apply({0, six->size.y * 0.8f}));
  EXPECT_PRED2(Near, inside, six->GetComponent<platform::Image>()->color);
  const float above = std::max(four->size.y, page.faceBars[3].expected->localPosition.y) + 30;
  EXPECT_LT(Luma(world->PixelAt(four->WorldMatrix().Apply({0, above}))), 0.4f);
  Node* mark = page.faceBars[0].expected;
  EXPECT_PRED1(Goldish, world->PixelAt(mark->WorldMatrix().Apply({0, 0})));
  EXPECT_EQ(page.faceBars[5].count->text, "18");
  EXPECT_EQ(page.faceBars[5].expectedText->text,
            Core::Model::Helper::lang() == "vi" ? "6,0" : "6.0");
  EXPECT_EQ(page.txtVerdict->text, Core::Model::Helper::GetText("fair_unusual"));
}

// The verify page lists the newest games with their secrets and seals under the rule, which keeps
// to its own lines: nothing cream of it reaches the muted header row.
TEST_P(RoadRenderTest, TheVerifyPageListsEachGamesSecretUnderTheRule) {
  using TaiXiu::Game::DiceSeal;
  std::vector<DiceSeal> seals;
  for (size_t i = 0; i < TaiXiu::Game::SealedGames::kKept + 2; ++i) {
    seals.push_back(DiceSeal::Draw());
    stats->ViewSeal(seals.back(), seals.back().Dice());
  }
  stats->Open();
  world->Frames(40);
  auto* tabs = world->Find(stats->node()->Path() + "/Pages")->GetComponent<Core::UI::PageTabs>();
  tabs->Select(2);
  world->Frames(2);
  world->Settle();
  world->Save(Name("verify"));

  const auto& page = *stats->seals;
  ASSERT_EQ(page.rows.size(), TaiXiu::Game::SealedGames::kKept);
  for (size_t r = 0; r < page.rows.size(); ++r) {
    const DiceSeal& seal = seals[seals.size() - 1 - r];
    EXPECT_TRUE(page.rows[r].node->activeInHierarchy()) << "row " << r;
    EXPECT_EQ(page.rows[r].secret->text, seal.secret()) << "row " << r;
    EXPECT_EQ(page.rows[r].seal->text, seal.ShortSeal()) << "row " << r;
    EXPECT_EQ(page.rows[r].number->text, "#" + std::to_string(seals.size() - r)) << "row " << r;
  }
  EXPECT_FALSE(page.txtEmpty->node()->activeInHierarchy());
  // The rule's lines stay above the header row.
  Node* head = world->Find(page.node()->Path() + "/HeadSecret");
  const platform::Vec2 left = page.node()->WorldMatrix().Apply({-470, head->localPosition.y});
  const platform::Vec2 right = page.node()->WorldMatrix().Apply({470, head->localPosition.y});
  int cream = 0;
  for (float x = left.x; x <= right.x; x += 1)
    for (float dy = -4; dy <= 4; dy += 1)
      if (ColorDistance(world->PixelAt({x, left.y + dy}), Scenes::Palette::kCream) < 0.2f) ++cream;
  EXPECT_EQ(cream, 0) << "the rule runs into the header row";
}

INSTANTIATE_TEST_SUITE_P(Windows, RoadRenderTest,
                         ::testing::Values(Look{1280, 720, "en"}, Look{800, 480, "en"},
                                           Look{1280, 720, "vi"}, Look{800, 480, "vi"}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height) + "_" + info.param.lang;
                         });

}  // namespace
