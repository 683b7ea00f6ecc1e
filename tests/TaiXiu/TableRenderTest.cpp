#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BrivaneCore/Config/GameStatic.h"
#include "GameCore/Dialog/DialogHandler.h"
#include "GameCore/Model/Helper.h"
#include "GameCore/Model/LaunchOptions.h"
#include "GameCore/Model/SoundManager.h"
#include "GameCore/View/SceneBase.h"
#include "Popups/PopupHelpPage.h"
#include "Protocol/LoginResult.h"
#include "Scenes/BuildDiskShakeScene.h"
#include "TaiXiu/Games/GameTaiXiu.h"
#include "TaiXiu/Games/TableGuide.h"
#include "TaiXiu/Object/DoorBet.h"
#include "TaiXiu/Object/DoorUtil.h"
#include "TaiXiu/Player/PlayerTaiXiu.h"
#include "TaiXiu/TaiXiuThongKe.h"
#include "TaiXiu/ThongKe1.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/SceneManager.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

using Brivane::Config::GameStatic;
using platform::Color;
using platform::Node;
using platform::Rect;
using platform::Vec2;
using TaiXiu::Game::DoorUtil;

bool Reddish(Color c) { return c.r > 0.45f && c.r > c.g + 0.25f && c.r > c.b + 0.2f; }

// The table screen drawn by the software renderer into memory.
class TableRenderTest : public ::testing::Test {
 protected:
  void Open(int width = 1280, int height = 720, const std::string& lang = "en") {
    world = std::make_unique<SoftwareWorld>(width, height);
    ASSERT_TRUE(world->target().ok());
    Core::Model::LaunchOptions::lang() = lang;
    Scenes::RegisterDiskShakeScene(world->engine().scenes());
    world->Load("DiskShakeScene");
    game = dynamic_cast<TaiXiu::Game::GameTaiXiu*>(Core::View::SceneBase::Instance());
    ASSERT_NE(game, nullptr);
  }

  // Runs undrawn frames until `done` holds, at most `seconds` of table time, then draws.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = world->engine().time() + seconds;
    bool held = false;
    while (!held && world->engine().time() < end) {
      world->engine().Tick(1.f / 60.f);
      held = done();
    }
    // Twice: an image drawn in two frames in a row is drawn from its exact-size picture.
    world->Draw();
    world->Draw();
    return held;
  }

  // To the opening of the next betting window; the computer players are kept from betting when
  // `quiet`, so that the doors show only what the test puts on them.
  void RunToWindow(bool quiet) {
    ASSERT_TRUE(RunUntil([] { return GameStatic::isStartGame(); }, 60));
    if (quiet) game->CancelInvoke("UserAutoBet");
  }

  Node* DoorNode(int d) const { return game->arrDoorBet[static_cast<size_t>(d)]; }

  // Colours of a node's rectangle on a grid, leaving out a margin of `inset` of its size, where
  // the neighbours' highlights may reach.
  std::vector<Color> Grid(Node* n, float inset = 0.2f, int steps = 12) const {
    const Rect r = n->LocalRect();
    std::vector<Color> colours;
    for (int i = 0; i <= steps; ++i)
      for (int j = 0; j <= steps; ++j) {
        const float fx = inset + (1 - 2 * inset) * static_cast<float>(i) / steps;
        const float fy = inset + (1 - 2 * inset) * static_cast<float>(j) / steps;
        colours.push_back(world->PixelAt(n->WorldMatrix().Apply({r.x + r.w * fx, r.y + r.h * fy})));
      }
    return colours;
  }

  Color Mean(Node* n, float inset = 0.2f) const { return MeanOf(Grid(n, inset)); }

  static Color MeanOf(const std::vector<Color>& colours) {
    Color sum{0, 0, 0, 0};
    for (const Color& c : colours) {
      sum.r += c.r;
      sum.g += c.g;
      sum.b += c.b;
    }
    const auto k = static_cast<float>(colours.size());
    return {sum.r / k, sum.g / k, sum.b / k, 1};
  }

  // The mean colour of the lower middle of a door: where its highlight glows, clear of the big
  // and small captions that pulse on a result and of the neighbours' highlights.
  Color LowerMiddle(Node* door) const {
    const Rect r = door->LocalRect();
    std::vector<Color> colours;
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 6; ++j)
        colours.push_back(world->PixelAt(
            door->WorldMatrix().Apply({r.x + r.w * (0.2f + 0.06f * static_cast<float>(i)),
                                       r.y + r.h * (0.12f + 0.05f * static_cast<float>(j))})));
    return MeanOf(colours);
  }

  // How many grid points of a node's rectangle lie near `colour`.
  int Near(Node* n, Color colour, float within, float inset = 0) const {
    int count = 0;
    for (const Color& c : Grid(n, inset, 24))
      if (ColorDistance(c, colour) < within) ++count;
    return count;
  }

  // The world rectangle of a node, for nodes that are not turned.
  static Rect WorldRect(Node* n) {
    const Rect r = n->LocalRect();
    const Vec2 a = n->WorldMatrix().Apply({r.x, r.y});
    const Vec2 b = n->WorldMatrix().Apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  // Taps a node's centre, as a finger would.
  void Tap(Node* n) {
    world->engine().PushTap(n->position().xy());
    world->engine().Tick(1.f / 60.f);
  }

  std::unique_ptr<SoftwareWorld> world;
  TaiXiu::Game::GameTaiXiu* game = nullptr;
};

TEST_F(TableRenderTest, TheBettingWindowShowsTheClockTheBowlAsideTheDoorColoursAndABetChip) {
  Open();
  RunToWindow(true);
  world->Draw();

  // The clock's ring is whole when the window opens and half drained half-way through it.
  Node* clock = game->clock;
  const float radius = 0.379f * clock->size.x;
  auto litOnRing = [&] {
    int lit = 0;
    for (int k = 0; k < 24; ++k) {
      const float a = 2 * 3.14159265f * (static_cast<float>(k) + 0.5f) / 24;
      const Color c =
          world->PixelAt(clock->WorldMatrix().Apply({radius * std::cos(a), radius * std::sin(a)}));
      if (Luma(c) > 0.55f && c.b < c.r - 0.2f) ++lit;
    }
    return lit;
  };
  EXPECT_GE(litOnRing(), 23);

  // The bowl sits small in its corner, and the plate is nowhere to be seen yet.
  EXPECT_TRUE(Reddish(world->PixelAt(game->batDia->position().xy())));
  EXPECT_FALSE(game->XucXacBig->activeInHierarchy());

  // Big is a red door, small a light one.
  const Color big = Mean(DoorNode(DoorUtil::kBig));
  const Color small = Mean(DoorNode(DoorUtil::kSmall));
  EXPECT_TRUE(Reddish(big)) << big.r << " " << big.g << " " << big.b;
  EXPECT_GT(Luma(small), 0.7f);
  EXPECT_GT(Luma(small), Luma(big) + 0.25f);

  // A chip that was bet flies from the player's seat and lies on its door, with the player's
  // amount shown on the door in the player's colour.
  const int door = DoorUtil::FaceDoor(4);
  Node* target = DoorNode(door);
  Node* mine = game->Door(door)->txtMeGoldBet->node();
  const Color mineColour = game->Door(door)->txtMeGoldBet->color;
  EXPECT_EQ(Near(mine, mineColour, 0.3f), 0);
  Tap(target);
  ASSERT_EQ(game->Seat(0)->listChipsPlayed.size(), 1u);
  Node* chip = game->Seat(0)->listChipsPlayed.back();
  RunUntil([] { return false; }, 1.0);
  world->Save("table_window.png");
  EXPECT_TRUE(WorldRect(target).Contains(chip->position().xy()));
  // The amounts may lie over part of it, but most of the chip is seen.
  const std::vector<Color> withChip = Grid(chip, 0.15f);
  chip->SetActive(false);
  world->Draw();
  const std::vector<Color> bare = Grid(chip, 0.15f);
  chip->SetActive(true);
  world->Draw();
  size_t seen = 0;
  for (size_t i = 0; i < bare.size(); ++i)
    if (ColorDistance(withChip[i], bare[i]) > 0.2f) ++seen;
  EXPECT_GT(seen, bare.size() / 2) << "the chip is hidden under something";
  EXPECT_GT(Near(mine, mineColour, 0.3f), 3);

  // Half-way through the window about half the ring is left.
  RunUntil([] { return false; }, 6.5);
  const int half = litOnRing();
  EXPECT_GE(half, 9);
  EXPECT_LE(half, 15);
}

TEST_F(TableRenderTest, TheResultLightsOnlyTheWinningDoorsAndShowsTheDiceAndTheirTotal) {
  Open();
  RunToWindow(true);
  world->Draw();
  std::vector<Color> before;
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) before.push_back(LowerMiddle(DoorNode(d)));

  // Back in the middle, the bowl hides the plate that waits beneath it.
  ASSERT_TRUE(RunUntil([&] { return game->XucXacBig->activeSelf(); }, 20));
  RunUntil([] { return false; }, 0.5);
  Node* plate = game->XucXacBig;
  const float rim = 0.3f * plate->size.x;
  for (int k = 0; k < 8; ++k) {
    const float a = 2 * 3.14159265f * static_cast<float>(k) / 8;
    EXPECT_TRUE(
        Reddish(world->PixelAt(plate->WorldMatrix().Apply({rim * std::cos(a), rim * std::sin(a)}))))
        << "the plate shows through the bowl at " << k;
  }

  // Once the bowl is lifted the plate and the dice show, and then rise to the dealer.
  ASSERT_TRUE(RunUntil([&] { return game->bgOpentTimer->activeSelf(); }, 10));
  RunUntil([] { return false; }, 2.5);
  world->Save("table_result.png");
  int light = 0;
  const std::vector<Color> onPlate = Grid(plate, 0.2f);
  for (const Color& c : onPlate)
    if (Luma(c) > 0.7f) ++light;
  EXPECT_GT(light, static_cast<int>(onPlate.size()) / 2) << "the plate is not drawn at the dealer";
  for (int i = 0; i < 3; ++i) {
    Node* die = plate->GetChild(i);
    // The corners of every face are bare.
    const Rect r = die->LocalRect();
    EXPECT_GT(Luma(world->PixelAt(die->WorldMatrix().Apply({r.x + r.w * 0.12f, r.y + r.h * 0.5f}))),
              0.7f)
        << "die " << i;
  }
  EXPECT_TRUE(WorldRect(game->chuBan).Contains(plate->position().xy()));

  // The badge shows the total in gold figures on its dark ground.
  platform::Label* totalText = game->txtTimerOpen;
  ASSERT_EQ(totalText->text, std::to_string(game->round().Total()));
  EXPECT_GT(Near(totalText->node(), totalText->color, 0.35f), 15);
  EXPECT_LT(Luma(world->PixelAt(game->bgOpentTimer->WorldMatrix().Apply({0, 30}))), 0.3f);

  // Every winning door glows; no other door has changed.
  const auto& winners = game->round().WinningDoors();
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) {
    const bool won = std::find(winners.begin(), winners.end(), d) != winners.end();
    const float change = ColorDistance(LowerMiddle(DoorNode(d)), before[static_cast<size_t>(d)]);
    if (won)
      EXPECT_GT(change, 0.06f) << "winning door " << d;
    else
      EXPECT_LT(change, 0.01f) << "losing door " << d;
  }
}

TEST_F(TableRenderTest, EverySeatShowsItsWinOrLossInItsOwnPlaceAndTheNextPauseLeavesTheBoardBare) {
  Open();
  RunToWindow(false);
  world->Draw();
  // No bet has landed yet: this is the board's bare look.
  std::vector<Color> bare;
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) bare.push_back(LowerMiddle(DoorNode(d)));
  Tap(DoorNode(DoorUtil::FaceDoor(4)));
  ASSERT_EQ(game->Seat(0)->listChipsPlayed.size(), 1u);

  std::map<int, int64_t> amounts;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>& a) { amounts = a; });
  ASSERT_TRUE(RunUntil([&] { return !amounts.empty(); }, 40));
  ASSERT_TRUE(amounts.count(0)) << "the player's bet was settled";
  RunUntil([] { return false; }, 0.6);
  world->Save("table_settled.png");

  const Vec2 canvas = world->engine().canvasSize();
  const Rect screen{-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
  for (const auto& [k, amount] : amounts) {
    SCOPED_TRACE("seat " + std::to_string(k));
    if (amount == 0) continue;
    platform::Label* notice = game->Seat(k)->txtNotify;
    ASSERT_TRUE(notice->node()->activeInHierarchy());
    const Rect r = WorldRect(notice->node());
    EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.w, r.y + r.h}));
    // It stays on its own seat, clear of the others and of the buttons above them.
    for (size_t other = 0; other < game->listPlayer.size(); ++other) {
      if (static_cast<int>(other) == k) continue;
      const Rect o = WorldRect(game->listPlayer[other]);
      const bool apart =
          r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
      EXPECT_TRUE(apart) << "over seat " << other;
    }
    for (Node* button : {game->btnNavigator->node(), game->btnExit->node()}) {
      const Rect o = WorldRect(button);
      EXPECT_TRUE(r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y)
          << button->name();
    }
    // And its figures are drawn on top, not covered.
    EXPECT_GT(Near(notice->node(), notice->color, 0.35f, 0.1f), 8);
  }

  // In the pause before the next game every chip is gone and no door keeps an amount or a light.
  ASSERT_TRUE(RunUntil([&] { return game->popups.popupMessanger->activeInHierarchy(); }, 15));
  game->popups.popupMessanger->parent()->SetActive(false);
  world->Draw();
  world->Save("table_pause_board.png");
  for (int d = 0; d < DoorUtil::kDoorCount; ++d)
    EXPECT_LT(ColorDistance(LowerMiddle(DoorNode(d)), bare[static_cast<size_t>(d)]), 0.01f)
        << "door " << d;
  for (size_t k = 0; k < game->listPlayer.size(); ++k)
    for (Node* chip : game->Seat(static_cast<int>(k))->listChipsPlayed)
      EXPECT_FALSE(chip->activeInHierarchy()) << "a chip of seat " << k;
}

TEST_F(TableRenderTest, LongAmountsAndThePulsingCaptionStayInsideTheirDoors) {
  Open();
  RunToWindow(true);
  platform::Renderer& renderer = world->engine().renderer();
  auto drawnWidth = [&](platform::Label* label) {
    return renderer.MeasureText(label->text, label->fontSize, label->bold).x *
           label->node()->localScale.x;
  };
  // The widest amounts a door can show, placed by a computer seat and by the player, who hold
  // the gold for them.
  game->Seat(3)->SetGold(int64_t{888880000} * DoorUtil::kDoorCount);
  Brivane::Protocol::LoginResult::ResetGold(int64_t{888880} * DoorUtil::kDoorCount);
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) {
    ASSERT_TRUE(game->Door(d)->UpdateBet(3, 888880000));
    ASSERT_TRUE(game->Door(d)->UpdateBet(0, 888880));
  }
  RunUntil([] { return false; }, 0.1);
  world->Save("table_long_amounts.png");
  for (int d = 0; d < DoorUtil::kDoorCount; ++d) {
    SCOPED_TRACE("door " + std::to_string(d));
    const float width = DoorNode(d)->size.x;
    EXPECT_LE(drawnWidth(game->Door(d)->txtTotalGoldBet), width);
    EXPECT_LE(drawnWidth(game->Door(d)->txtMeGoldBet), width);
    // Still large enough to read.
    EXPECT_GE(game->Door(d)->txtTotalGoldBet->fontSize, 10.f);
  }

  // At the top of its pulse the caption of the winning side still fits its door.
  ASSERT_TRUE(RunUntil([&] { return game->bgOpentTimer->activeSelf(); }, 25));
  Node* caption = game->round().Total() < 11 ? game->txtXiu : game->txtTai;
  Node* door = DoorNode(game->round().Total() < 11 ? DoorUtil::kSmall : DoorUtil::kBig);
  ASSERT_TRUE(RunUntil([&] { return caption->localScale.x > 1.45f; }, 1));
  EXPECT_LE(drawnWidth(caption->GetComponent<platform::Label>()), door->size.x);
}

// Popups lie over everything of the table: the seats' win and loss notices are dimmed with the
// rest behind a popup's backdrop, and the pause message does not show through the open menu.
TEST_F(TableRenderTest, PopupsLieOverTheSeatsNoticesAndTheMenuOverThePauseMessage) {
  // At 16:10 the menu reaches well over the message.
  Open(1152, 720);
  RunToWindow(false);
  std::map<int, int64_t> amounts;
  platform::Subscription onSettled =
      game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>& a) { amounts = a; });
  ASSERT_TRUE(RunUntil([&] { return !amounts.empty(); }, 40));
  std::vector<Node*> notices;
  for (const auto& [k, amount] : amounts)
    if (amount != 0) notices.push_back(game->Seat(k)->txtNotify->node());
  ASSERT_FALSE(notices.empty());
  // The brightest point of the notices: their gold figures.
  auto brightest = [&] {
    float most = 0;
    for (Node* notice : notices)
      for (const Color& c : Grid(notice, 0.05f, 24)) most = std::max(most, Luma(c));
    return most;
  };
  RunUntil([] { return false; }, 0.1);
  EXPECT_GT(brightest(), 0.6f) << "the figures are bright on their own";
  game->ShowPlayerPersional("Tester", "GUI_8", 1000, 1, false);
  RunUntil([] { return false; }, 0.35);
  world->Save("table_notices_under_profile.png");
  EXPECT_LT(brightest(), 0.45f) << "dimmed by the backdrop";
  game->popups.popupPersional->GetComponent<Core::Dialog::DialogHandler>()->Close();

  // The countdown before the next game, and the menu opened over it.
  ASSERT_TRUE(RunUntil([&] { return game->popups.popupMessanger->activeInHierarchy(); }, 20));
  RunUntil([] { return false; }, 0.5);
  Tap(game->btnNavigator->node());
  RunUntil([] { return false; }, 0.4);
  world->Save("table_menu_over_message.png");
  Node* pill = game->popups.popupMessanger;
  Rect menu = WorldRect(game->popups.popupNavigator);
  // Clear of the menu's rounded corners.
  menu = {menu.x + 20, menu.y + 20, menu.w - 40, menu.h - 40};
  const Rect message = WorldRect(pill);
  const Rect both{std::max(menu.x, message.x), std::max(menu.y, message.y),
                  std::min(menu.x + menu.w, message.x + message.w) - std::max(menu.x, message.x),
                  std::min(menu.y + menu.h, message.y + message.h) - std::max(menu.y, message.y)};
  ASSERT_GT(both.w, 10);
  ASSERT_GT(both.h, 10);
  auto sample = [&] {
    std::vector<Color> colours;
    for (float x = both.x + 2; x < both.x + both.w - 2; x += 3)
      for (float y = both.y + 2; y < both.y + both.h - 2; y += 3)
        colours.push_back(world->PixelAt({x, y}));
    return colours;
  };
  const std::vector<Color> over = sample();
  pill->SetActive(false);
  world->Draw();
  const std::vector<Color> bare = sample();
  pill->SetActive(true);
  float shows = 0;
  for (size_t i = 0; i < over.size(); ++i) shows = std::max(shows, ColorDistance(over[i], bare[i]));
  EXPECT_LT(shows, 0.02f) << "the message shows through the menu";
}

TEST_F(TableRenderTest, APopupOpenWhenTheBowlLiftsStaysOverTheSeatsNoticesThatFollow) {
  // Each popup with a dimmed backdrop that the player can keep open through a whole game.
  struct Case {
    std::string name;
    std::function<void()> open;
    std::function<Node*()> frame;
  };
  auto dialog = [](Node* popup) { return popup->GetComponent<Core::Dialog::DialogHandler>(); };
  const std::vector<Case> cases = {
      {"settings", [&] { game->ShowPopupSetting(); }, [&] { return game->popups.popupSetting; }},
      {"profile", [&] { game->ShowPlayerPersional("Tester", "GUI_8", 1000, 1, false); },
       [&] { return game->popups.popupPersional; }},
      {"exit", [&] { game->OpenPopupExit(); }, [&] { return game->popups.popExitGame; }},
      // Awake all along, parked above the screen, as it keeps the results.
      {"statistics", [&] { dialog(game->popups.popupThongKe)->Open(); },
       [&] { return game->popups.popupThongKe; }},
  };
  for (const Case& c : cases) {
    Open(1152, 720);
    RunToWindow(false);
    c.open();
    std::map<int, int64_t> amounts;
    platform::Subscription onSettled =
        game->_callbackSettled.Subscribe([&](const std::map<int, int64_t>& a) { amounts = a; });
    ASSERT_TRUE(RunUntil([&] { return !amounts.empty(); }, 40)) << c.name;
    RunUntil([] { return false; }, 0.1);
    world->Save("table_notices_under_" + c.name + "_opened_before.png");
    ASSERT_TRUE(dialog(c.frame())->isOpen()) << c.name;
    // The brightest point of the notices beside the popup's frame, over its backdrop alone.
    const Rect frame = WorldRect(c.frame());
    float most = 0;
    int seen = 0;
    for (const auto& [k, amount] : amounts) {
      if (amount == 0) continue;
      Node* notice = game->Seat(k)->txtNotify->node();
      if (!notice->activeInHierarchy()) continue;
      const Rect r = notice->LocalRect();
      for (int i = 0; i <= 24; ++i)
        for (int j = 0; j <= 24; ++j) {
          const Vec2 p = notice->WorldMatrix().Apply(
              {r.x + r.w * (0.05f + 0.9f * i / 24.f), r.y + r.h * (0.05f + 0.9f * j / 24.f)});
          if (p.x >= frame.x && p.x <= frame.x + frame.w && p.y >= frame.y &&
              p.y <= frame.y + frame.h)
            continue;
          ++seen;
          most = std::max(most, Luma(world->PixelAt(p)));
        }
    }
    ASSERT_GT(seen, 0) << c.name;
    EXPECT_LT(most, 0.45f) << "the notices draw over the " << c.name << " popup's backdrop";
  }
}

// The window draws again only the parts of the table that changed, over what it kept: from the
// closing of the bets to the next game (the bowl, the dice, the lit doors turning, the pulsing
// caption, the chips taken in and paid out), that picture is the one the whole frame drawn anew
// gives, and the parts drawn are smaller than the screen.
TEST_F(TableRenderTest, BetweenGamesWhatIsDrawnAgainInPartsLooksAsTheWholeFrameDrawnAnew) {
  Open();
  platform::sdl::SdlRenderer& renderer = world->renderer();
  renderer.SetRedrawOnlyChanges(true);
  renderer.SetRedrawOnlyDamage(true);
  RunToWindow(false);
  ASSERT_TRUE(RunUntil([] { return !GameStatic::isStartGame(); }, 30));
  int compared = 0;
  for (int step = 0; step < 1200 && !GameStatic::isStartGame(); ++step) {
    world->Frames(2);
    if (step % 15 != 0 || !renderer.frameChanged() || renderer.settling()) continue;
    int64_t drawn = 0;
    for (const SDL_Rect& box : renderer.lastDamage()) drawn += int64_t{box.w} * box.h;
    if (drawn >= 1280 * 720) continue;
    std::vector<Color> parts;
    for (int y = 0; y < 720; y += 2)
      for (int x = 0; x < 1280; x += 2) parts.push_back(world->target().PixelAt(x, y));
    renderer.RedrawNextFrame();
    world->Draw();
    size_t i = 0, differ = 0;
    float worst = 0;
    for (int y = 0; y < 720; y += 2)
      for (int x = 0; x < 1280; x += 2) {
        const float d = ColorDistance(parts[i++], world->target().PixelAt(x, y));
        worst = std::max(worst, d);
        differ += d > 0.02f ? 1 : 0;
      }
    EXPECT_EQ(differ, 0u) << "at " << world->engine().time() << " s, worst " << worst;
    ++compared;
  }
  EXPECT_TRUE(GameStatic::isStartGame()) << "the next game did not start";
  EXPECT_GE(compared, 10) << "too few frames were drawn in parts to compare";
}

// The help opens from the table's menu, and every page's text stays inside its box above the page
// tabs in both languages on a wide and a small screen, at its top and scrolled to its end.
TEST_F(TableRenderTest, TheHelpOpensFromTheMenuAndItsPagesStayAboveTheirTabs) {
  struct Case {
    int width, height;
    std::string lang;
  };
  for (const Case& c :
       {Case{1280, 720, "en"}, Case{1280, 720, "vi"}, Case{800, 480, "en"}, Case{800, 480, "vi"}}) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size + " " + c.lang);
    Open(c.width, c.height, c.lang);
    RunUntil([] { return false; }, 0.2);
    Tap(game->btnNavigator->node());
    RunUntil([] { return false; }, 0.4);
    Node* entry = game->popups.popupNavigator->Find("BtnHelp");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->activeInHierarchy());
    Tap(entry);
    RunUntil([] { return false; }, 0.8);
    ASSERT_TRUE(game->popups.popupHelp->activeInHierarchy())
        << "the menu's help entry opened nothing";
    // Every page of the help, in the player's language: the pages' texts of the other language
    // stay inactive.
    std::vector<Brivane::Popups::PopupHelpPage*> pages;
    game->popups.popupHelp->GetComponentsInChildren(pages, true);
    const std::string suffix = c.lang == "vi" ? "VN" : "En";
    std::erase_if(pages, [&](Brivane::Popups::PopupHelpPage* p) {
      return !p->node()->name().ends_with(suffix);
    });
    ASSERT_GE(pages.size(), 3u);
    for (Brivane::Popups::PopupHelpPage* page : pages) {
      const std::string name = page->node()->parent()->name();
      SCOPED_TRACE(name);
      Tap(game->popups.popupHelp->Find("Pages/Btn" + name));
      RunUntil([] { return false; }, 0.1);
      Node* text = page->node();
      ASSERT_TRUE(text->activeInHierarchy());
      for (const bool atEnd : {false, true}) {
        SCOPED_TRACE(atEnd ? "scrolled to its end" : "at its top");
        if (atEnd) {
          for (int i = 0; i < 40 && page->firstLine() + page->linesInView() < page->lineCount();
               ++i)
            world->engine().PushKey(platform::Key::PageDown);
          RunUntil([] { return false; }, 0.1);
          EXPECT_EQ(page->firstLine() + std::min(page->linesInView(), page->lineCount()),
                    page->lineCount());
        }
        world->Settle();
        world->Save("table_help_" + name + (atEnd ? "_end_" : "_") + size + "_" + c.lang + ".png");
        const Rect box = WorldRect(text);
        const Rect tabs = WorldRect(game->popups.popupHelp->Find("Pages"));
        const Rect frame = WorldRect(game->popups.popupHelp);
        // Cream glyph pixels along rows: the page's first lines, and the gap between its bottom
        // edge and the tabs, beside the tabs and below them, where lines that do not fit spill.
        auto creamIn = [&](float fromY, float toY, float fromX, float toX) {
          int count = 0;
          for (float y = fromY; y <= toY; y += 1.5f)
            for (float x = fromX; x <= toX; x += 1.5f)
              if (ColorDistance(world->PixelAt({x, y}), Color::Hex(0xf4ead0)) < 0.3f) ++count;
          return count;
        };
        EXPECT_GT(creamIn(box.y + box.h - 40, box.y + box.h, box.x, box.x + box.w), 20)
            << "nothing drawn at the top";
        // Between the page and the tabs, and beside the tabs (the tabs' own silver is near
        // cream), and under the tabs to the popup's bottom edge.
        EXPECT_EQ(creamIn(tabs.y + tabs.h + 0.5f, box.y + 2, box.x, box.x + box.w), 0)
            << "the text runs into the page tabs";
        EXPECT_EQ(creamIn(tabs.y, tabs.y + tabs.h, box.x, tabs.x - 2) +
                      creamIn(tabs.y, tabs.y + tabs.h, tabs.x + tabs.w + 2, box.x + box.w),
                  0)
            << "the text runs past the page tabs";
        EXPECT_EQ(creamIn(std::max(frame.y, -world->engine().canvasSize().y / 2), tabs.y - 2, box.x,
                          box.x + box.w),
                  0)
            << "the text runs past the popup's bottom edge";
      }
    }
  }
}

}  // namespace

namespace {

// The statistics popup's chart legends: each series' name follows a swatch drawn in the series'
// colour, left of the name and clear of it, with no stand-in marks in the text.
TEST_F(TableRenderTest, EachChartLegendShowsASwatchOfItsSeriesColourBeforeItsName) {
  struct Case {
    int width, height;
    std::string lang;
  };
  for (const Case& c : {Case{1280, 720, "en"}, Case{800, 480, "vi"}}) {
    SCOPED_TRACE(std::to_string(c.width) + " " + c.lang);
    Open(c.width, c.height, c.lang);
    RunUntil([] { return false; }, 0.2);
    game->popups.popupThongKe->GetComponent<Core::Dialog::DialogHandler>()->Open();
    RunUntil([] { return false; }, 0.8);
    world->Settle();
    world->Save("table_statistics_legends_" + std::to_string(c.width) + "_" + c.lang + ".png");
    auto* stats = game->popups.popupThongKe->GetComponent<TaiXiu::Game::TaiXiuThongKe>();
    ASSERT_NE(stats, nullptr);
    const std::pair<platform::Label*, Color> legends[] = {
        {stats->txtXucxac1, TaiXiu::Game::ThongKe1::kColorDice1},
        {stats->txtXucxac2, TaiXiu::Game::ThongKe1::kColorDice2},
        {stats->txtXucxac3, TaiXiu::Game::ThongKe1::kColorDice3},
        {stats->txtTotal, TaiXiu::Game::ThongKe1::kColorTotalLine}};
    for (const auto& [label, colour] : legends) {
      SCOPED_TRACE(label->text);
      EXPECT_EQ(label->text.find('_'), std::string::npos);
      Node* swatch = label->node()->parent()->Find(label->node()->name() + "Swatch");
      ASSERT_NE(swatch, nullptr);
      const Rect s = WorldRect(swatch), name = WorldRect(label->node());
      EXPECT_LT(s.x + s.w, name.x + 1) << "the swatch overlaps the name";
      EXPECT_LT(ColorDistance(world->PixelAt({s.x + s.w / 2, s.y + s.h / 2}), colour), 0.1f);
      EXPECT_LT(ColorDistance(world->PixelAt({s.x + s.w * 0.1f, s.y + s.h / 2}), colour), 0.1f)
          << "no line through the point";
    }
  }
}

}  // namespace

namespace {

// Each step of the first-table guide as drawn, in both languages on a wide and a small screen:
// its gold frame around the part it is about, and its bubble on screen with its text inside.
TEST_F(TableRenderTest, EachStepOfTheTableGuideFramesItsPartAndItsTextFitsItsBubble) {
  struct Case {
    int width, height;
    std::string lang;
  };
  for (const Case& c :
       {Case{1280, 720, "en"}, Case{1280, 720, "vi"}, Case{800, 480, "en"}, Case{800, 480, "vi"}}) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size + " " + c.lang);
    Open(c.width, c.height, c.lang);
    RunUntil([] { return false; }, 0.2);
    auto* guide = world->engine().Find("Guide")->GetComponent<TaiXiu::Game::TableGuide>();
    ASSERT_NE(guide, nullptr);
    guide->Begin();
    for (int step = 0; step < TaiXiu::Game::TableGuide::kSteps; ++step) {
      SCOPED_TRACE(step);
      ASSERT_EQ(static_cast<int>(guide->step()), step);
      RunUntil([] { return false; }, 0.1);
      world->Settle();
      world->Save("table_guide_" + std::to_string(step + 1) + "_" + size + "_" + c.lang + ".png");
      const Rect bubble = WorldRect(guide->bubble), ring = WorldRect(guide->ring);
      const Vec2 canvas = world->engine().canvasSize();
      EXPECT_GE(bubble.x, -canvas.x / 2);
      EXPECT_LE(bubble.x + bubble.w, canvas.x / 2);
      EXPECT_GE(bubble.y, -canvas.y / 2);
      EXPECT_LE(bubble.y + bubble.h, canvas.y / 2);
      EXPECT_LT(ColorDistance(world->PixelAt({ring.x + ring.w / 2, ring.y + ring.h}),
                              Color::Hex(0xf7d670)),
                0.15f)
          << "no frame at the top of the part";
      // The body's glyphs inside its box.
      const Rect body = WorldRect(guide->txtBody->node());
      int inside = 0;
      for (float x = body.x; x <= body.x + body.w; x += 1.5f)
        for (float y = body.y; y <= body.y + body.h; y += 1.5f)
          inside += ColorDistance(world->PixelAt({x, y}), Color::Hex(0xf4ead0)) < 0.3f;
      EXPECT_GT(inside, 20) << "no text in the bubble";
      guide->Next();
    }
    EXPECT_FALSE(guide->showing());
  }
}

}  // namespace
