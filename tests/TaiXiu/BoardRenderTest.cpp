#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/View/SceneBase.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "TaiXiu/Chips/Chips.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

namespace {

using platform::Color;
using platform::Node;
using platform::Rect;
using platform::Vec2;
using TaiXiu::Game::DoorUtil;

// The board drawn by the software renderer, with piles of chips on some of its doors.
class BoardRenderTest : public ::testing::TestWithParam<Vec2> {
 protected:
  void SetUp() override {
    const Vec2 window = GetParam();
    world = std::make_unique<SoftwareWorld>(static_cast<int>(window.x), static_cast<int>(window.y));
    ASSERT_TRUE(world->target().ok());
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterDiskShakeScene(world->engine().scenes());
    world->Load("DiskShakeScene");
    game = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
    ASSERT_NE(game, nullptr);
  }

  void Run(double seconds) {
    const double end = world->engine().time() + seconds;
    while (world->engine().time() < end) world->engine().Tick(1.f / 60.f);
  }

  // Colours over a door's rectangle, every `step` canvas units.
  std::vector<Color> Picture(Node* door, float step = 1.5f) {
    world->Draw();
    world->Settle();
    const Rect r = door->LocalRect();
    std::vector<Color> colours;
    for (float x = r.x + 1; x < r.x + r.w - 1; x += step)
      for (float y = r.y + 1; y < r.y + r.h - 1; y += step)
        colours.push_back(world->PixelAt(door->WorldMatrix().Apply({x, y})));
    return colours;
  }

  static void ShowCaptions(Node* door, bool shown) {
    for (auto& caption : door->children()) caption->SetActive(shown);
  }

  std::unique_ptr<SoftwareWorld> world;
  TaiXiu::Game::GameTaiXiu* game = nullptr;
};

// Chips pile up in a corner of their door and the amounts sit clear of the captions: what the
// door is (its number, dice or name) and what it pays stay as readable as on a bare board.
TEST_P(BoardRenderTest, ChipsPileInACornerOfTheirDoorAndLeaveItsCaptionsReadable) {
  const int doors[] = {DoorUtil::kSmall,        2,
                       DoorUtil::kAnyTriple,    DoorUtil::TotalDoor(10),
                       DoorUtil::TotalDoor(17), DoorUtil::FaceDoor(5),
                       DoorUtil::kBig};
  Protocol::LoginResult::ResetGold(10'000'000);
  game->PlayerInfoUpdate();
  for (int i = 0; i < 60 * 60 && !Brivane::Config::GameStatic::isStartGame(); ++i)
    world->engine().Tick(1.f / 60.f);
  ASSERT_TRUE(Brivane::Config::GameStatic::isStartGame());
  game->CancelInvoke("UserAutoBet");
  Run(2.2);
  // Only the player's chips from here on: eight on each door, a pile as high as it grows.
  for (int d : doors)
    for (int k = 0; k < 8; ++k) {
      world->engine().PushTap(game->arrDoorBet[static_cast<size_t>(d)]->position().xy());
      world->engine().Tick(1.f / 60.f);
    }
  Run(1);
  TaiXiu::Game::PlayerTaiXiu* me = game->Seat(0);
  ASSERT_EQ(me->listChipsPlayed.size(), 8u * std::size(doors));
  world->Draw();
  world->Save("board_chips_" + std::to_string(static_cast<int>(GetParam().x)) + ".png");

  for (int d : doors) {
    SCOPED_TRACE("door " + std::to_string(d));
    Node* door = game->arrDoorBet[static_cast<size_t>(d)];
    const Rect r = door->LocalRect();
    for (Node* chip : me->listChipsPlayed)
      if (chip->GetComponent<TaiXiu::Chips::Chips>()->door == door) {
        const Vec2 at = door->WorldMatrix().Inverse().Apply(chip->position().xy());
        EXPECT_TRUE(r.Contains(at)) << "the chip lies on its door";
      }
    TaiXiu::Game::DoorBet* bet = game->Door(d);
    auto showAmounts = [&](bool shown) {
      bet->txtTotalGoldBet->node()->SetActive(shown);
      bet->txtMeGoldBet->node()->SetActive(shown);
    };
    auto showChips = [&](bool shown) {
      for (Node* chip : me->listChipsPlayed) chip->SetActive(shown);
    };
    const std::vector<Color> everything = Picture(door);
    showChips(false);
    showAmounts(false);
    const std::vector<Color> captions = Picture(door);
    ShowCaptions(door, false);
    const std::vector<Color> blank = Picture(door);
    ShowCaptions(door, true);
    showChips(true);
    showAmounts(true);
    // The captions' ink: where they change the bare door. Neither a chip nor an amount lies on
    // any of it.
    int ink = 0, covered = 0;
    for (size_t i = 0; i < captions.size(); ++i) {
      if (ColorDistance(captions[i], blank[i]) < 0.3f) continue;
      ++ink;
      if (ColorDistance(everything[i], captions[i]) > 0.3f) ++covered;
    }
    EXPECT_GT(ink, 20) << "the door has captions to read";
    EXPECT_EQ(covered, 0) << "of " << ink << " points of ink";
    int shown = 0;
    for (size_t i = 0; i < captions.size(); ++i)
      if (ColorDistance(everything[i], captions[i]) > 0.3f) ++shown;
    EXPECT_GT(shown, 50) << "the pile and the amounts are seen";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardRenderTest, testing::Values(Vec2{1280, 720}, Vec2{800, 480}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
