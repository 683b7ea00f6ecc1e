/*
 * Draws the lobby with the software renderer and judges it by pixels and measured sizes. The first
 * fixture loads one lobby at the default size, taps tiers and samples rectangles of the picture,
 * so that two states can be compared. The parameterised test builds a fresh world for each window
 * shape and language and checks the layout of captions and buttons. Both fill the stored profile
 * and load it before the scene, because the lobby shows what the profile holds at that time. Each
 * tier and each shape also saves a picture under its own name.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "Lobby/LobbyManager.h"
#include "Lobby/LobbyWorld.h"
#include "Scenes/SceneRegistry.h"
#include "TaiXiu/Table/TableTaiXiu.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/sdl/SoftwareWorld.h"
#include "platform/ui/Label.h"

namespace lobby_test {
namespace {

using platform::Color;
using platform::Vec2;

// The lobby drawn by the software renderer at 1280 x 720, one picture per tier.
class LobbyRenderTest : public ::testing::Test {
 protected:
  // The order matters: language and registered scenes come first, then the stored values, then
  // Load(0), which picks up the keys ending in 0, and only then the scene. The manager can be
  // looked up only once the scene exists.
  void SetUp() override {
    Core::Model::LaunchOptions::lang() = "en";
    ASSERT_TRUE(world.target().ok());
    Scenes::RegisterAll(world.engine().scenes());
    platform::Prefs::SetString("gold0", "5000");
    platform::Prefs::SetString("username0", "Tester42");
    platform::Prefs::SetString("avatar0", "GUI_9");
    Protocol::LoginResult::Load(0);
    world.Load("LobbyScene");
    world.Frames(2);
    world.Settle();
    manager = world.Find("Lobby/Tables")->GetComponent<LobbyManager>();
  }

  // Taps the middle of the button's rectangle, taken from LocalRect so that it holds wherever the
  // node's origin lies in it. The two frames let the tap take effect and be drawn before a pixel
  // is read.
  void TapTier(int k) {
    platform::Node* button = manager->TierButtons()[static_cast<size_t>(k)];
    const platform::Rect r = button->LocalRect();
    world.engine().PushTap(button->WorldMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
    world.Frames(2);
  }

  // How many sampled pixels of a node's rectangle lie near `colour`.
  int PixelsNear(platform::Node* node, Color colour, float within) {
    // Takes every second unit and stays 2 units off the edges, so the result counts samples, not
    // pixels: a 100 x 20 rectangle gives 48 x 8 = 384 at most.
    const platform::Rect r = node->LocalRect();
    int count = 0;
    for (float y = r.y + 2; y < r.y + r.h - 2; y += 2)
      for (float x = r.x + 2; x < r.x + r.w - 2; x += 2)
        if (ColorDistance(world.PixelAt(node->WorldMatrix().Apply({x, y})), colour) < within)
          ++count;
    return count;
  }

  // The sum of the colour differences over a node's rectangle between now and `before`.
  struct Sample {
    std::vector<Color> pixels;
  };
  // Samples go row by row in a fixed order, so two samples of one node match index by index as
  // long as its size stays the same.
  Sample Take(platform::Node* node) {
    Sample s;
    const platform::Rect r = node->LocalRect();
    for (float y = r.y; y < r.y + r.h; y += 2)
      for (float x = r.x; x < r.x + r.w; x += 2)
        s.pixels.push_back(world.PixelAt(node->WorldMatrix().Apply({x, y})));
    return s;
  }
  // Equal pictures give exactly 0. Samples past the end of the shorter list are ignored, so
  // compare only samples of the same node at the same size.
  static float Change(const Sample& a, const Sample& b) {
    float sum = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
      sum += ColorDistance(a.pixels[i], b.pixels[i]);
    return sum;
  }

  SoftwareWorld world;
  // Not owned: it points into the scene that SetUp loads and is null until then.
  LobbyManager* manager = nullptr;
};

TEST_F(LobbyRenderTest, EachTierLightsItsOwnCaptionAndChangesOnlyTheEntryGoldOfTheTiles) {
  // With the gold of every tier no tile is marked as out of reach.
  Protocol::LoginResult::ResetGold(200000000);
  // The gold changed after the scene was loaded, so the lobby has to refresh its view, and the
  // frames redraw it, before the first sample is taken.
  world.Find("LobbyScene")->GetComponent<SourthCard::Lobby::LobbyScene>()->PlayerInfoUpdate();
  world.Frames(2);
  TableTaiXiu* tile = manager->listLobbyTable[0]->GetComponent<TableTaiXiu>();
  Sample firstEntry, firstStake;
  for (int k = 0; k < LobbyManager::kTiers; ++k) {
    // The lobby opens on the first tier, so k = 0 is checked without a tap.
    if (k > 0) TapTier(k);
    SCOPED_TRACE(k);
    world.Save("lobby_tier_" + std::to_string(k + 1) + ".png");
    const auto buttons = manager->TierButtons();
    for (int other = 0; other < LobbyManager::kTiers; ++other) {
      platform::Node* caption = buttons[static_cast<size_t>(other)]->GetChild(0);
      // A caption counts as lit when more than 20 samples come close to the selection colour; a
      // caption of another tier may not have a single one.
      const int lit = PixelsNear(caption, manager->colorSelect, 0.25f);
      if (other == k)
        EXPECT_GT(lit, 20) << "tier " << other;
      else
        EXPECT_EQ(lit, 0) << "tier " << other;
    }
    const Sample entry = Take(tile->txtGoldEnterTable->node());
    const Sample stake = Take(tile->txtGoldCuoc->node());
    // The first tier is the reference for all later ones, so tier 5 is compared with tier 1, not
    // with tier 4.
    if (k == 0) {
      firstEntry = entry;
      firstStake = stake;
      continue;
    }
    // The entry gold must look different, while the stake must be the same to the last sample.
    EXPECT_GT(Change(firstEntry, entry), 10.f);
    EXPECT_FLOAT_EQ(Change(firstStake, stake), 0.f);
  }
}

TEST_F(LobbyRenderTest, TheStageCoversTheWholeScreenAndThePlayerPanelShowsTheAvatar) {
  const Vec2 canvas = world.engine().canvasSize();
  const Color clear = world.engine().clearColor;
  // The canvas has its origin in the middle; each corner is moved in by one unit so that the
  // sample falls inside the picture.
  for (Vec2 corner :
       {Vec2{-canvas.x / 2 + 1, canvas.y / 2 - 1}, Vec2{canvas.x / 2 - 1, -canvas.y / 2 + 1},
        Vec2{-canvas.x / 2 + 1, -canvas.y / 2 + 1}, Vec2{canvas.x / 2 - 1, canvas.y / 2 - 1}})
    EXPECT_GT(ColorDistance(world.PixelAt(corner), clear), 0.02f);
  // The portrait's face is drawn, not an empty frame.
  platform::Node* avatar = world.Find("Lobby/PlayerInfo/BtnAvatar/Avatar");
  ASSERT_NE(avatar, nullptr);
  EXPECT_GT(Luma(world.PixelAt(avatar->WorldMatrix().Apply({0, 8}))), 0.3f);
}

// One window size in pixels with the language to show. Text widths differ between languages, so a
// caption may fit in one and not in the other.
struct Shape {
  int width, height;
  const char* lang;
};

// GoogleTest finds this by the argument's namespace and uses it to name the case in its output,
// for example "960x720 vi".
void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.width << "x" << s.height << " " << s.lang;
}

// Holds no world, as the size is known only from the parameter; the test body builds one and
// repeats the profile set-up.
class LobbyShapeTest : public ::testing::TestWithParam<Shape> {};

// On every window shape, in both languages, the tier row runs from one edge of the screen to the
// other with each caption inside its own button, and the row captions of the tiles stay on their
// panel.
TEST_P(LobbyShapeTest, TheTierRowSpansTheScreenAndEveryCaptionFitsItsPlace) {
  const Shape shape = GetParam();
  SoftwareWorld world(shape.width, shape.height);
  ASSERT_TRUE(world.target().ok());
  Core::Model::LaunchOptions::lang() = shape.lang;
  Scenes::RegisterAll(world.engine().scenes());
  platform::Prefs::SetString("gold0", "5000");
  platform::Prefs::SetString("username0", "Tester42");
  Protocol::LoginResult::Load(0);
  world.Load("LobbyScene");
  world.Frames(2);
  world.Save(std::string("lobby_") + std::to_string(shape.width) + "x" +
             std::to_string(shape.height) + "_" + shape.lang + ".png");
  auto* manager = world.Find("Lobby/Tables")->GetComponent<LobbyManager>();
  // Uses the label's current font size, so any shrinking already done by the lobby is included.
  auto measure = [&](platform::Label* label) {
    return world.renderer().MeasureText(label->text, label->fontSize, label->bold).x;
  };
  // World x of the node's left and right edges. Only x is kept, which is enough for nodes that are
  // not rotated.
  auto worldSpan = [](platform::Node* node) {
    const platform::Rect r = node->LocalRect();
    return std::pair{node->WorldMatrix().Apply({r.x, 0}).x,
                     node->WorldMatrix().Apply({r.x + r.w, 0}).x};
  };

  // With the origin in the middle, the screen runs from -half to half, and the first and last
  // button must reach those two values.
  const float half = world.engine().canvasSize().x / 2;
  const auto buttons = manager->TierButtons();
  EXPECT_NEAR(worldSpan(buttons.front()).first, -half, 0.5f);
  EXPECT_NEAR(worldSpan(buttons.back()).second, half, 0.5f);
  for (size_t k = 0; k < buttons.size(); ++k) {
    auto* caption = buttons[k]->GetChild(0)->GetComponent<platform::Label>();
    SCOPED_TRACE(caption->text);
    // Each button must begin where the one before it ends, with neither a gap nor an overlap
    // beyond half a unit.
    if (k > 0) {
      EXPECT_NEAR(worldSpan(buttons[k - 1]).second, worldSpan(buttons[k]).first, 0.5f);
    }
    EXPECT_LE(measure(caption), caption->node()->size.x) << "inside its button";
  }

  platform::Node* legend = world.Find("Lobby/Tables/Legend");
  ASSERT_NE(legend, nullptr);
  for (platform::Label* caption :
       {manager->txtLabMucCuoc, manager->txtLabCountPlayer, manager->txtLabTienVaoBan}) {
    SCOPED_TRACE(caption->text);
    // The 8 units keep the text from filling the panel's whole width.
    EXPECT_LE(measure(caption), legend->size.x - 8) << "on its panel";
  }
}

// The shapes cover 16:9, 4:3, a window taller than wide and a 20:9 screen.
INSTANTIATE_TEST_SUITE_P(WindowShapes, LobbyShapeTest,
                         ::testing::Values(Shape{1280, 720, "vi"}, Shape{1280, 720, "en"},
                                           Shape{960, 720, "vi"}, Shape{960, 720, "en"},
                                           Shape{500, 700, "vi"}, Shape{500, 700, "en"},
                                           Shape{2400, 1080, "vi"}));

}  // namespace
}  // namespace lobby_test
