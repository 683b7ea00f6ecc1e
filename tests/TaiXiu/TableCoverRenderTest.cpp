// The table drawn by the software renderer in the states a long visit reaches, against the same
// frames drawn part by part: under the house advert, where the parts it covers are left out, and
// with a full road of results, which is copied as one kept picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/View/SceneBase.h"
#include "Popups/HouseAdvert.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Stats/RoadStrip.h"
#include "platform/Random.h"
#include "platform/sdl/SoftwareWorld.h"

namespace {

// The whole picture on the target, one ARGB pixel a value.
std::vector<uint32_t> Pixels(SoftwareWorld& world) {
  std::vector<uint32_t> pixels(static_cast<size_t>(world.target().width()) *
                               static_cast<size_t>(world.target().height()));
  SDL_RenderReadPixels(world.target().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                       world.target().width() * 4);
  return pixels;
}

// The largest difference of one channel between two pictures, and how many pixels differ.
struct Difference {
  int most = 0;
  size_t pixels = 0;
};
Difference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  Difference d;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++d.pixels;
    for (int shift = 0; shift < 32; shift += 8)
      d.most = std::max(d.most, std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                                         static_cast<int>((b[i] >> shift) & 0xff)));
  }
  return d;
}

class TableCoverRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<SoftwareWorld>();
    ASSERT_TRUE(world->target().ok());
    Core::Model::LaunchOptions::lang() = "en";
    Scenes::RegisterDiskShakeScene(world->engine().scenes());
    world->Load("DiskShakeScene");
    game = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
    ASSERT_NE(game, nullptr);
  }

  // Games straight to the road, with dice of every kind.
  void PlayToRoad(int games) {
    for (int i = 0; i < games; ++i)
      game->roadStrip->Add(platform::Random::Range(1, 6), platform::Random::Range(1, 6),
                           platform::Random::Range(1, 6));
  }

  std::unique_ptr<SoftwareWorld> world;
  TaiXiu::Game::GameTaiXiu* game = nullptr;
};

TEST_F(TableCoverRenderTest, UnderTheAdvertTheTableIsLeftOutAndThePictureIsTheSame) {
  PlayToRoad(40);
  auto* advert = Brivane::Popups::HouseAdvert::Current();
  ASSERT_NE(advert, nullptr);
  advert->countdownSeconds = 3600;
  advert->Show({});
  world->Frames(20);
  world->Settle();
  const std::vector<uint32_t> leftOut = Pixels(*world);
  const size_t drawn = world->engine().drawList().lastDrawn();
  const size_t covered = world->engine().drawList().lastCovered();
  world->engine().drawList().SetDropCovered(false);
  world->Settle();
  const std::vector<uint32_t> everything = Pixels(*world);
  world->Save("table_under_advert.png");

  const Difference d = Compare(leftOut, everything);
  EXPECT_EQ(d.pixels, 0u) << "up to " << d.most << " apart";
  EXPECT_GT(covered, 5 * drawn) << "the table under the sheet is drawn for nothing";
  // The table's rules keep running under the advert: its betting window opens or closes.
  const bool betting = Brivane::Config::GameStatic::isStartGame();
  for (int i = 0; i < 60 && Brivane::Config::GameStatic::isStartGame() == betting; ++i)
    world->Frames(30);
  EXPECT_NE(Brivane::Config::GameStatic::isStartGame(), betting);
}

TEST_F(TableCoverRenderTest, AFullRoadIsCopiedAsOnePictureThatLooksAsItsPartsDo) {
  world->Frames(2);
  world->Settle();
  PlayToRoad(1);
  world->Frames(2);
  world->Settle();
  const size_t firstGame = world->renderer().frameItems();

  PlayToRoad(999);
  world->Frames(2);
  world->Settle();
  const size_t thousandGames = world->renderer().frameItems();
  const std::vector<uint32_t> kept = Pixels(*world);
  world->renderer().SetKeepPictures(false);
  world->Settle();
  const std::vector<uint32_t> parts = Pixels(*world);
  const size_t partByPart = world->renderer().frameItems();
  world->Save("table_full_road.png");

  EXPECT_LE(thousandGames * 10, firstGame * 11) << firstGame << " then " << thousandGames;
  EXPECT_GT(partByPart, thousandGames + 40) << "the road's cells are drawn one by one";
  // Colours blended onto the picture's clear pixels and then onto the table round once more
  // than when blended onto the table at once: a step or two of 255 at most, nothing else.
  const Difference d = Compare(kept, parts);
  EXPECT_LE(d.most, 2);

  // A game added changes the picture.
  world->renderer().SetKeepPictures(true);
  world->Settle();
  const std::vector<uint32_t> before = Pixels(*world);
  PlayToRoad(1);
  world->Frames(2);
  world->Settle();
  EXPECT_GT(Compare(before, Pixels(*world)).pixels, 20u);
}

}  // namespace
